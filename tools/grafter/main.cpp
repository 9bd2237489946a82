// grafter.exe source_file target_file: merges one INI file into another.
#include <cstdio>
#include <string>
#include <vector>

#include "file_check.h"
#include "ini_contents.h"
#include "ini_edit.h"
#include "ini_text.h"
#include "insert_script.h"

namespace {

const char kUsage[] = "grafter.exe source_file target_file";

int CannotOpen(const char* name) {
    std::printf("Can not Open file %s", name);
    return 1;
}

int InsertFailed() {
    std::printf("Insert script error!!");
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::printf("\nSyntax error!!");
        std::printf("\n%s", kUsage);
        return 1;
    }
    const char* sourceName = argv[1];
    const char* targetName = argv[2];
    // The target must exist already: merging into nothing is a mistake of
    // the caller.
    const std::string sourcePath = ProfileFilePath(sourceName);
    if (sourcePath.empty()) return CannotOpen(sourceName);
    const std::string targetPath = ProfileFilePath(targetName);
    if (targetPath.empty()) return CannotOpen(targetName);

    // The target afterwards: what it holds now, then the script's entries.
    IniContents expected;
    if (!expected.Read(targetPath)) return CannotOpen(targetName);
    std::vector<IniTextSection> sourceText;
    if (!ReadIniText(sourcePath, sourceText)) return CannotOpen(sourceName);
    Script script;
    if (!ReadScript(sourcePath, sourceText, script)) return InsertFailed();
    ExpectScript(script, expected);
    // The merge goes into a copy, which replaces the target when it holds
    // all that was expected; the target is made writable as it is replaced.
    const bool merged = EditIniOnCopy(targetPath, "grf", expected,
                                      [&script](const std::string& copy) { return InsertScriptInto(script, copy); });
    return merged ? 0 : InsertFailed();
}
