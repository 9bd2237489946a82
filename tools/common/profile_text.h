#pragma once

#include <string>

// True when the profile functions read the file as it stands: text without NUL
// bytes (ANSI text, UTF-8), or UTF-16 LE or BE that begins with its
// byte-order mark, which they read and write in that encoding. A file with
// NUL bytes and no such mark (UTF-16 without one, a binary file) they would
// take for ANSI text and rewrite as garbage. False too when the file cannot
// be read.
bool IsProfileText(const std::string& path);
