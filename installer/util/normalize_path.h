// Resolving the dot steps of a path as text; the file system is not asked.
#pragma once

#include <string>

// Resolves "." and ".." steps of a path; a ".." that climbs above the start
// gives "".
std::string NormalizePath(const std::string& path);
