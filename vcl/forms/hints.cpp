#include "hints.h"

#include <string>

#include "form.h"
#include "graphic_control.h"
#include "win_control.h"

bool THints::Describe(const TControl* control, TOOLINFOA& info) const {
    info = TOOLINFOA{};
    info.cbSize = TTTOOLINFOA_V1_SIZE;
    if (auto* windowed = dynamic_cast<const TWinControl*>(control)) {
        if (!windowed->HandleAllocated() || !windowed->Parent() || !windowed->Parent()->HandleAllocated()) return false;
        info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        info.hwnd = windowed->Parent()->Handle();
        info.uId = reinterpret_cast<UINT_PTR>(windowed->Handle());
        return true;
    }
    TWinControl* parent = control->Parent();
    if (!parent || !parent->HandleAllocated()) return false;
    info.uFlags = TTF_SUBCLASS;
    info.hwnd = parent->Handle();
    info.uId = reinterpret_cast<UINT_PTR>(control);
    info.rect = control->BoundsRect();
    return true;
}

void THints::Update(TControl* control) {
    TOOLINFOA info;
    if (!Describe(control, info)) return;
    bool wanted = control->ShowHint() && !control->Hint().empty() && control->Visible();
    if (!m_tooltip && !wanted) return;
    if (!m_tooltip) {
        if (!m_form.HandleAllocated()) return;
        m_tooltip.Reset(CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_form.Handle(),
                                        nullptr, GetModuleHandleA(nullptr), nullptr));
        if (!m_tooltip) return;
    }
    SendMessageA(m_tooltip.Get(), TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    if (!wanted) return;
    std::string text = control->Hint();
    info.lpszText = text.data();
    SendMessageA(m_tooltip.Get(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

void THints::Remove(TControl* control) {
    TOOLINFOA info;
    if (m_tooltip && Describe(control, info))
        SendMessageA(m_tooltip.Get(), TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

std::string THints::ToolText(const TControl* control) const {
    TOOLINFOA info;
    if (!m_tooltip || !Describe(control, info)) return "";
    char text[1024] = "";
    info.lpszText = text;
    SendMessageA(m_tooltip.Get(), TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&info));
    return text;
}
