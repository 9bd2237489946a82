#include "whole_file.h"

#include <windows.h>

#include <vector>

#include "file_write.h"
#include "handles.h"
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
    std::string folder = ExtractFilePath(path);
    if (folder.empty()) folder = ".";
    char temporary[MAX_PATH];
    // Makes a file of a name no one uses yet, on the target's volume, so that
    // the final move is a rename.
    if (!GetTempFileNameA(folder.c_str(), prefix, 0, temporary)) return LastError();

    THandle file(CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD error = ERROR_SUCCESS;
    if (!file || !WriteFileAll(file.Get(), bytes.data(), bytes.size())) error = LastError();
    if (!file.Close() && error == ERROR_SUCCESS) error = LastError();
    if (error == ERROR_SUCCESS) error = CompareWithFile(temporary, bytes);
    if (error == ERROR_SUCCESS && !MoveFileExA(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING)) error = LastError();
    if (error != ERROR_SUCCESS) DeleteFileA(temporary);
    return error;
}
