/*
 * Builds the temporary path from the text alone, without asking the file system: the folder ends
 * after the last backslash, else after the first colon, so "C:a.txt" gives "C:swapline.tmp".
 */
#include "temp_path.h"

std::string GetTempFilePath(const char* path) { return GetFileDir(path) + "swapline.tmp"; }

std::string GetFileDir(const char* path) { return GetFileDir(std::string(path)); }

std::string GetFileDir(const std::string& path) {
    const std::string::size_type slash = path.rfind('\\');
    if (slash == std::string::npos) return GetDrivePart(path);
    return path.substr(0, slash + 1);
}

std::string GetDrivePart(const std::string& path) {
    const std::string::size_type colon = path.find(':');
    if (colon == std::string::npos) return std::string();
    return path.substr(0, colon + 1);
}
