// swapline.exe file search replacement: replaces every occurrence of a byte
// string in a file.
#include <cstdio>
#include <string>

#include "swap_file.h"

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::printf("\nSyntax error!!");
        return 1;
    }
    const char* input = argv[1];
    const std::string search = argv[2];
    const std::string replacement = argv[3];
    std::printf("%s \n******************\n %s", search.c_str(), replacement.c_str());
    // An empty text would match everywhere without ever moving on.
    if (search.empty()) {
        std::printf("Can not search for an empty text");
        return 1;
    }

    switch (SwapInFile(input, search, replacement)) {
    case SwapResult::Done:
        return 0;
    case SwapResult::CannotOpenInput:
        std::printf("Can not open the file %s", input);
        break;
    case SwapResult::CannotCreateTemporary:
        std::printf("Can not open the temporary file");
        break;
    case SwapResult::ReadFailed:
        std::printf("Can not read the file %s", input);
        break;
    case SwapResult::WriteFailed:
        std::printf("Can not write the temporary file");
        break;
    case SwapResult::ReplaceFailed:
        std::printf("Can not replace the file %s", input);
        break;
    }
    return 1;
}
