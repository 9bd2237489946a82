#include "profile_text.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "handles.h"

namespace {

// The byte-order marks of UTF-16 LE and BE.
bool StartsWithUtf16Mark(const char* data, DWORD size) {
    return size >= 2 && ((data[0] == '\xFF' && data[1] == '\xFE') || (data[0] == '\xFE' && data[1] == '\xFF'));
}

}  // namespace

bool IsProfileText(const std::string& path) {
    THandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) return false;
    std::vector<char> buffer(65536);
    for (bool first = true;; first = false) {
        DWORD got = 0;
        if (!ReadFile(file.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) return false;
        if (got == 0) return true;
        if (first && StartsWithUtf16Mark(buffer.data(), got)) return true;
        if (std::find(buffer.data(), buffer.data() + got, '\0') != buffer.data() + got) return false;
    }
}
