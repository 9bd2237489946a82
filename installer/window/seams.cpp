#include "seams.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "sysutils.h"
#include "util/system_helpers.h"

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

BOOL RecordReboot(UINT flags, DWORD) {
    const std::string log = Environment("DORVANE_TEST_REBOOT_LOG");
    if (FILE* file = std::fopen(log.c_str(), "a")) {
        std::fprintf(file, "reboot %u\n", flags);
        std::fclose(file);
    }
    return Environment("DORVANE_TEST_REBOOT_ANSWER") != "0";
}

}  // namespace

int DesktopColorBits() {
    int bits = 0;
    if (TryStrToInt(Environment("DORVANE_TEST_COLOR_BITS"), bits) && bits > 0) return bits;
    HWND desktop = GetDesktopWindow();
    HDC dc = GetDC(desktop);
    bits = GetDeviceCaps(dc, BITSPIXEL);
    ReleaseDC(desktop, dc);
    return bits;
}

void InstallRebootRecorder() {
    if (!Environment("DORVANE_TEST_REBOOT_LOG").empty()) SetExitWindowsCall(&RecordReboot);
}
