#include "win_control.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "application.h"
#include "syncobjs.h"
#include "form.h"
#include "form_loader.h"
#include "layout.h"

namespace {

// Child window identifiers: unique within the process, never 0.
int NextChildId() {
    static int next = 100;
    return ++next;
}

}  // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    DestroyComponents();
    while (!m_controls.empty()) m_controls.back()->SetParent(nullptr);
    DestroyHandle();
}

TWinControl* TWinControl::FromHandle(HWND window) {
    if (!window) return nullptr;
    return reinterpret_cast<TWinControl*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

void TWinControl::RegisterOwnClass(const std::string& name) {
    static TCriticalSection lock;
    static std::set<std::string> registered;
    std::lock_guard<TCriticalSection> guard(lock);
    if (registered.count(name)) return;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &TWinControl::StaticWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = name.c_str();
    if (!RegisterClassExA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw Exception("Cannot register the window class " + name);
    registered.insert(name);
}

void TWinControl::HandleNeeded() {
    if (m_handle) return;
    if (Parent()) Parent()->HandleNeeded();
    if (!m_handle) CreateHandle();
}

void TWinControl::CreateHandle() {
    if (m_handle) return;
    Application->InitCommonControls();
    TCreateParams params;
    CreateParams(params);
    DWORD style = params.style;
    HWND parentWindow = params.owner;
    if (Parent()) {
        parentWindow = Parent()->Handle();
        style |= WS_CHILD | WS_CLIPSIBLINGS;
        if (Visible()) style |= WS_VISIBLE;
    }
    if (!Enabled()) style |= WS_DISABLED;
    if (OwnWindowClass()) RegisterOwnClass(params.className);
    HMENU id = Parent() ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextChildId())) : nullptr;
    HWND window = CreateWindowExA(params.exStyle, params.className.c_str(), params.caption.c_str(), style, Left(),
                                  Top(), Width(), Height(), parentWindow, id, GetModuleHandleA(nullptr), this);
    if (!window) throw Exception("Cannot create the window of " + Name() + " (" + params.className + ")");
    if (!m_handle) Attach(window);
    if (Parent()) SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), FALSE);
    InitHandle();
    for (TControl* child : m_controls)
        if (auto* windowed = dynamic_cast<TWinControl*>(child)) windowed->CreateHandle();
    HandleCreated();
}

void TWinControl::Attach(HWND window) {
    m_handle = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (OwnWindowClass()) {
        m_defaultProc = DefWindowProcA;
    } else {
        // Asked for before the subclassing, so that it is the system's own.
        m_defaultProcW = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
        m_defaultProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWinControl::StaticWndProc)));
    }
}

void TWinControl::Detach() {
    if (!m_handle) return;
    SetWindowLongPtrA(m_handle, GWLP_USERDATA, 0);
    if (!OwnWindowClass() && m_defaultProc)
        SetWindowLongPtrA(m_handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_defaultProc));
    m_handle = nullptr;
}

void TWinControl::DestroyHandle() {
    if (m_handle) DestroyWindow(m_handle);
    m_handle = nullptr;
}

LRESULT CALLBACK TWinControl::StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TWinControl* self = FromHandle(window);
    if (!self && message == WM_NCCREATE) {
        self = static_cast<TWinControl*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        if (self) self->Attach(window);
    }
    if (!self) return DefWindowProcA(window, message, wParam, lParam);
    LRESULT result = 0;
    try {
        result = self->WndProc(message, wParam, lParam);
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
    if (message == WM_NCDESTROY) self->Detach();
    return result;
}

LRESULT TWinControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_defaultProc) return DefWindowProcA(m_handle, message, wParam, lParam);
    return CallWindowProcA(m_defaultProc, m_handle, message, wParam, lParam);
}

LRESULT TWinControl::DefaultHandlerW(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_defaultProcW) return DefWindowProcW(m_handle, message, wParam, lParam);
    return CallWindowProcW(m_defaultProcW, m_handle, message, wParam, lParam);
}

LRESULT TWinControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (TWinControl* child = FromHandle(reinterpret_cast<HWND>(lParam)); child && child != this)
                if (child->HandleCommand(HIWORD(wParam))) return 0;
            break;
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (TWinControl* child = FromHandle(header->hwndFrom); child && child != this) {
                LRESULT result = 0;
                if (child->HandleNotify(*header, result)) return result;
            }
            break;
        }
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
            if (TWinControl* child = FromHandle(reinterpret_cast<HWND>(lParam)); child && child != this)
                if (HBRUSH brush = child->HandleCtlColor(reinterpret_cast<HDC>(wParam)))
                    return reinterpret_cast<LRESULT>(brush);
            break;
        case WM_SETCURSOR:
            if (reinterpret_cast<HWND>(wParam) == m_handle && LOWORD(lParam) == HTCLIENT) {
                if (HCURSOR cursor = CursorHandle(Cursor())) {
                    ::SetCursor(cursor);
                    return TRUE;
                }
            }
            break;
        case WM_WINDOWPOSCHANGED: {
            LRESULT result = DefaultHandler(message, wParam, lParam);
            WindowMoved(*reinterpret_cast<WINDOWPOS*>(lParam));
            return result;
        }
        case WM_CHAR: {
            char key = static_cast<char>(wParam);
            KeyPress(key);
            if (key == 0) return 0;
            return DefaultHandler(message, static_cast<WPARAM>(static_cast<unsigned char>(key)), lParam);
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
        case WM_MOUSEMOVE:
            if (Features() & fMouse) {
                // The system control acts first (a press selects its row), then
                // the event reports it.
                LRESULT result = DefaultHandler(message, wParam, lParam);
                int x = static_cast<short>(LOWORD(lParam));
                int y = static_cast<short>(HIWORD(lParam));
                TShiftState shift = TShiftState::FromMouseKeys(wParam);
                switch (message) {
                    case WM_LBUTTONDOWN: MouseDown(mbLeft, shift, x, y); break;
                    case WM_RBUTTONDOWN: MouseDown(mbRight, shift, x, y); break;
                    case WM_MBUTTONDOWN: MouseDown(mbMiddle, shift, x, y); break;
                    case WM_LBUTTONUP: MouseUp(mbLeft, shift, x, y); break;
                    case WM_RBUTTONUP: MouseUp(mbRight, shift, x, y); break;
                    case WM_MBUTTONUP: MouseUp(mbMiddle, shift, x, y); break;
                    default: MouseMove(shift, x, y); break;
                }
                return result;
            }
            break;
        default: break;
    }
    return DefaultHandler(message, wParam, lParam);
}

bool TWinControl::HandleCommand(WORD) { return false; }
bool TWinControl::HandleNotify(NMHDR&, LRESULT&) { return false; }
HBRUSH TWinControl::HandleCtlColor(HDC) { return nullptr; }

HBRUSH TWinControl::ColorBrush() const {
    if (!m_brush || m_brushColor != Color()) {
        m_brush.Reset(CreateSolidBrush(ColorToRGB(Color())));
        m_brushColor = Color();
    }
    return m_brush.Get();
}

RECT TWinControl::BoundsInParent(const WINDOWPOS& position) const {
    RECT r;
    GetWindowRect(m_handle, &r);
    if (HWND parent = GetParent(m_handle); parent && (GetWindowLongA(m_handle, GWL_STYLE) & WS_CHILD))
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    (void)position;
    return r;
}

void TWinControl::WindowMoved(const WINDOWPOS& position) {
    if ((position.flags & SWP_NOMOVE) && (position.flags & SWP_NOSIZE)) return;
    if (IsIconic(m_handle)) return;
    RECT r = BoundsInParent(position);
    UpdateBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void TWinControl::ApplyBounds(int left, int top, int width, int height) {
    if (m_handle) {
        SetWindowPos(m_handle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        UpdateBounds(left, top, width, height);
    }
}

void TWinControl::BoundsChanged(const RECT& oldBounds) {
    if (oldBounds.right - oldBounds.left != Width() || oldBounds.bottom - oldBounds.top != Height()) Realign();
}

void TWinControl::VisibleChanged() {
    if (m_handle) ShowWindow(m_handle, Visible() ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void TWinControl::EnabledChanged() {
    if (m_handle) EnableWindow(m_handle, Enabled());
}

void TWinControl::CaptionChanged() {
    if (m_handle) SetWindowTextA(m_handle, Caption().c_str());
}

void TWinControl::FontChanged() {
    if (m_handle) SendMessageA(m_handle, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), TRUE);
}

void TWinControl::ColorChanged() { Invalidate(); }

void TWinControl::ChangeStyle(DWORD add, DWORD remove) {
    if (!m_handle) return;
    LONG style = GetWindowLongA(m_handle, GWL_STYLE);
    LONG changed = static_cast<LONG>((static_cast<DWORD>(style) & ~remove) | add);
    if (changed == style) return;
    SetWindowLongA(m_handle, GWL_STYLE, changed);
    SetWindowPos(m_handle, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    InvalidateRect(m_handle, nullptr, TRUE);
}

POINT TWinControl::ClientOrigin() const {
    POINT origin{0, 0};
    if (m_handle) ClientToScreen(m_handle, &origin);
    return origin;
}

bool TWinControl::Focused() const { return m_handle && GetFocus() == m_handle; }

void TWinControl::SetFocus() {
    if (m_handle) ::SetFocus(m_handle);
}

void TWinControl::SetParent(TWinControl* parent) {
    if (parent == Parent()) return;
    TControl::SetParent(parent);
    if (!m_handle) {
        if (parent && parent->HandleAllocated()) CreateHandle();
    } else if (parent && parent->HandleAllocated()) {
        ::SetParent(m_handle, parent->Handle());
    } else {
        DestroyHandle();
    }
}

void TWinControl::Invalidate() {
    if (m_handle) InvalidateRect(m_handle, nullptr, TRUE);
}

void TWinControl::Repaint() {
    if (!m_handle) return;
    InvalidateRect(m_handle, nullptr, TRUE);
    UpdateWindow(m_handle);
}

void TWinControl::InvalidateArea(const RECT& area) {
    if (m_handle) InvalidateRect(m_handle, &area, FALSE);
}

void TWinControl::InsertControl(TControl* control) {
    m_controls.push_back(control);
    if (control->Align() != alNone) Realign();
    if (!dynamic_cast<TWinControl*>(control)) InvalidateArea(control->BoundsRect());
}

void TWinControl::RemoveControl(TControl* control) {
    auto it = std::find(m_controls.begin(), m_controls.end(), control);
    if (it == m_controls.end()) return;
    m_controls.erase(it);
    InvalidateArea(control->BoundsRect());
    if (control->Align() != alNone) Realign();
}

void TWinControl::ChildBoundsChanged(TControl* control) {
    if (control->Align() != alNone && !m_aligning) Realign();
}

void TWinControl::ChildVisibilityChanged(TControl* control) {
    if (control->Align() != alNone) Realign();
}

void TWinControl::Realign() {
    if (m_aligning) return;
    if (TForm* form = ParentForm(); form && form->Loading()) return;
    m_aligning = true;
    try {
        AlignControls();
    } catch (...) {
        m_aligning = false;
        throw;
    }
    m_aligning = false;
}

void TWinControl::AlignControls() {
    std::vector<TControl*> left;
    TControl* client = nullptr;
    for (TControl* c : m_controls) {
        if (!c->Visible()) continue;
        if (c->Align() == alLeft) left.push_back(c);
        if (c->Align() == alClient && !client) client = c;
    }
    // Left-aligned controls keep the order of their left edges (ties: the
    // order in which they were added).
    std::stable_sort(left.begin(), left.end(), [](TControl* a, TControl* b) { return a->Left() < b->Left(); });
    int x = 0;
    int height = ClientHeight();
    for (TControl* c : left) {
        c->SetBounds(x, 0, c->Width(), height);
        x += c->Width();
    }
    if (client) client->SetBounds(x, 0, std::max(ClientWidth() - x, 0), height);
}

void TWinControl::InsertDesignChild(TComponent* child) {
    auto* control = dynamic_cast<TControl*>(child);
    if (!control) {
        TComponent::InsertDesignChild(child);
        return;
    }
    control->SetParent(this);
}

void TWinControl::Loaded() { Realign(); }

bool TWinControl::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "Handle") {
        value = IntToStr(static_cast<long long>(reinterpret_cast<INT_PTR>(m_handle)));
        return true;
    }
    if (query.name == "Focused") {
        value = Focused() ? "True" : "False";
        return true;
    }
    return TControl::ProbeProperty(query, value);
}
