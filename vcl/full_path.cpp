#include "full_path.h"

#include <windows.h>

#include <vector>

std::string FullPath(const char* name) {
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        DWORD n = GetFullPathNameA(name, static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
        if (n == 0) return std::string();
        if (n < buffer.size()) return std::string(buffer.data(), n);
        buffer.resize(n);  // n is then the size needed, terminator included
    }
}
