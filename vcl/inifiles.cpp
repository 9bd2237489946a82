#include "inifiles.h"

#include <windows.h>

#include <vector>

#include "profile.h"
#include "profile_list.h"
#include "sysutils.h"

TIniFile::~TIniFile() { WritePrivateProfileStringA(nullptr, nullptr, nullptr, m_fileName.c_str()); }

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
    char buffer[2048];
    DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer, sizeof buffer,
                                       m_fileName.c_str());
    return std::string(buffer, n);
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const {
    // A missing key gives the empty text, which is no number and so ends in defaultValue.
    std::string text = ReadString(section, key, "");
    // "0x1F" becomes "$1F" and is read as 31; a bare "0x" stays as it is and gives the default.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text = "$" + text.substr(2);
    return StrToIntDef(text, defaultValue);
}

// The keys of a section come back as NUL-separated entries ended by an empty one.
std::string TIniFile::ReadKeyList(const std::string& section) const {
    std::vector<char> buffer;
    const ProfileListReply reply = ReadProfileList(
        4096,
        [&buffer](std::uint32_t size) {
            buffer.assign(size, '\0');
            return buffer.data();
        },
        [&](char* data, std::uint32_t size) {
            return GetPrivateProfileStringA(section.c_str(), nullptr, "", data, size, m_fileName.c_str());
        });
    return std::string(buffer.data(), reply.length);
}

void TIniFile::ReadSection(const std::string& section, TStringList& keys) const {
    const std::string list = ReadKeyList(section);
    keys.Clear();
    for (const std::string& entry : SplitNulSeparated(list.data(), list.size())) keys.Add(entry);
}

// Looks the key up in the key list instead of reading it, so a key with an empty value still
// counts as present.
bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
    TStringList keys;
    ReadSection(section, keys);
    return keys.IndexOf(key) >= 0;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    if (!WriteProfileValue(m_fileName.c_str(), section.c_str(), key.c_str(), value.c_str()))
        throw EIniFileException("Unable to write to " + m_fileName);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, IntToStr(value));
}

// With section, key and value all null, the call writes no entry but flushes the cached file.
void TIniFile::UpdateFile() { WritePrivateProfileStringA(nullptr, nullptr, nullptr, m_fileName.c_str()); }
