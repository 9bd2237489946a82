#include "inifiles.h"

#include <windows.h>

#include <vector>

#include "profile.h"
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
    std::string text = ReadString(section, key, "");
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text = "$" + text.substr(2);
    return StrToIntDef(text, defaultValue);
}

// Section and key lists come back as NUL-separated entries ended by an empty one;
// the buffer grows until the reply fits.
std::string TIniFile::ReadList(const char* section) const {
    std::vector<char> buffer(4096);
    for (;;) {
        DWORD n = section ? GetPrivateProfileStringA(section, nullptr, "", buffer.data(),
                                                     static_cast<DWORD>(buffer.size()), m_fileName.c_str())
                          : GetPrivateProfileSectionNamesA(buffer.data(), static_cast<DWORD>(buffer.size()),
                                                           m_fileName.c_str());
        if (n + 2 < buffer.size()) return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

namespace {
void SplitList(const std::string& list, TStringList& out) {
    out.Clear();
    for (const std::string& entry : SplitNulSeparated(list.data(), list.size())) out.Add(entry);
}
}  // namespace

void TIniFile::ReadSection(const std::string& section, TStringList& keys) const {
    SplitList(ReadList(section.c_str()), keys);
}

void TIniFile::ReadSections(TStringList& sections) const { SplitList(ReadList(nullptr), sections); }

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
    TStringList keys;
    ReadSection(section, keys);
    return keys.IndexOf(key) >= 0;
}

bool TIniFile::SectionExists(const std::string& section) const {
    TStringList keys;
    ReadSection(section, keys);
    return keys.Count() > 0;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    if (!WriteProfileValue(m_fileName.c_str(), section.c_str(), key.c_str(), value.c_str()))
        throw EIniFileException("Unable to write to " + m_fileName);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, IntToStr(value));
}

void TIniFile::UpdateFile() { WritePrivateProfileStringA(nullptr, nullptr, nullptr, m_fileName.c_str()); }
