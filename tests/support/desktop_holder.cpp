// Holds the Wine session's desktop while the tests run; the session starts it
// with its output going nowhere and the session's wineserver ends it.
//
//   desktop_holder.exe READY_FILE   makes READY_FILE once the desktop is up
//
// Wine's desktop process (explorer.exe) ends a second after the last program
// that uses the desktop has gone, and the next program that makes a window
// starts it again, as its own child. Every Wine program inherits its parent's
// standard error, so that desktop process would hold the output pipe of the
// test that started it (or of the test whose program started it), and CTest
// waits for a test until its pipe closes, past the test's time-out too: the
// test would last as long as other tests keep the desktop in use, long after
// it printed PASSED. While this program lives, the desktop always has a user,
// and the one desktop process is the session's own.
#include <windows.h>

#include <string>

#include "handles.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    // Connects this process to the desktop and waits until its window exists,
    // starting the desktop process when none runs.
    if (!GetDesktopWindow()) return 1;
    std::string readyFile = commandLine ? commandLine : "";
    if (readyFile.size() >= 2 && readyFile.front() == '"' && readyFile.back() == '"')
        readyFile = readyFile.substr(1, readyFile.size() - 2);
    if (!readyFile.empty()) {
        THandle ready(
            CreateFileA(readyFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!ready || !ready.Close()) return 1;
    }
    for (;;) Sleep(INFINITE);
}
