// Reading a file whole, and writing one so that it is either whole or
// untouched.
#pragma once

#include <string>

// The whole file into `bytes`. Returns 0, or the system's error code; `bytes`
// is then empty.
unsigned long ReadWholeFile(const std::string& path, std::string& bytes);

// Writes `bytes` to a copy beside `path` (CreateFileBeside, with `prefix`, up
// to three characters; it fits wherever `path` fits), made with the rights of
// the file at `path` (FileSecurity), reads it back, and only when it holds
// exactly `bytes` puts it in the place of `path`: a file there is replaced by
// ReplaceByCopy and keeps its attributes, creation time and rights; where
// there is none, the copy is renamed. A disk can run full or fail while its
// writes are reported done; what takes the place of `path` is always the
// whole text. A read-only file or a folder at `path` is not written over
// (ERROR_ACCESS_DENIED). Returns 0 on success, otherwise the system's error
// code (ERROR_WRITE_FAULT when the copy read back differs); `path` is then as
// it was and no copy remains.
unsigned long WriteFileReplacing(const std::string& path, const std::string& bytes, const char* prefix);
