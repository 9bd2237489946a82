#include "seams.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gdi.h"
#include "sysutils.h"
#include "util/reboot.h"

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

// A colour depth as a test writes it: a plain decimal number of bits per
// pixel from 1 to 32. Anything else is no depth, and the desktop is measured.
bool ReadColorBits(const std::string& text, int& bits) {
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    bits = std::stoi(text);
    return bits >= 1 && bits <= 32;
}

const unsigned long kUnattendedBoxTimeoutMs = 60000;

// A span as a test writes it: a plain decimal number of milliseconds up to
// the real span. Anything else is no span, and the real one holds.
bool ReadBoxTimeout(const std::string& text, unsigned long& span) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    span = std::stoul(text);
    return span >= 1 && span <= kUnattendedBoxTimeoutMs;
}

}  // namespace

int DesktopColorBits() {
    int bits = 0;
    if (ReadColorBits(Environment("DORVANE_TEST_COLOR_BITS"), bits)) return bits;
    TWindowDC desktop(GetDesktopWindow());
    return GetDeviceCaps(desktop.Get(), BITSPIXEL);
}

void InstallRebootRecorder() {
    if (!Environment("DORVANE_TEST_REBOOT_LOG").empty()) SetExitWindowsCall(&RecordReboot);
}

unsigned long UnattendedBoxTimeoutMs() {
    unsigned long span = 0;
    return ReadBoxTimeout(Environment("DORVANE_TEST_UNATTENDED_BOX_MS"), span) ? span : kUnattendedBoxTimeoutMs;
}
