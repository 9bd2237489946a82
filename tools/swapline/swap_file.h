#pragma once

#include <string>

#include "file_io.h"

enum class SwapResult {
    Done,
    CannotOpenInput,
    CannotCreateTemporary,
    ReadFailed,
    WriteFailed,
    ReplaceFailed,
};

// Replaces every occurrence of search (not empty) in the file input by
// replacement. The edited copy goes to "swapline.tmp" beside the file, which
// must not exist yet, is made with the file's access rights and replaces the
// file only once it is complete (ReplaceByCopy: the file keeps its attributes
// but read-only, its creation time and its rights); on any failure the file
// keeps its contents and attributes, and a temporary file made by this call
// is removed. The reads, writes and closes go through io.
SwapResult SwapInFile(const char* input, const std::string& search, const std::string& replacement, SwapIo& io);
