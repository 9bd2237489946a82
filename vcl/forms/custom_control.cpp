#include "custom_control.h"

#include <windowsx.h>

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {}

TControl* TCustomControl::HitTest(POINT point) const {
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        TControl* c = *it;
        if (dynamic_cast<TGraphicControl*>(c) && c->Visible() && c->Enabled()) {
            RECT r = c->BoundsRect();
            if (PtInRect(&r, point)) return c;
        }
    }
    return nullptr;
}

void TCustomControl::SetHot(TControl* control) {
    if (control == m_hot) return;
    if (m_hot) m_hot->SetMouseInControl(false);
    m_hot = control;
    if (m_hot) m_hot->SetMouseInControl(true);
}

void TCustomControl::RemoveControl(TControl* control) {
    if (m_hot == control) m_hot = nullptr;
    if (m_captured == control) m_captured = nullptr;
    if (m_pressed == control) m_pressed = nullptr;
    if (m_eventTarget == control) m_eventTarget = nullptr;
    TWinControl::RemoveControl(control);
}

void TCustomControl::ChildVisibilityChanged(TControl* control) {
    if (!control->Visible() && m_hot == control) SetHot(nullptr);
    TWinControl::ChildVisibilityChanged(control);
}

void TCustomControl::EnabledChanged() {
    if (!Enabled()) {
        SetHot(nullptr);
        m_pressed = nullptr;
    }
    TWinControl::EnabledChanged();
}

bool TCustomControl::RouteMouse(UINT message, WPARAM wParam, LPARAM lParam) {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    TShiftState shift = TShiftState::FromMouseKeys(wParam);
    TMouseButton button = mbLeft;
    // The point in the target's own coordinates.
    auto local = [&](TControl* target) {
        return target == this ? point : POINT{point.x - target->Left(), point.y - target->Top()};
    };
    switch (message) {
        case WM_MOUSEMOVE: {
            if (!m_tracking) {
                TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
                m_tracking = TrackMouseEvent(&track) != 0;
            }
            TControl* over = HitTest(point);
            SetHot(over);
            TControl* target = Target(m_captured ? m_captured : over);
            target->MouseMove(shift, local(target).x, local(target).y);
            return true;
        }
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDOWN: {
            button = message == WM_LBUTTONDOWN ? mbLeft : message == WM_RBUTTONDOWN ? mbRight : mbMiddle;
            TControl* target = Target(m_captured ? m_captured : HitTest(point));
            SetHot(target == this ? nullptr : target);
            if (!m_captured) {
                m_captured = target;
                SetCapture(Handle());
            }
            if (button == mbLeft) m_pressed = target;
            target->MouseDown(button, shift, local(target).x, local(target).y);
            return true;
        }
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
        case WM_LBUTTONUP: {
            button = message == WM_LBUTTONUP ? mbLeft : message == WM_RBUTTONUP ? mbRight : mbMiddle;
            TControl* target = Target(m_captured ? m_captured : HitTest(point));
            RECT area = target == this ? RECT{0, 0, ClientWidth(), ClientHeight()} : target->BoundsRect();
            bool click = button == mbLeft && m_pressed == target && PtInRect(&area, point);
            if (button == mbLeft) m_pressed = nullptr;
            if ((wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
                m_captured = nullptr;
                if (GetCapture() == Handle()) ReleaseCapture();
            }
            POINT at = local(target);
            m_eventTarget = target;
            if (click) target->Click();
            if (m_eventTarget) target->MouseUp(button, shift, at.x, at.y);
            m_eventTarget = nullptr;
            return true;
        }
        default: return false;
    }
}

void TCustomControl::PaintBackground(HDC dc, const RECT& area) { FillRect(dc, &area, ColorBrush()); }

void TCustomControl::Paint() {
    TPaintDC paint(Handle());
    RECT area = paint.Area();
    int width = area.right - area.left;
    int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return;
    TMemoryDC memory(paint.Get());
    TBitmapHandle buffer(CreateCompatibleBitmap(paint.Get(), width, height));
    if (!memory || !buffer) return;
    TSelectObject selected(memory.Get(), buffer.Get());
    // The buffer shows the client area from area's top left on.
    SetWindowOrgEx(memory.Get(), area.left, area.top, nullptr);
    PaintBackground(memory.Get(), area);
    for (TControl* c : m_controls) {
        auto* graphic = dynamic_cast<TGraphicControl*>(c);
        if (!graphic || !graphic->Visible()) continue;
        RECT bounds = graphic->BoundsRect();
        RECT overlap;
        if (!IntersectRect(&overlap, &bounds, &area)) continue;
        TSavedDC saved(memory.Get());
        IntersectClipRect(memory.Get(), bounds.left, bounds.top, bounds.right, bounds.bottom);
        SetWindowOrgEx(memory.Get(), area.left - bounds.left, area.top - bounds.top, nullptr);
        TCanvas canvas(memory.Get());
        canvas.Font().Assign(graphic->Font());
        graphic->Paint(canvas);
    }
    BitBlt(paint.Get(), area.left, area.top, width, height, memory.Get(), area.left, area.top, SRCCOPY);
}

LRESULT TCustomControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: Paint(); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            if (RouteMouse(message, wParam, lParam)) return 0;
            break;
        case WM_MOUSELEAVE:
            m_tracking = false;
            SetHot(nullptr);
            return 0;
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(lParam) != Handle()) {
                m_captured = nullptr;
                m_pressed = nullptr;
            }
            break;
        case WM_SETCURSOR:
            if (reinterpret_cast<HWND>(wParam) == Handle() && LOWORD(lParam) == HTCLIENT) {
                POINT point;
                GetCursorPos(&point);
                ScreenToClient(Handle(), &point);
                TControl* over = m_captured ? m_captured : HitTest(point);
                if (over && over != this) {
                    if (HCURSOR cursor = CursorHandle(over->Cursor())) {
                        ::SetCursor(cursor);
                        return TRUE;
                    }
                }
            }
            break;
        default: break;
    }
    return TWinControl::WndProc(message, wParam, lParam);
}
