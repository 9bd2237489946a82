// grafter.exe source_file target_file: merges one INI file into another.
#include <cstdio>
#include <string>

#include "file_check.h"
#include "full_path.h"
#include "iniaccess.h"
#include "insert_script.h"
#include "sysutils.h"

namespace {

const char kUsage[] = "grafter.exe source_file target_file";

}  // namespace

int main(int argc, char* argv[]) {
    // Declared in this order so that the target is closed, and so flushed,
    // before the source.
    lumo::IniAccess source;
    lumo::IniAccess target;

    if (argc != 3) {
        std::printf("\nSyntax error!!");
        std::printf("\n%s", kUsage);
        return 1;
    }
    const char* sourceName = argv[1];
    const char* targetName = argv[2];
    // The target must exist already: merging into nothing is a mistake of
    // the caller.
    for (const char* name : {sourceName, targetName}) {
        if (!CanOpenForReading(name)) {
            std::printf("Can not Open file %s", name);
            return 1;
        }
    }

    const std::string sourcePath = FullPath(sourceName);
    const std::string targetPath = FullPath(targetName);
    ClearReadOnly(targetPath.c_str());
    source.Open(sourcePath.c_str());
    target.Open(targetPath.c_str());
    if (!InsertScript(source, target)) {
        std::printf("Insert script error!!");
        return 1;
    }
    return 0;
}
