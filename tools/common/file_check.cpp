#include "file_check.h"

#include <windows.h>

#include <cstdio>

#include "full_path.h"
#include "profile_text.h"

bool CanOpenForReading(const char* name) {
    std::FILE* file = std::fopen(name, "rt");
    if (!file) return false;
    std::fclose(file);
    return true;
}

std::string ProfileFilePath(const char* name) {
    if (!CanOpenForReading(name)) return std::string();
    const std::string path = FullPath(name);
    if (path.empty() || path.size() >= MAX_PATH || !IsProfileText(path)) return std::string();
    return path;
}
