// The two places where a test stands in for what it cannot have for real,
// each set through the environment of the program's process:
//   DORVANE_TEST_COLOR_BITS=4       the desktop's colour depth, in bits per pixel
//   DORVANE_TEST_REBOOT_LOG=<file>  reboot requests are appended to the file
//                                   (one line of flags each) instead of being
//                                   made; they succeed, or fail with
//   DORVANE_TEST_REBOOT_ANSWER=0
// Without the variables the program measures and reboots for real.
#pragma once

// The desktop's colour depth in bits per pixel, as the skin rules read it.
int DesktopColorBits();

// Puts the reboot recorder in place when the environment asks for it.
void InstallRebootRecorder();
