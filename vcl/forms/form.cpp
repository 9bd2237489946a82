#include "form.h"

#include <vector>

#include "application.h"

namespace {

// The other windows of this thread that a modal form disables, enabled again
// when it goes.
class TDisabledWindows {
public:
    explicit TDisabledWindows(HWND modal) : m_modal(modal) {
        EnumThreadWindows(GetCurrentThreadId(), &TDisabledWindows::Visit, reinterpret_cast<LPARAM>(this));
    }
    ~TDisabledWindows() {
        for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it) EnableWindow(*it, TRUE);
    }
    TDisabledWindows(const TDisabledWindows&) = delete;
    TDisabledWindows& operator=(const TDisabledWindows&) = delete;

private:
    static BOOL CALLBACK Visit(HWND window, LPARAM self) {
        auto* list = reinterpret_cast<TDisabledWindows*>(self);
        if (window != list->m_modal && IsWindowVisible(window) && IsWindowEnabled(window) &&
            !(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) && GetWindow(window, GW_OWNER) != list->m_modal) {
            EnableWindow(window, FALSE);
            list->m_windows.push_back(window);
        }
        return TRUE;
    }

    HWND m_modal;
    std::vector<HWND> m_windows;
};

template <typename T>
class TRestore {
public:
    TRestore(T& variable, T value) : m_variable(variable), m_old(variable) { m_variable = value; }
    ~TRestore() { m_variable = m_old; }
    TRestore(const TRestore&) = delete;
    TRestore& operator=(const TRestore&) = delete;

private:
    T& m_variable;
    T m_old;
};

}  // namespace

TForm::TForm(TComponent* owner) : TCustomControl(owner), m_hints(*this) {
    TControl::SetVisible(false);
    Application->AddForm(this);
}

TForm::~TForm() {
    Application->RemoveForm(this);
    if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
}

DWORD TForm::StyleBits() const {
    DWORD style = WS_CLIPCHILDREN;
    switch (m_borderStyle) {
        case bsNone: style |= WS_POPUP; break;
        case bsSingle: style |= WS_CAPTION | WS_BORDER; break;
        case bsSizeable: style |= WS_CAPTION | WS_THICKFRAME; break;
        case bsDialog: style |= WS_CAPTION | DS_MODALFRAME; break;
    }
    if (m_borderStyle != bsNone) {
        if (m_borderIcons & biSystemMenu) style |= WS_SYSMENU;
        if (m_borderStyle != bsDialog) {
            if (m_borderIcons & biMinimize) style |= WS_MINIMIZEBOX;
            if (m_borderIcons & biMaximize) style |= WS_MAXIMIZEBOX;
        }
    }
    return style;
}

DWORD TForm::ExStyleBits() const {
    DWORD ex = 0;
    if (m_borderStyle == bsDialog) ex |= WS_EX_DLGMODALFRAME;
    if (m_formStyle == fsStayOnTop) ex |= WS_EX_TOPMOST;
    return ex;
}

void TForm::CreateParams(TCreateParams& params) {
    params.className = m_className;
    params.caption = Caption();
    params.style = StyleBits();
    params.exStyle = ExStyleBits();
    int width = Width();
    int height = Height();
    if (m_clientWidth >= 0 || m_clientHeight >= 0) {
        RECT r{0, 0, m_clientWidth >= 0 ? m_clientWidth : 0, m_clientHeight >= 0 ? m_clientHeight : 0};
        AdjustWindowRectEx(&r, params.style, FALSE, params.exStyle);
        if (m_clientWidth >= 0) width = r.right - r.left;
        if (m_clientHeight >= 0) height = r.bottom - r.top;
    }
    SetBounds(Left(), Top(), width, height);
    if (m_position != poDesigned) PlaceAtCentre();
}

void TForm::PlaceAtCentre() {
    int left = (GetSystemMetrics(SM_CXSCREEN) - Width()) / 2;
    int top = (GetSystemMetrics(SM_CYSCREEN) - Height()) / 2;
    SetBounds(left, top, Width(), Height());
}

void TForm::RegisterHints(TWinControl* parent) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        m_hints.Update(c);
        if (auto* windowed = dynamic_cast<TWinControl*>(c)) RegisterHints(windowed);
    }
}

void TForm::HandleCreated() {
    m_clientWidth = m_clientHeight = -1;
    RegisterHints(this);
}

int TForm::ClientWidth() const {
    if (HandleAllocated()) {
        RECT r;
        GetClientRect(Handle(), &r);
        return r.right;
    }
    if (m_clientWidth >= 0) return m_clientWidth;
    RECT r{0, 0, 0, 0};
    AdjustWindowRectEx(&r, StyleBits(), FALSE, ExStyleBits());
    return Width() - (r.right - r.left);
}

int TForm::ClientHeight() const {
    if (HandleAllocated()) {
        RECT r;
        GetClientRect(Handle(), &r);
        return r.bottom;
    }
    if (m_clientHeight >= 0) return m_clientHeight;
    RECT r{0, 0, 0, 0};
    AdjustWindowRectEx(&r, StyleBits(), FALSE, ExStyleBits());
    return Height() - (r.bottom - r.top);
}

void TForm::SetClientWidth(int width) {
    if (!HandleAllocated()) {
        m_clientWidth = width;
        return;
    }
    SetWidth(Width() + width - ClientWidth());
}

void TForm::SetClientHeight(int height) {
    if (!HandleAllocated()) {
        m_clientHeight = height;
        return;
    }
    SetHeight(Height() + height - ClientHeight());
}

void TForm::SetBorderStyle(TBorderStyle style) {
    m_borderStyle = style;
    ChangeStyle(StyleBits(), WS_POPUP | WS_CAPTION | WS_BORDER | WS_THICKFRAME | DS_MODALFRAME | WS_SYSMENU |
                                 WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
}

void TForm::SetBorderIcons(unsigned icons) {
    m_borderIcons = icons;
    ChangeStyle(StyleBits(), WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
}

void TForm::SetFormStyle(TFormStyle style) {
    m_formStyle = style;
    if (HandleAllocated())
        SetWindowPos(Handle(), style == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

TWindowState TForm::WindowState() const {
    if (HandleAllocated() && IsWindowVisible(Handle())) {
        if (IsIconic(Handle())) return wsMinimized;
        if (IsZoomed(Handle())) return wsMaximized;
        return wsNormal;
    }
    return m_windowState;
}

void TForm::SetWindowState(TWindowState state) {
    m_windowState = state;
    if (HandleAllocated() && IsWindowVisible(Handle()))
        ShowWindow(Handle(), state == wsMaximized ? SW_MAXIMIZE : state == wsMinimized ? SW_MINIMIZE : SW_RESTORE);
}

void TForm::SetVisible(bool visible) {
    if (visible == Visible()) return;
    if (visible) {
        HandleNeeded();
        if (m_position != poDesigned && m_windowState == wsNormal) PlaceAtCentre();
        if (OnShow && !m_loading) OnShow(this);
    }
    TCustomControl::SetVisible(visible);
}

void TForm::VisibleChanged() {
    if (!HandleAllocated()) return;
    if (!Visible()) {
        ShowWindow(Handle(), SW_HIDE);
        return;
    }
    int show = m_windowState == wsMaximized ? SW_SHOWMAXIMIZED : m_windowState == wsMinimized ? SW_SHOWMINIMIZED : SW_SHOW;
    ShowWindow(Handle(), show);
}

TModalResult TForm::ShowModal() {
    if (Visible() || m_modal) throw Exception("Cannot make a visible window modal");
    HandleNeeded();
    if (GetCapture()) ReleaseCapture();
    TRestore<bool> modal(m_modal, true);
    m_modalResult = mrNone;
    {
        TDisabledWindows disabled(Handle());
        Show();
        SetForegroundWindow(Handle());
        for (;;) {
            if (Application->Terminated() && m_modalResult == mrNone) m_modalResult = mrCancel;
            if (m_modalResult != mrNone) {
                TCloseAction action = caHide;
                if (OnClose) OnClose(this, action);
                if (action != caNone || Application->Terminated()) break;
                m_modalResult = mrNone;
            }
            Application->HandleMessage();
        }
    }
    Hide();
    return m_modalResult;
}

void TForm::Close() {
    if (m_modal) {
        if (m_modalResult == mrNone) m_modalResult = mrCancel;
        return;
    }
    TCloseAction action = caHide;
    if (OnClose) OnClose(this, action);
    if (action == caNone) return;
    if (Application->MainForm() == this) {
        Hide();
        Application->Terminate();
    } else if (action == caHide) {
        Hide();
    } else if (action == caMinimize) {
        SetWindowState(wsMinimized);
    } else {
        Release();
    }
}

void TForm::Release() {
    Hide();
    Application->ReleaseLater(this);
}

void TForm::DoCreate() {
    if (!OnCreate) return;
    try {
        OnCreate(this);
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
}

void TForm::BeginLoading(const std::string& className) {
    m_className = className;
    m_loading = true;
}

void TForm::EndLoading() { m_loading = false; }

LRESULT TForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            Close();
            return 0;
        case WM_GETMINMAXINFO: {
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            const TSizeConstraints& c = Constraints();
            if (c.MinWidth > 0) info->ptMinTrackSize.x = c.MinWidth;
            if (c.MinHeight > 0) info->ptMinTrackSize.y = c.MinHeight;
            if (c.MaxWidth > 0) info->ptMaxTrackSize.x = c.MaxWidth;
            if (c.MaxHeight > 0) info->ptMaxTrackSize.y = c.MaxHeight;
            return 0;
        }
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) {
                // The new size first, so that OnResize reads it.
                RECT r;
                GetWindowRect(Handle(), &r);
                UpdateBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
                if (OnResize && !m_loading) OnResize(this);
            }
            return 0;
        default:
            break;
    }
    return TCustomControl::WndProc(message, wParam, lParam);
}

bool TForm::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "ClientWidth") {
        SetClientWidth(value.AsInt(name));
    } else if (name == "ClientHeight") {
        SetClientHeight(value.AsInt(name));
    } else if (name == "BorderStyle") {
        SetBorderStyle(DesignEnum<TBorderStyle>(
            value, name, {{"bsNone", bsNone}, {"bsSingle", bsSingle}, {"bsSizeable", bsSizeable}, {"bsDialog", bsDialog}}));
    } else if (name == "BorderIcons") {
        SetBorderIcons(DesignSet<TBorderIcon>(
            value, name, {{"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize}, {"biMaximize", biMaximize}}));
    } else if (name == "FormStyle") {
        SetFormStyle(DesignEnum<TFormStyle>(value, name, {{"fsNormal", fsNormal}, {"fsStayOnTop", fsStayOnTop}}));
    } else if (name == "Position") {
        SetPosition(DesignEnum<TPosition>(
            value, name,
            {{"poDesigned", poDesigned}, {"poScreenCenter", poScreenCenter}, {"poDesktopCenter", poDesktopCenter}}));
    } else if (name == "WindowState") {
        SetWindowState(DesignEnum<TWindowState>(
            value, name, {{"wsNormal", wsNormal}, {"wsMinimized", wsMinimized}, {"wsMaximized", wsMaximized}}));
    } else if (name == "OnCreate") {
        context.BindEvent(name, value, OnCreate);
    } else if (name == "OnShow") {
        context.BindEvent(name, value, OnShow);
    } else if (name == "OnClose") {
        context.BindEvent(name, value, OnClose);
    } else if (name == "OnResize") {
        context.BindEvent(name, value, OnResize);
    } else {
        return TCustomControl::SetDesignProperty(name, value, context);
    }
    return true;
}

void TForm::InsertDesignChild(TComponent* child) {
    if (!dynamic_cast<TControl*>(child)) return;  // owned by the form already
    TCustomControl::InsertDesignChild(child);
}

bool TForm::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    const std::string& n = query.name;
    if (n == "ClientWidth") {
        value = IntToStr(ClientWidth());
    } else if (n == "ClientHeight") {
        value = IntToStr(ClientHeight());
    } else if (n == "ModalResult") {
        value = IntToStr(m_modalResult);
    } else if (n == "Modal") {
        value = m_modal ? "True" : "False";
    } else if (n == "WindowState") {
        TWindowState s = WindowState();
        value = s == wsMaximized ? "wsMaximized" : s == wsMinimized ? "wsMinimized" : "wsNormal";
    } else {
        return TCustomControl::ProbeProperty(query, value);
    }
    return true;
}
