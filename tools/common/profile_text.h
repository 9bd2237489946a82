#pragma once

#include <string>

// True when the profile functions read the file as it stands: text without NUL
// bytes (ANSI text), or a file that begins with a byte-order mark (UTF-16 LE,
// UTF-16 BE or UTF-8), which they read and write in its own encoding. A file
// with NUL bytes and no byte-order mark (UTF-16 without one, a binary file)
// they would take for ANSI text and rewrite as garbage. False too when the
// file cannot be read.
bool IsProfileText(const std::string& path);
