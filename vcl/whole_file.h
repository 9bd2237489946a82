// Reading a file whole, and writing one so that it is either whole or
// untouched.
#pragma once

#include <string>

// The whole file into `bytes`. Returns 0, or the system's error code; `bytes`
// is then empty.
unsigned long ReadWholeFile(const std::string& path, std::string& bytes);

// Writes `bytes` to a new temporary file in the folder of `path` (a name of
// the system's temporary-file form beginning with `prefix`, up to three
// characters), reads it back, and only when it holds exactly `bytes` puts it
// in the place of `path` (replacing a file there). A disk can run full or
// fail while its writes are reported done; what is renamed into place is
// always the whole text. Returns 0 on success, otherwise the system's error
// code (ERROR_WRITE_FAULT when the copy read back differs); `path` is then as
// it was and no temporary file remains.
unsigned long WriteFileReplacing(const std::string& path, const std::string& bytes, const char* prefix);
