// The places where a test stands in for what it cannot have for real, each
// set through the environment of the program's process:
//   DORVANE_TEST_COLOR_BITS=4       the desktop's colour depth, in bits per pixel
//   DORVANE_TEST_REBOOT_LOG=<file>  reboot requests are appended to the file
//                                   (one line of flags each) instead of being
//                                   made; they succeed, or fail with
//   DORVANE_TEST_REBOOT_ANSWER=0
//   DORVANE_TEST_UNATTENDED_BOX_MS=2000
//                                   how long a box of the unattended mode
//                                   waits before it closes by itself, in
//                                   milliseconds (1 to 60000)
// Without the variables the program measures, reboots for real and lets the
// unattended mode's boxes wait 60 seconds; so it does when the colour depth is
// not a number of bits from 1 to 32, the log cannot be opened (a request is
// then only answered) or the span is not a number of milliseconds from 1 to
// 60000. Any answer but 0 is success.
#pragma once

// The desktop's colour depth in bits per pixel, as the skin rules read it.
int DesktopColorBits();

// Puts the reboot recorder in place when the environment asks for it.
void InstallRebootRecorder();

// How long a box of the unattended mode waits for an answer, in milliseconds.
unsigned long UnattendedBoxTimeoutMs();
