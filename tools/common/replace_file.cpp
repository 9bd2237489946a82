#include "replace_file.h"

#include <windows.h>

#include "sysutils.h"

bool ReplaceByCopy(const std::string& copy, const std::string& target) {
    const DWORD attributes = GetFileAttributesA(target.c_str());
    ClearReadOnly(target);
    if (MoveFileExA(copy.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    if (attributes != INVALID_FILE_ATTRIBUTES) SetFileAttributesA(target.c_str(), attributes);
    return false;
}
