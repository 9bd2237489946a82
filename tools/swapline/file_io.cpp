#include "file_io.h"

#include <algorithm>

namespace {

// One ReadFile or WriteFile moves at most a DWORD's worth.
const std::size_t kMaxTransfer = 0x40000000;

}  // namespace

bool SwapIo::Read(HANDLE file, char* buffer, std::size_t size, std::size_t& got) {
    DWORD read = 0;
    const BOOL ok = ReadFile(file, buffer, static_cast<DWORD>(std::min(size, kMaxTransfer)), &read, nullptr);
    got = read;
    return ok != 0;
}

bool SwapIo::Write(HANDLE file, const char* data, std::size_t size) {
    while (size > 0) {
        DWORD written = 0;
        if (!WriteFile(file, data, static_cast<DWORD>(std::min(size, kMaxTransfer)), &written, nullptr) ||
            written == 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool SwapIo::Close(THandle& file) { return file.Close(); }
