// Stand-in for the support CD's autorun program: a window of class
// "TKoAutorunForm" owned by the program's application window, the window that
// the installer minimises (CloseWindow) when it shows its own. Closing either
// window ends the program, and so does a time-out:
//
//   Autorun.exe [seconds]
//   Autorun.ini beside it:  [Autorun]  Timeout=seconds
//
// The command line wins over the INI file; no time-out, or 0, keeps the windows
// until they are closed. The program ends with exit code 0.
#include <windows.h>

#include <cstdlib>

#include "standin_support.h"

namespace {

const char* const kFormClass = "TKoAutorunForm";
const char* const kApplicationClass = "TKoAutorunApplication";
const UINT_PTR kTimeoutTimer = 1;

HWND application = nullptr;

LRESULT CALLBACK ApplicationProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, w, l);
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_CLOSE:
    case WM_TIMER:
        // The owner takes its owned form with it.
        DestroyWindow(application);
        return 0;
    default:
        return DefWindowProcA(window, message, w, l);
    }
}

int TimeoutSeconds(int argc, char** argv) {
    if (argc > 1) return std::atoi(argv[1]);
    return static_cast<int>(GetPrivateProfileIntA("Autorun", "Timeout", 0, standin::ScriptPath(nullptr).c_str()));
}

bool Register(const char* name, WNDPROC proc, HINSTANCE instance) {
    WNDCLASSA cls{};
    cls.lpfnWndProc = proc;
    cls.hInstance = instance;
    cls.hCursor = LoadCursor(nullptr, IDC_ARROW);
    cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    cls.lpszClassName = name;
    return RegisterClassA(&cls) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!Register(kApplicationClass, ApplicationProc, instance) || !Register(kFormClass, FormProc, instance))
        return 1;
    // The application window stands for the program on the taskbar, as a
    // class library's hidden main window does: visible, but without a size.
    application = CreateWindowExA(0, kApplicationClass, "Support CD", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                  GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                                  nullptr, instance, nullptr);
    HWND form = CreateWindowExA(0, kFormClass, "Support CD", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT,
                                CW_USEDEFAULT, 360, 240, application, nullptr, instance, nullptr);
    if (!application || !form) return 1;
    ShowWindow(application, SW_SHOWNOACTIVATE);
    ShowWindow(form, SW_SHOW);
    if (const int seconds = TimeoutSeconds(argc, argv); seconds > 0)
        SetTimer(form, kTimeoutTimer, static_cast<UINT>(seconds) * 1000, nullptr);

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
