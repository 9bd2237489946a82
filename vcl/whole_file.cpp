#include "whole_file.h"

#include <windows.h>

#include <vector>

#include "file_beside.h"
#include "file_security.h"
#include "file_write.h"
#include "handles.h"
#include "replace_by_copy.h"
#include "sysutils.h"

namespace {

const DWORD kChunk = 65536;

// The error of the last failed call, never 0.
DWORD LastError() {
    const DWORD error = GetLastError();
    return error ? error : ERROR_WRITE_FAULT;
}

THandle OpenForReading(const std::string& path) {
    return THandle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

// 0 when the file holds exactly `bytes`.
DWORD CompareWithFile(const std::string& path, const std::string& bytes) {
    THandle file = OpenForReading(path);
    if (!file) return LastError();
    std::vector<char> buffer(kChunk);
    size_t at = 0;
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.Get(), buffer.data(), kChunk, &got, nullptr)) return LastError();
        if (got == 0) return at == bytes.size() ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
        if (got > bytes.size() - at || bytes.compare(at, got, buffer.data(), got) != 0) return ERROR_WRITE_FAULT;
        at += got;
    }
}

}  // namespace

unsigned long ReadWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    THandle file = OpenForReading(path);
    if (!file) return LastError();
    std::vector<char> buffer(kChunk);
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.Get(), buffer.data(), kChunk, &got, nullptr)) {
            const DWORD error = LastError();
            bytes.clear();
            return error;
        }
        if (got == 0) return ERROR_SUCCESS;
        bytes.append(buffer.data(), got);
    }
}

unsigned long WriteFileReplacing(const std::string& path, const std::string& bytes, const char* prefix) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    // A folder or a read-only file is not written over: Windows refuses a
    // rename over either.
    if (exists && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) return ERROR_ACCESS_DENIED;

    // The copy holds what the file will hold: no one may read it whom the
    // file keeps out.
    FileSecurity security(path);
    THandle file;
    const std::string copy = CreateFileBeside(path, prefix, security.Attributes(), file);
    if (copy.empty()) return LastError();
    DWORD error = ERROR_SUCCESS;
    if (!WriteFileAll(file.Get(), bytes.data(), bytes.size())) error = LastError();
    if (!file.Close() && error == ERROR_SUCCESS) error = LastError();
    if (error == ERROR_SUCCESS) error = CompareWithFile(copy, bytes);
    // ReplaceByCopy needs a file to replace; a new one is the copy renamed.
    if (error == ERROR_SUCCESS && !(exists ? ReplaceByCopy(copy, path) : MoveFileExA(copy.c_str(), path.c_str(), 0)))
        error = LastError();
    if (error != ERROR_SUCCESS) {
        // Made with rights that deny writing, the copy may read as read-only.
        ClearReadOnly(copy);
        DeleteFileA(copy.c_str());
    }
    return error;
}
