// reroute.exe filename path: adds a driver folder to the driver search path
// of an unattended-setup answer file.
#include <cstdio>
#include <string>
#include <vector>

#include "driver_path.h"
#include "file_check.h"
#include "ini_contents.h"
#include "ini_edit.h"
#include "ini_text.h"
#include "iniaccess.h"
#include "profile.h"

namespace {

const char kUsage[] = "reroute.exe filename path";

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::printf("\nSyntax error!!");
        std::printf("\n%s", kUsage);
        return 1;
    }
    const char* fileName = argv[1];
    const char* folder = argv[2];
    const std::string path = ProfileFilePath(fileName);
    IniContents expected;
    std::vector<IniTextSection> text;
    if (path.empty() || !expected.Read(path) || !ReadIniText(path, text)) {
        std::printf("Can not Open file %s", fileName);
        return 1;
    }

    // The new list is known before anything is written; one too long to be
    // stored whole, or one that would not replace the list setup reads,
    // leaves the file as it is.
    std::string driverPath;
    {
        lumo::IniAccess ini;
        ini.Open(path.c_str());
        driverPath = NewDriverPath(ini, folder);
    }
    SetDriverPath(expected, driverPath);
    // The edit goes into a copy, which replaces the file when it holds all
    // that was expected; the file is made writable as it is replaced.
    const bool edited = !DriverPathInALaterSection(text) && ProfileCanStore(driverPath) &&
                        EditIniOnCopy(path, "rrt", expected, [folder](const std::string& copy) {
                            lumo::IniAccess ini;
                            ini.Open(copy.c_str());
                            return UpdateDriverPath(ini, folder);
                        });
    if (!edited) {
        std::printf("Can not write file %s", fileName);
        return 1;
    }
    return 0;
}
