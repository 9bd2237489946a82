// The replacement pass's source and sink over open files; the handles belong
// to their owners (THandle of the class library).
#pragma once

#include <windows.h>

#include <cstddef>

#include "stream_replace.h"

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
