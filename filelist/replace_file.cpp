#include "replace_file.h"

#include <windows.h>

#include <algorithm>

#include "file_write.h"
#include "handles.h"
#include "sysutils.h"

namespace {

// The error of the last failed call, never 0.
DWORD LastError() {
    const DWORD error = GetLastError();
    return error ? error : ERROR_WRITE_FAULT;
}

}  // namespace

unsigned long WriteFileReplacing(const std::string& path, const std::string& bytes) {
    std::string folder = ExtractFilePath(path);
    if (folder.empty()) folder = ".";
    char temporary[MAX_PATH];
    // Makes a file of a name no one uses yet, on the target's volume, so that
    // the final move is a rename.
    if (!GetTempFileNameA(folder.c_str(), "tab", 0, temporary)) return LastError();

    THandle file(CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD error = ERROR_SUCCESS;
    if (!file || !WriteFileAll(file.Get(), bytes.data(), bytes.size())) error = LastError();
    if (!file.Close() && error == ERROR_SUCCESS) error = LastError();
    if (error == ERROR_SUCCESS && !MoveFileExA(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING)) error = LastError();
    if (error != ERROR_SUCCESS) DeleteFileA(temporary);
    return error;
}
