/*
 * Reads the attributes and writes them back with the read-only bit masked out.
 */
#include "clear_readonly.h"

#include <windows.h>

void ClearReadOnly(const char* path) {
    DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES)
        SetFileAttributesA(path, attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
}
