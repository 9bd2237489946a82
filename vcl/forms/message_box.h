// A system message box (MessageBoxA) that can close by itself.
#pragma once

#include <windows.h>

#include <string>

// What a box that closed by itself gives, as Windows' own timed boxes do.
constexpr int mbTimedOut = 32000;

// Shows the box on the calling thread (any thread) and returns the button
// pressed. With a timeout other than 0 the box closes by itself once that many
// milliseconds have passed without an answer and gives mbTimedOut; a box that
// cannot be timed (the system refuses the hook that finds it) waits for its
// answer like any other.
int MessageBoxTimed(HWND owner, const std::string& text, const std::string& caption, UINT type, DWORD timeoutMs);
