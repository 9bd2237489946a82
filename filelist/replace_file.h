// Writing a file so that it is either whole or untouched.
#pragma once

#include <string>

// Writes `bytes` to a new temporary file in the folder of `path`, then puts it
// in the place of `path` (replacing a file there). Returns 0 on success,
// otherwise the system's error code; `path` is then as it was and no
// temporary file remains.
unsigned long WriteFileReplacing(const std::string& path, const std::string& bytes);
