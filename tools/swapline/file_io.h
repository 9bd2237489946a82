// The file I/O of a swap, and the replacement pass's source and sink over it.
#pragma once

#include <windows.h>

#include <cstddef>

#include "handles.h"
#include "stream_replace.h"

// The reads, writes and closes of a swap. The base class does them on the
// files; a test derives from it to make one fail, as a failing disk would.
class SwapIo {
public:
    virtual ~SwapIo() = default;
    // Reads up to size bytes; got == 0 at the end. False on a failed read.
    virtual bool Read(HANDLE file, char* buffer, std::size_t size, std::size_t& got);
    // Writes all size bytes; false when that fails.
    virtual bool Write(HANDLE file, const char* data, std::size_t size);
    // False when the system reports that the close failed.
    virtual bool Close(THandle& file);
};

class FileSource : public ByteSource {
public:
    FileSource(SwapIo& io, HANDLE file) : m_io(io), m_file(file) {}
    bool Read(char* buffer, std::size_t size, std::size_t& got) override { return m_io.Read(m_file, buffer, size, got); }

private:
    SwapIo& m_io;
    HANDLE m_file;
};

class FileSink : public ByteSink {
public:
    FileSink(SwapIo& io, HANDLE file) : m_io(io), m_file(file) {}
    bool Write(const char* data, std::size_t size) override { return m_io.Write(m_file, data, size); }

private:
    SwapIo& m_io;
    HANDLE m_file;
};
