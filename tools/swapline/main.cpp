// swapline.exe file search replacement: replaces every occurrence of a byte
// string in a file.
#include <cstdio>

#include "file_io.h"
#include "swapline_command.h"

int main(int argc, char* argv[]) {
    SwapIo io;
    return RunSwapline(argc, argv, stdout, io);
}
