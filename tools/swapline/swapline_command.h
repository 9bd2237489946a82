// What swapline.exe does with its command line: the messages it prints and
// the exit code, apart from main so that tests can run it on an I/O of their
// own.
#pragma once

#include <cstdio>

#include "file_io.h"

// swapline.exe file search replacement: replaces every occurrence of the
// search text in the file, printing to out. Returns the exit code: 0 when the
// file was edited, 1 on every failure (each with its message).
int RunSwapline(int argc, char* argv[], std::FILE* out, SwapIo& io);
