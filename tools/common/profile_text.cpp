#include "profile_text.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "handles.h"
#include "ini_encoding.h"

namespace {

bool StartsWithUtf16Mark(const char* data, DWORD size) {
    const IniEncoding encoding = IniEncodingOf(std::string(data, size < 3 ? size : 3));
    return encoding == IniEncoding::Utf16Le || encoding == IniEncoding::Utf16Be;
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
