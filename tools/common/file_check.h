#pragma once

#include <string>

// True when the C library can open the file for reading; the tools test their
// inputs this way before they touch anything.
bool CanOpenForReading(const char* name);

// The full path under which the tools hand a file to the profile functions,
// or empty when those cannot work on it as it stands: the C library cannot
// open it for reading (CanOpenForReading), its full path cannot be resolved
// or is MAX_PATH characters or longer (the profile functions then read
// nothing and drop what is written, reporting success), or it is not text
// they read as it stands (IsProfileText). The tools report an empty result as
// a file they cannot open.
std::string ProfileFilePath(const char* name);
