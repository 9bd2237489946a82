// Naming a file in a folder.
#pragma once

#include <string>

#include "sysutils.h"

// folder, a "\" unless it already ends with one, and name.
inline std::string FileInFolder(const std::string& folder, const std::string& name) {
    return IncludeTrailingBackslash(folder) + name;
}
