// What must be ready before a block's setup is launched, so that its finish
// signal cannot be missed or faked: a generated "Finish" flag left by an
// earlier run is cleared, and for a registered finish message a hidden
// top-level window of the launching thread is opened. A setup may post that
// message to the waiting thread or broadcast it to the top-level windows; a
// thread without a window of its own would never see the broadcast. Make the
// watch on the thread that then waits, right before the launch, and keep it
// until WaitFinish has returned.
#pragma once

#include <windows.h>

#include <optional>

#include "items.h"

// The hidden window. While it lives, the finish waits of its thread take the
// registered message from it as well as from the thread's queue.
class TFinishMessageWindow {
public:
    // The message the window watches for, by its registered name. Without a
    // window (CreateWindowEx failed) only messages posted to the thread count.
    explicit TFinishMessageWindow(const std::string& messageName);
    ~TFinishMessageWindow();
    TFinishMessageWindow(const TFinishMessageWindow&) = delete;
    TFinishMessageWindow& operator=(const TFinishMessageWindow&) = delete;

    HWND Handle() const { return m_window; }
    // The registered message number; 0 when the name could not be registered,
    // and then no message counts.
    UINT Message() const { return m_message; }
    // The message was sent to the window (a sent broadcast).
    bool Arrived() const { return m_arrived; }

    // The calling thread's latest window, or null.
    static TFinishMessageWindow* OfThisThread();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    UINT m_message = 0;
    HWND m_window = nullptr;
    TFinishMessageWindow* m_outer = nullptr;  // the thread's window before this one
    bool m_arrived = false;
};

class TFinishWatch {
public:
    explicit TFinishWatch(const FinishTerm& block);

private:
    std::optional<TFinishMessageWindow> m_window;
};
