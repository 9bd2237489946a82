// Binds the language module beside this program and prints, one a line: the
// bit mask of what is missing (hexadecimal), the language folder, the language
// name and the translation of each argument.
#include <cstdio>

#include "language.h"

int main(int argc, char* argv[]) {
    std::printf("%x\n", LoadMultiLang());
    std::printf("%s\n", GetLangPathName().c_str());
    std::printf("%s\n", GetLangName().c_str());
    for (int i = 1; i < argc; ++i) std::printf("%s\n", TranslateStr(argv[i]).c_str());
    return 0;
}
