// A hidden window that is no control: it exists to receive messages (the
// application's calls and probe queries, a timer's ticks). Its handler runs
// inside the window procedure; an exception that escapes goes to the
// application object.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

class TUtilityWindow {
public:
    // True when it handled the message, with its answer in `result`.
    using Handler = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

    TUtilityWindow() = default;
    ~TUtilityWindow() { Destroy(); }
    TUtilityWindow(const TUtilityWindow&) = delete;
    TUtilityWindow& operator=(const TUtilityWindow&) = delete;

    // A message-only window (messageOnly) or a hidden top-level one of the
    // given class and text; messages the handler leaves go to DefWindowProc.
    // Throws Exception on failure.
    void Create(const std::string& className, const std::string& text, bool messageOnly, Handler handler);
    void Destroy();
    HWND Handle() const { return m_window; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
    Handler m_handler;
};
