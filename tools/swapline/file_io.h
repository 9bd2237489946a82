#pragma once

#include <windows.h>

#include <cstddef>

#include "stream_replace.h"

// Owns a file handle. Close() reports whether the close succeeded; a handle
// still open when the object goes is closed without looking, which only
// happens on a path that has already failed.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : m_handle(handle) {}
    ~FileHandle();
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }
    bool Close();

private:
    HANDLE m_handle;
};

class FileSource : public ByteSource {
public:
    explicit FileSource(HANDLE file) : m_file(file) {}
    bool Read(char* buffer, std::size_t size, std::size_t& got) override;

private:
    HANDLE m_file;
};

class FileSink : public ByteSink {
public:
    explicit FileSink(HANDLE file) : m_file(file) {}
    bool Write(const char* data, std::size_t size) override;

private:
    HANDLE m_file;
};
