#include "ini_snapshot.h"

#include <windows.h>

#include "handles.h"
#include "sysutils.h"

namespace {

// The profile functions' blanks: those of C's isspace.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string TrimBlanks(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    return text.substr(b, e - b);
}

bool ReadAll(HANDLE file, std::string& bytes) {
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) return false;
        if (got == 0) return true;
        bytes.append(buffer, got);
    }
}

// The text in the system code page. Files with a byte-order mark are Unicode,
// as the profile functions take them; all others are in the code page already.
std::string AnsiText(const std::string& bytes) {
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        const int n = MultiByteToWideChar(CP_UTF8, 0, bytes.data() + 3, static_cast<int>(bytes.size() - 3), nullptr, 0);
        std::wstring wide(static_cast<size_t>(n), L'\0');
        if (n) MultiByteToWideChar(CP_UTF8, 0, bytes.data() + 3, static_cast<int>(bytes.size() - 3), &wide[0], n);
        return WideToAnsi(wide);
    }
    const bool little = bytes.compare(0, 2, "\xFF\xFE") == 0, big = bytes.compare(0, 2, "\xFE\xFF") == 0;
    if (!little && !big) return bytes;
    std::wstring wide;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const unsigned char first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
        wide += static_cast<wchar_t>(little ? first | second << 8 : second | first << 8);
    }
    return WideToAnsi(wide);
}

}  // namespace

TIniSnapshot TIniSnapshot::Load(const std::string& path) {
    TIniSnapshot snapshot;
    THandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) {
        // Most files asked for are missing; only another failure needs a look
        // at what is there (a folder, or a file that cannot be read).
        const DWORD error = GetLastError();
        snapshot.m_exists = error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND && FileExists(path);
        return snapshot;
    }
    snapshot.m_exists = true;
    std::string bytes;
    if (ReadAll(file.Get(), bytes)) snapshot.Parse(AnsiText(bytes));
    return snapshot;
}

void TIniSnapshot::Parse(const std::string& text) {
    // Keys before the first section header belong to a section without name.
    m_sections.push_back({});
    Section* current = &m_sections.back();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);

        line = TrimBlanks(line.substr(0, line.find('\0')));
        if (line.empty()) continue;
        if (line[0] == '[') {
            // The name runs to the last "]"; a header without one is ignored.
            const size_t close = line.rfind(']');
            if (close == std::string::npos) continue;
            m_sections.push_back({TrimBlanks(line.substr(1, close - 1)), {}, {}});
            current = &m_sections.back();
            continue;
        }
        const size_t equals = line.find('=');
        // A line without "=" is neither listed nor found.
        if (equals == std::string::npos) continue;
        current->entries.push_back({TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1))});
        current->firstOfKey.emplace(UpperCase(current->entries.back().key), current->entries.size() - 1);
    }
}

const TIniSnapshot::Section* TIniSnapshot::Find(const std::string& section) const {
    for (const Section& s : m_sections)
        if (SameText(s.name, section)) return &s;
    return nullptr;
}

std::string TIniSnapshot::ReadString(const std::string& section, const std::string& key,
                                     const std::string& defaultValue) const {
    if (const Section* s = Find(section)) {
        auto it = s->firstOfKey.find(UpperCase(key));
        if (it != s->firstOfKey.end()) {
            std::string value = s->entries[it->second].value;
            if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
                value = value.substr(1, value.size() - 2);
            return value.substr(0, 2047);
        }
    }
    // The profile functions drop a default's trailing blanks.
    return defaultValue.substr(0, defaultValue.find_last_not_of(' ') + 1).substr(0, 2047);
}

void TIniSnapshot::ReadSection(const std::string& section, TStringList& keys) const {
    keys.Clear();
    if (const Section* s = Find(section))
        for (const Entry& entry : s->entries)
            if (!entry.key.empty() && entry.key[0] != ';') keys.Add(entry.key);
}
