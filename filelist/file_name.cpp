#include "file_name.h"

#include <windows.h>

#include <cwchar>
#include <string>

namespace {

// Upper-casing without linguistic rules maps each code unit to one, so the
// length stays.
std::wstring FileSystemUpperCase(const wchar_t* name, size_t length) {
    std::wstring upper(length, L'\0');
    if (length) {
        const int n = static_cast<int>(length);
        LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, name, n, &upper[0], n);
    }
    return upper;
}

}  // namespace

bool SameFileName(const wchar_t* name, const wchar_t* wanted) {
    const size_t length = std::wcslen(name);
    if (length != std::wcslen(wanted)) return false;
    return FileSystemUpperCase(name, length) == FileSystemUpperCase(wanted, length);
}
