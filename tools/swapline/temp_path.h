#pragma once

#include <string>

// Where the edited copy of a file is written before it replaces the file:
// "swapline.tmp" in the file's folder, so that the final rename stays on one
// volume. Only "\" separates folders here; "/" is an ordinary character.

// GetFileDir(path) followed by "swapline.tmp".
std::string GetTempFilePath(const char* path);

// The path up to and including its last "\"; without one, GetDrivePart(path).
std::string GetFileDir(const char* path);
std::string GetFileDir(const std::string& path);

// The path up to and including its first ":" (the current folder of that
// drive); without one, the empty text (the current folder).
std::string GetDrivePart(const std::string& path);
