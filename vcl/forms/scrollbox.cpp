#include "scrollbox.h"

#include <algorithm>

#include "form_loader.h"
#include "layout.h"

namespace {
constexpr int kLineStep = 8;
}

TScrollBox::TScrollBox(TComponent* owner) : TCustomControl(owner) { SetBounds(0, 0, 185, 41); }

void TScrollBox::CreateParams(TCreateParams& params) {
    params.className = "TScrollBox";
    params.style = WS_CLIPCHILDREN;
    if (m_border == bsSingle) params.exStyle |= WS_EX_CLIENTEDGE;
}

void TScrollBox::SetBorderStyle(TBorderStyle border) {
    m_border = border;
    if (!HandleAllocated()) return;
    LONG ex = GetWindowLongA(Handle(), GWL_EXSTYLE);
    SetWindowLongA(Handle(), GWL_EXSTYLE, border == bsSingle ? ex | WS_EX_CLIENTEDGE : ex & ~WS_EX_CLIENTEDGE);
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

int TScrollBox::ContentHeight() const {
    int bottom = 0;
    for (TControl* c : m_controls)
        if (c->Visible()) bottom = std::max(bottom, c->Top() + c->Height() + m_position);
    return bottom;
}

void TScrollBox::UpdateScrollBar() {
    if (!HandleAllocated() || m_updating) return;
    m_updating = true;
    int content = ContentHeight();
    int page = ClientHeight();
    bool needed = content > page;
    if (!needed && m_position != 0) ScrollTo(0);
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0};
    info.nMax = needed ? content - 1 : 0;
    info.nPage = needed ? static_cast<UINT>(page) : 0;
    info.nPos = m_position;
    if (needed != m_barShown) {
        m_barShown = needed;
        ShowScrollBar(Handle(), SB_VERT, needed);
    }
    if (needed) SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
    m_updating = false;
}

void TScrollBox::ScrollTo(int position) {
    int most = std::max(ContentHeight() - ClientHeight(), 0);
    position = std::max(0, std::min(position, most));
    int delta = position - m_position;
    if (delta == 0) return;
    m_position = position;
    bool updating = m_updating;
    m_updating = true;
    for (TControl* c : m_controls) c->SetBounds(c->Left(), c->Top() - delta, c->Width(), c->Height());
    m_updating = updating;
    if (HandleAllocated()) SetScrollPos(Handle(), SB_VERT, m_position, TRUE);
}

void TScrollBox::ChildBoundsChanged(TControl* control) {
    TCustomControl::ChildBoundsChanged(control);
    UpdateScrollBar();
}

void TScrollBox::ChildVisibilityChanged(TControl* control) {
    TCustomControl::ChildVisibilityChanged(control);
    UpdateScrollBar();
}

void TScrollBox::BoundsChanged(const RECT& oldBounds) {
    TCustomControl::BoundsChanged(oldBounds);
    UpdateScrollBar();
}

LRESULT TScrollBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VSCROLL) {
        SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(Handle(), SB_VERT, &info);
        int position = m_position;
        switch (LOWORD(wParam)) {
            case SB_LINEUP: position -= kLineStep; break;
            case SB_LINEDOWN: position += kLineStep; break;
            case SB_PAGEUP: position -= ClientHeight(); break;
            case SB_PAGEDOWN: position += ClientHeight(); break;
            case SB_THUMBTRACK:
            case SB_THUMBPOSITION: position = info.nTrackPos; break;
            case SB_TOP: position = 0; break;
            case SB_BOTTOM: position = ContentHeight(); break;
            default: break;
        }
        ScrollTo(position);
        return 0;
    }
    if (message == WM_MOUSEWHEEL) {
        ScrollTo(m_position - GET_WHEEL_DELTA_WPARAM(wParam) * kLineStep * 3 / WHEEL_DELTA);
        return 0;
    }
    return TCustomControl::WndProc(message, wParam, lParam);
}

bool TScrollBox::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "BorderStyle") {
        SetBorderStyle(DesignEnum<TBorderStyle>(value, name, {{"bsNone", bsNone}, {"bsSingle", bsSingle}}));
    } else if (name == "HorzScrollBar.Visible") {
        if (value.AsBool(name)) throw EFormLayoutError("a scroll box shows no horizontal scroll bar");
    } else {
        return TCustomControl::SetDesignProperty(name, value, context);
    }
    return true;
}

bool TScrollBox::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "VertScrollBarVisible") {
        value = m_barShown ? "True" : "False";
    } else if (query.name == "ScrollPosition") {
        value = IntToStr(m_position);
    } else {
        return TCustomControl::ProbeProperty(query, value);
    }
    return true;
}
