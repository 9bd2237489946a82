// Answers questions to the language loader about the folder this program lies
// in, one answer a line. The loader finds its files beside the running
// program, so the tests copy this program beside language trees of their own.
//
//   multilang_probe.exe exe | lang | langdir | langini | text ID | file NAME ...
#include <cstdio>
#include <cstring>
#include <string>

#include "multilang.h"

int main(int argc, char* argv[]) {
    lumo::MultiLang& loader = *lumo::MultiLang::Instance();
    for (int i = 1; i < argc; ++i) {
        const std::string question = argv[i];
        const char* argument = i + 1 < argc ? argv[i + 1] : "";
        std::string answer;
        if (question == "exe") {
            answer = lumo::GetExePath();
        } else if (question == "lang") {
            answer = loader.GetLanguageName();
        } else if (question == "langdir") {
            answer = loader.GetLangDir();
        } else if (question == "langini") {
            answer = loader.GetLangIniPath();
        } else if (question == "text") {
            answer = loader.GetText(argument);
            ++i;
        } else if (question == "file") {
            answer = loader.GetLangFile(argument);
            ++i;
        } else {
            std::fprintf(stderr, "unknown question %s\n", question.c_str());
            return 2;
        }
        std::printf("%s\n", answer.c_str());
    }
    return 0;
}
