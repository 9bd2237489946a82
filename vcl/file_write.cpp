/*
 * Feeds a buffer to WriteFile piece by piece, moving on by the count each call reports as written.
 */
#include "file_write.h"

#include <algorithm>

namespace {

// Fits in a DWORD, so the cast below loses nothing.
const std::size_t kMaxTransfer = 0x40000000;

}  // namespace

bool WriteFileAll(HANDLE file, const void* data, std::size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        DWORD written = 0;
        if (!WriteFile(file, at, static_cast<DWORD>(std::min(size, kMaxTransfer)), &written, nullptr) || written == 0)
            return false;
        at += written;
        size -= written;
    }
    return true;
}
