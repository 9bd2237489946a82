// Finding and answering the windows of a process under test: its top-level
// windows, and the message boxes and dialogs it shows (class "#32770"),
// whose caption and text can be read and whose buttons can be pressed from
// another thread or process.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "syncobjs.h"
#include "thread.h"

namespace testing_support {

// Puts the real mouse pointer in the bottom right corner of the screen, away
// from the windows the tests show. The system makes up mouse moves at the
// pointer's place when windows appear, move or go beneath it (busy when many
// tests run at once); over a window that a test drives with mouse messages of
// its own, such a move would end a hover or cancel a press. False when the
// pointer could not be put there.
bool ParkPointer();

// A process of the prefix that runs `program` (a full path, in any letter
// case); 0 when none does.
DWORD ProcessRunning(const std::string& program);
// The processes of the prefix whose programs lie in `folder` or below it (a
// full path ending in "\", in any letter case).
std::vector<DWORD> ProcessesIn(const std::string& folder);
// The process that started the process; 0 when there is no such process.
DWORD ParentProcessId(DWORD processId);

// Top-level windows of the process, visible or not, of the given class
// (any class when empty).
std::vector<HWND> ProcessWindows(DWORD processId, const std::string& className = "");
// Waits up to timeoutMs for a visible top-level window of the process with
// that class (any when empty) and caption (any when empty); null when none.
HWND WaitForWindow(DWORD processId, const std::string& className, const std::string& caption, DWORD timeoutMs);

std::string WindowText(HWND window);
// The whole text in UTF-16, for characters that the code page cannot hold.
std::wstring WindowTextW(HWND window);
std::string WindowClass(HWND window);

struct ShownDialog {
    HWND window = nullptr;
    std::string caption;
    std::string text;  // a message box's text
};

// The visible dialogs (message boxes included) of the process.
std::vector<ShownDialog> VisibleDialogs(DWORD processId);
// Presses the button with that id (IDOK, IDYES, ...) of a dialog.
void PressDialogButton(HWND dialog, int buttonId);
// Waits up to timeoutMs for a visible dialog of the process; an empty one
// (no window) when none shows.
ShownDialog WaitForDialog(DWORD processId, DWORD timeoutMs);
// Waits up to timeoutMs until the window is hidden or gone; false when not.
bool WaitUntilHidden(HWND window, DWORD timeoutMs);
// Presses the button and waits up to timeoutMs until the dialog has gone.
void AnswerDialog(const ShownDialog& dialog, int buttonId, DWORD timeoutMs = 10000);
// The text of a row of another process's tree view ("" for none).
std::string TreeItemText(HWND tree, HTREEITEM item);

// Watches the process's dialogs from a thread of its own and presses
// `buttonId` on each as it appears, remembering what it saw, until it goes.
class DialogAnswerer {
public:
    explicit DialogAnswerer(int buttonId = IDOK, DWORD processId = GetCurrentProcessId());
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    std::vector<ShownDialog> Seen() const;
    // Waits up to timeoutMs until `count` dialogs have been answered.
    bool WaitForCount(size_t count, DWORD timeoutMs) const;

private:
    void Watch();

    int m_button;
    DWORD m_processId;
    std::atomic<bool> m_stop{false};
    mutable TCriticalSection m_lock;
    std::vector<ShownDialog> m_seen;
    std::vector<HWND> m_answered;
    Thread m_thread;
};

}  // namespace testing_support
