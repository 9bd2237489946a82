#include "swapline_command.h"

#include <string>

#include "swap_file.h"

int RunSwapline(int argc, char* argv[], std::FILE* out, SwapIo& io) {
    if (argc < 4) {
        std::fprintf(out, "\nSyntax error!!");
        return 1;
    }
    const char* input = argv[1];
    const std::string search = argv[2];
    const std::string replacement = argv[3];
    std::fprintf(out, "%s \n******************\n %s", search.c_str(), replacement.c_str());
    // An empty text would match everywhere without ever moving on.
    if (search.empty()) {
        std::fprintf(out, "Can not search for an empty text");
        return 1;
    }

    switch (SwapInFile(input, search, replacement, io)) {
    case SwapResult::Done:
        return 0;
    case SwapResult::CannotOpenInput:
        std::fprintf(out, "Can not open the file %s", input);
        break;
    case SwapResult::CannotCreateTemporary:
        std::fprintf(out, "Can not open the temporary file");
        break;
    case SwapResult::ReadFailed:
        std::fprintf(out, "Can not read the file %s", input);
        break;
    case SwapResult::WriteFailed:
        std::fprintf(out, "Can not write the temporary file");
        break;
    case SwapResult::ReplaceFailed:
        std::fprintf(out, "Can not replace the file %s", input);
        break;
    }
    return 1;
}
