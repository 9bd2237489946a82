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
// must not exist yet, and replaces the file only once it is complete; on any
// failure the file keeps its contents and attributes, and a temporary file
// made by this call is removed. The reads, writes and closes go through io.
SwapResult SwapInFile(const char* input, const std::string& search, const std::string& replacement, SwapIo& io);
