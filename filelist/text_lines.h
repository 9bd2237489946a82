// Plain text files as lists of lines.
#pragma once

#include <string>

#include "classes.h"

// The lines of a text: each ends at CR LF, LF or CR; a line break at the end
// starts no further line, so an empty text has no line.
TStringList SplitTextLines(const std::string& text);

// The lines of a file; throws EFOpenError naming the file when it cannot be
// opened or read.
TStringList LoadTextLines(const std::string& path);

// Every line followed by CR LF.
std::string JoinLinesCRLF(const TStringList& lines);
