#include "profile.h"

#include <windows.h>

#include <cstring>
#include <vector>

namespace {

// The profile functions also take the end-of-file character for a blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x1a'; }

}  // namespace

std::string ProfileReadForm(const std::string& value) {
    size_t first = 0, last = value.size();
    while (first < last && IsBlank(value[first])) ++first;
    while (last > first && IsBlank(value[last - 1])) --last;
    if (last - first >= 2 && (value[first] == '"' || value[first] == '\'') && value[last - 1] == value[first]) {
        ++first;
        --last;
    }
    return value.substr(first, last - first);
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
