#include "file_io.h"

#include <algorithm>

#include "file_write.h"

namespace {

// One ReadFile moves at most a DWORD's worth.
const std::size_t kMaxTransfer = 0x40000000;

}  // namespace

bool SwapIo::Read(HANDLE file, char* buffer, std::size_t size, std::size_t& got) {
    DWORD read = 0;
    const BOOL ok = ReadFile(file, buffer, static_cast<DWORD>(std::min(size, kMaxTransfer)), &read, nullptr);
    got = read;
    return ok != 0;
}

bool SwapIo::Write(HANDLE file, const char* data, std::size_t size) { return WriteFileAll(file, data, size); }

bool SwapIo::Close(THandle& file) { return file.Close(); }
