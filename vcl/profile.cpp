#include "profile.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "ini_line.h"

std::string ProfileReadForm(const std::string& value) {
    const char* first = value.data();
    const char* last = first + value.size();
    TrimIniBlanks(first, last);
    if (last - first >= 2 && (*first == '"' || *first == '\'') && last[-1] == *first) {
        ++first;
        --last;
    }
    return std::string(first, last);
}

bool ProfileCanStore(const char* text) { return !text || std::strlen(text) <= kMaxProfileTextLength; }

bool ProfileCanStore(const std::string& text) { return text.size() <= kMaxProfileTextLength; }

bool WriteProfileValue(const char* file, const char* section, const char* key, const char* value) {
    if (!ProfileCanStore(section) || !ProfileCanStore(key) || !ProfileCanStore(value)) return false;
    if (!WritePrivateProfileStringA(section, key, value, file)) return false;
    if (!key || !value || std::strlen(value) < kCheckedProfileValueLength) return true;

    const std::string expected = ProfileReadForm(value);
    // Room for one byte more than expected, so that a longer value shows too.
    std::vector<char> back(expected.size() + 2);
    DWORD n = GetPrivateProfileStringA(section, key, "", back.data(), static_cast<DWORD>(back.size()), file);
    return n == expected.size() && expected.compare(0, std::string::npos, back.data(), n) == 0;
}
