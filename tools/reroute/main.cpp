// reroute.exe filename path: adds a driver folder to the driver search path
// of an unattended-setup answer file.
#include <cstdio>
#include <string>

#include "file_check.h"
#include "driver_path.h"
#include "full_path.h"
#include "iniaccess.h"
#include "sysutils.h"

namespace {

const char kUsage[] = "reroute.exe filename path";

}  // namespace

int main(int argc, char* argv[]) {
    lumo::IniAccess ini;

    if (argc != 3) {
        std::printf("\nSyntax error!!");
        std::printf("\n%s", kUsage);
        return 1;
    }
    const char* fileName = argv[1];
    const char* folder = argv[2];
    if (!CanOpenForReading(fileName)) {
        std::printf("Can not Open file %s", fileName);
        return 1;
    }

    const std::string path = FullPath(fileName);
    ClearReadOnly(path.c_str());
    ini.Open(path.c_str());
    if (!UpdateDriverPath(ini, folder)) {
        std::printf("Can not write file %s", fileName);
        return 1;
    }
    return 0;
}
