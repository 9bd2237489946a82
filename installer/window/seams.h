// The two places where a test stands in for what it cannot have for real,
// each set through the environment of the program's process:
//   DORVANE_TEST_COLOR_BITS=4       the desktop's colour depth, in bits per pixel
//   DORVANE_TEST_REBOOT_LOG=<file>  reboot requests are appended to the file
//                                   (one line of flags each) instead of being
//                                   made; they succeed, or fail with
//   DORVANE_TEST_REBOOT_ANSWER=0
// Without the variables the program measures and reboots for real; so it does
// when the colour depth is not a number of bits from 1 to 32 or the log
// cannot be opened (a request is then only answered). Any answer but 0 is
// success.
#pragma once

// The desktop's colour depth in bits per pixel, as the skin rules read it.
int DesktopColorBits();

// Puts the reboot recorder in place when the environment asks for it.
void InstallRebootRecorder();
