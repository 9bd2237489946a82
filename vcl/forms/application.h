// The application object: the program's title, its forms and main form, the
// message loop, and the one place that shows an error of the class library
// that escapes a callback (a window procedure, a timer, a thread, a handed
// over call's caller aside): a message box with the error's text, after
// which the loop goes on.
//
// It owns a hidden top-level window of class "TApplication" (its text is
// the title) that carries the calls that workers hand to the main thread
// (synchronize.h) and answers the probe (probe.h). Application exists from
// the program's start to its end and is never destroyed, so that a worker
// still running at the end never meets a destroyed object.
#pragma once

#include <windows.h>

#include <atomic>
#include <exception>
#include <string>
#include <vector>

#include "component.h"
#include "form.h"
#include "utility_window.h"

class TApplication : public TComponent {
public:
    TApplication();
    const char* ClassName() const override { return "TApplication"; }

    // Makes the application window and initialises the common controls;
    // done by the first form or control too. Main thread only.
    void Initialize();
    void InitCommonControls();

    // Default: the program's file name without its extension.
    const std::string& Title() const { return m_title; }
    void SetTitle(const std::string& title);
    // Run() shows the main form unless this is cleared.
    bool ShowMainForm() const { return m_showMainForm; }
    void SetShowMainForm(bool show) { m_showMainForm = show; }
    // The first form made with CreateForm; closing it terminates the program.
    TForm* MainForm() const { return m_mainForm; }

    // Makes a form owned by the application. `reference` points at the form
    // before its constructor runs (code run by the constructor may use it).
    // After the constructor, the first form made so becomes the main form,
    // and OnCreate fires (an exception there goes to the error box). An
    // exception of the constructor leaves `reference` null and goes on to
    // the caller.
    template <class T>
    void CreateForm(T*& reference);

    // Shows the main form (unless ShowMainForm is cleared) and handles
    // messages until the application terminates; returns at once when there
    // is no main form.
    void Run();
    // Ends Run() and every modal loop. May be called before Run().
    void Terminate();
    bool Terminated() const { return m_terminated; }
    // Handles every message waiting, then returns.
    void ProcessMessages();
    // Waits for one message and handles it (a WM_QUIT terminates).
    void HandleMessage();
    void Minimize();

    // Shows the error that `error` holds in the error box (main thread),
    // or has the main thread show it soon (any other thread, without waiting).
    void HandleException(std::exception_ptr error);
    // The error box itself: the text, the title as caption, the error icon.
    void ShowException(const std::string& message);

    // How long a box of the program waits for an answer, in milliseconds:
    // 0 (the default) for as long as it takes; otherwise it closes by itself
    // after that span, as when nobody is there to answer. The class library's
    // boxes (the error box, ShowMessage, ShowMessageBox) keep to it; a
    // program's own dialogs should too. Read from any thread.
    DWORD BoxTimeout() const { return m_boxTimeout; }
    void SetBoxTimeout(DWORD milliseconds) { m_boxTimeout = milliseconds; }

    HWND Handle() const { return m_window.Handle(); }
    // A loop waiting in GetMessage goes on waiting after a sent message;
    // this posts one message (once until it is handled) that wakes it, so
    // that it sees what the sent message changed (a modal result, a
    // terminate request). Main thread only.
    void WakeMainLoop();
    bool IsMainThread() const { return GetCurrentThreadId() == m_mainThreadId; }

    // The forms that exist, in the order they were made.
    int FormCount() const { return static_cast<int>(m_forms.size()); }
    TForm* Forms(int index) const { return m_forms.at(static_cast<size_t>(index)); }
    TForm* FindForm(const std::string& name) const;

    // Used by TForm.
    void AddForm(TForm* form);
    void RemoveForm(TForm* form);
    void ReleaseLater(TForm* form);
    void SetMainForm(TForm* form) { m_mainForm = form; }

    // Probe: Title, Terminated, MainForm, Forms (one a line), CurrentFolder
    // (the process's, which the system's file dialogs may move), BoxTimeout.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

private:
    LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Dispatch(MSG& message);

    DWORD m_mainThreadId;
    std::string m_title;
    bool m_showMainForm = true;
    bool m_terminated = false;
    bool m_commonControls = false;
    bool m_wakePosted = false;
    std::atomic<DWORD> m_boxTimeout{0};
    TForm* m_mainForm = nullptr;
    std::vector<TForm*> m_forms;
    TUtilityWindow m_window;
};

extern TApplication* const Application;

// The class library's plain message box: the text, an OK button, the
// application's title as caption, owned by the active window.
void ShowMessage(const std::string& text);
// A system message box (MessageBoxA, on the calling thread) that closes by
// itself once the application's BoxTimeout has passed, giving mbTimedOut
// (message_box.h).
int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type);

// Private messages of the application window.
constexpr UINT WM_VCL_SYNCHRONIZE = WM_APP + 0x3A0;  // lParam: the call
constexpr UINT WM_VCL_RELEASE = WM_APP + 0x3A1;      // lParam: the form
constexpr UINT WM_VCL_SHOWERROR = WM_APP + 0x3A2;    // lParam: a new std::string
constexpr UINT WM_VCL_WAKE = WM_APP + 0x3A3;

template <class T>
void TApplication::CreateForm(T*& reference) {
    void* storage = ::operator new(sizeof(T));
    reference = static_cast<T*>(storage);
    try {
        new (storage) T(this);
    } catch (...) {
        reference = nullptr;
        ::operator delete(storage);
        throw;
    }
    if (!m_mainForm) m_mainForm = reference;
    reference->DoCreate();
}
