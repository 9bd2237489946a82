#include "file_io.h"

#include <algorithm>

namespace {

// One ReadFile or WriteFile moves at most a DWORD's worth.
const std::size_t kMaxTransfer = 0x40000000;

}  // namespace

bool FileSource::Read(char* buffer, std::size_t size, std::size_t& got) {
    DWORD read = 0;
    const BOOL ok = ReadFile(m_file, buffer, static_cast<DWORD>(std::min(size, kMaxTransfer)), &read, nullptr);
    got = read;
    return ok != 0;
}

bool FileSink::Write(const char* data, std::size_t size) {
    while (size > 0) {
        DWORD written = 0;
        if (!WriteFile(m_file, data, static_cast<DWORD>(std::min(size, kMaxTransfer)), &written, nullptr) ||
            written == 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}
