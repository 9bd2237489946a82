/*
 * Opens the file and closes it again at once, reading nothing.
 */
#include "file_check.h"

#include <cstdio>

bool CanOpenForReading(const char* name) {
    std::FILE* file = std::fopen(name, "rt");
    if (!file) return false;
    std::fclose(file);
    return true;
}
