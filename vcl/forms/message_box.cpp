#include "message_box.h"

#include <cstring>

namespace {

const UINT_PTR kCloseTimer = 0x7B0C;

// The box this thread is about to show: how long it may wait, and the hook
// that finds its window as it is made. A box shown from inside another box's
// loop starts afresh, as the first has been found by then.
thread_local DWORD t_timeoutMs = 0;
thread_local HHOOK t_hook = nullptr;

void CALLBACK CloseBox(HWND box, UINT, UINT_PTR timer, DWORD) {
    KillTimer(box, timer);
    EndDialog(box, mbTimedOut);
}

// The first dialog window made on this thread while the hook is set is the box.
LRESULT CALLBACK FindBox(int code, WPARAM wParam, LPARAM lParam) {
    const HHOOK hook = t_hook;
    const LRESULT result = CallNextHookEx(hook, code, wParam, lParam);
    if (code != HCBT_CREATEWND || !hook) return result;
    HWND window = reinterpret_cast<HWND>(wParam);
    char className[8] = "";
    if (GetClassNameA(window, className, sizeof className) && std::strcmp(className, "#32770") == 0) {
        t_hook = nullptr;
        UnhookWindowsHookEx(hook);
        SetTimer(window, kCloseTimer, t_timeoutMs, CloseBox);
    }
    return result;
}

}  // namespace

int MessageBoxTimed(HWND owner, const std::string& text, const std::string& caption, UINT type, DWORD timeoutMs) {
    if (timeoutMs > 0) {
        t_timeoutMs = timeoutMs;
        t_hook = SetWindowsHookExA(WH_CBT, FindBox, nullptr, GetCurrentThreadId());
    }
    const int answer = MessageBoxA(owner, text.c_str(), caption.c_str(), type);
    if (t_hook) {
        UnhookWindowsHookEx(t_hook);
        t_hook = nullptr;
    }
    return answer;
}
