#include "utility_window.h"

#include <mutex>
#include <set>

#include "application.h"
#include "syncobjs.h"

void TUtilityWindow::Create(const std::string& className, const std::string& text, bool messageOnly, Handler handler) {
    if (m_window) return;
    {
        static TCriticalSection lock;
        static std::set<std::string> registered;
        std::lock_guard<TCriticalSection> guard(lock);
        if (!registered.count(className)) {
            WNDCLASSEXA wc{};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = &TUtilityWindow::WindowProc;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.lpszClassName = className.c_str();
            if (!RegisterClassExA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
                throw Exception("Cannot register the window class " + className);
            registered.insert(className);
        }
    }
    m_handler = std::move(handler);
    m_window = CreateWindowExA(0, className.c_str(), text.c_str(), WS_POPUP, 0, 0, 0, 0,
                               messageOnly ? HWND_MESSAGE : nullptr, nullptr, GetModuleHandleA(nullptr), this);
    if (!m_window) throw Exception("Cannot create the window " + className);
}

void TUtilityWindow::Destroy() {
    if (!m_window) return;
    HWND window = m_window;
    m_window = nullptr;
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
}

LRESULT CALLBACK TUtilityWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<TUtilityWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TUtilityWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!self || !self->m_handler) return DefWindowProcA(window, message, wParam, lParam);
    LRESULT result = 0;
    try {
        if (self->m_handler(message, wParam, lParam, result)) return result;
    } catch (...) {
        Application->HandleException(std::current_exception());
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
