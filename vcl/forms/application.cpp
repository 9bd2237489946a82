/*
 * Runs the message loop and brings work to the main thread through private messages of a hidden
 * window, which WindowMessage carries out. The loop goes on until m_terminated is set, by
 * Terminate or by either method that fetches messages. Forms are listed in m_forms, which decides
 * whether a posted release still has a form to delete.
 */
#include "application.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>

#include "message_box.h"
#include "probe.h"
#include "synchronize.h"
#include "sysutils.h"

// Built during static initialisation; the thread that does this is the one recorded as the main
// thread.
TApplication* const Application = new TApplication();

namespace {

// Cuts at the last dot only: "my.tool.exe" gives "my.tool", and a name without a dot stays whole.
std::string DefaultTitle() {
    std::string name = ExtractFileName(ApplicationExeName());
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// An exception_ptr can't be inspected directly, so it is rethrown and caught here. The second
// handler covers thrown types that don't derive from std::exception.
std::string ErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "An unknown error occurred";
    }
}

}  // namespace

TApplication::TApplication() : TComponent(nullptr), m_mainThreadId(GetCurrentThreadId()), m_title(DefaultTitle()) {
    SetName("Application");
}

void TApplication::Initialize() {
    if (!IsMainThread()) throw Exception("The application is initialised on the main thread only");
    InitCommonControls();
    // On the first call the window may exist by now, because InitCommonControls calls back into
    // Initialize.
    if (m_window.Handle()) return;
    m_window.Create("TApplication", m_title, false,
                    [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
                        result = WindowMessage(message, wParam, lParam);
                        return message >= WM_APP || message == WM_COPYDATA;
                    });
}

void TApplication::InitCommonControls() {
    if (m_commonControls) return;
    INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&init);
    // Must be set before Initialize, which calls this method again; otherwise the two would call
    // each other without end.
    m_commonControls = true;
    Initialize();
}

LRESULT TApplication::WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_VCL_SYNCHRONIZE: RunHandedOverCall(lParam); return 0;
        case WM_VCL_RELEASE: {
            auto* form = reinterpret_cast<TForm*>(lParam);
            // The pointer is only compared until it is found in the list, so a form already taken
            // out by RemoveForm is not touched.
            if (std::find(m_forms.begin(), m_forms.end(), form) != m_forms.end()) delete form;
            return 0;
        }
        case WM_VCL_SHOWERROR: {
            // Takes over the string that HandleException allocated and frees it even if showing
            // the box throws.
            std::unique_ptr<std::string> text(reinterpret_cast<std::string*>(lParam));
            ShowException(*text);
            return 0;
        }
        case WM_VCL_WAKE:
            // Allows the next WakeMainLoop to post again.
            m_wakePosted = false;
            return 0;
        case WM_COPYDATA:
            return AnswerProbe(reinterpret_cast<HWND>(wParam), *reinterpret_cast<COPYDATASTRUCT*>(lParam),
                               m_window.Handle());
        default: return 0;
    }
}

void TApplication::WakeMainLoop() {
    if (m_wakePosted || !m_window.Handle()) return;
    // Stays false when posting fails, so that the next call tries again.
    m_wakePosted = PostMessageA(m_window.Handle(), WM_VCL_WAKE, 0, 0) != 0;
}

void TApplication::SetTitle(const std::string& title) {
    m_title = title;
    if (m_window.Handle()) SetWindowTextA(m_window.Handle(), title.c_str());
}

void TApplication::Run() {
    if (!m_mainForm) return;
    // After an early Terminate the form is not shown and the loop below never starts.
    if (m_showMainForm && !m_terminated) m_mainForm->Show();
    while (!m_terminated) HandleMessage();
}

void TApplication::Terminate() {
    if (m_terminated) return;
    m_terminated = true;
    // The flag alone would not wake a loop waiting in GetMessage; WM_QUIT does.
    PostQuitMessage(0);
}

void TApplication::Dispatch(MSG& message) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

void TApplication::ProcessMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        // PeekMessage has already removed WM_QUIT from the queue, so the flag has to carry the
        // request on to the outer loops.
        if (message.message == WM_QUIT) {
            m_terminated = true;
            return;
        }
        Dispatch(message);
    }
}

void TApplication::HandleMessage() {
    MSG message;
    BOOL got = GetMessageA(&message, nullptr, 0, 0);
    // 0 means WM_QUIT and -1 an error; in neither case is there a message to dispatch.
    if (got == 0 || got == -1) {
        m_terminated = true;
        return;
    }
    Dispatch(message);
}

void TApplication::Minimize() {
    if (m_mainForm && m_mainForm->HandleAllocated()) ShowWindow(m_mainForm->Handle(), SW_MINIMIZE);
}

void TApplication::HandleException(std::exception_ptr error) {
    std::string text = ErrorText(error);
    if (IsMainThread()) {
        ShowException(text);
        return;
    }
    // The main thread owns the copy once the post succeeds. If there is no window or the post
    // fails, it is deleted here and no box appears.
    auto* copy = new std::string(text);
    if (!m_window.Handle() || !PostMessageA(m_window.Handle(), WM_VCL_SHOWERROR, 0, reinterpret_cast<LPARAM>(copy)))
        delete copy;
}

void TApplication::ShowException(const std::string& message) {
    ShowMessageBox(GetActiveWindow(), message, m_title, MB_OK | MB_ICONERROR);
}

TForm* TApplication::FindForm(const std::string& name) const {
    for (TForm* form : m_forms)
        if (SameText(form->Name(), name)) return form;
    return nullptr;
}

void TApplication::AddForm(TForm* form) { m_forms.push_back(form); }

void TApplication::RemoveForm(TForm* form) {
    m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), form), m_forms.end());
    // Keeps Run, Minimize and the probe from following a pointer to a form that is gone.
    if (m_mainForm == form) m_mainForm = nullptr;
}

void TApplication::ReleaseLater(TForm* form) {
    // Posted, so the deletion waits until the message is handled and the calling code can finish
    // first.
    if (m_window.Handle()) PostMessageA(m_window.Handle(), WM_VCL_RELEASE, 0, reinterpret_cast<LPARAM>(form));
}

bool TApplication::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "Title") {
        value = m_title;
    } else if (query.name == "Terminated") {
        value = m_terminated ? "True" : "False";
    } else if (query.name == "MainForm") {
        value = m_mainForm ? m_mainForm->Name() : "";
    } else if (query.name == "Forms") {
        // Puts the line break before each name but the first, which relies on `value` being empty
        // on entry.
        for (TForm* form : m_forms) value += (value.empty() ? "" : "\n") + form->Name();
    } else if (query.name == "BoxTimeout") {
        value = IntToStr(static_cast<long long>(m_boxTimeout));
    } else if (query.name == "CurrentFolder") {
        char folder[MAX_PATH] = "";
        DWORD n = GetCurrentDirectoryA(sizeof folder, folder);
        // When the buffer is too small the call returns the size it needs, so a result of sizeof
        // folder or more means that no path was stored.
        value = n > 0 && n < sizeof folder ? folder : "";
    } else {
        return TComponent::ProbeProperty(query, value);
    }
    return true;
}

void ShowMessage(const std::string& text) { ShowMessageBox(GetActiveWindow(), text, Application->Title(), MB_OK); }

int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type) {
    return MessageBoxTimed(owner, text, caption, type, Application->BoxTimeout());
}
