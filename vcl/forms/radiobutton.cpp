#include "radiobutton.h"

#include "form_loader.h"
#include "layout.h"

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 113, 17); }

void TRadioButton::CreateParams(TCreateParams& params) {
    params.className = "BUTTON";
    params.caption = Caption();
    params.style = WS_TABSTOP | BS_AUTORADIOBUTTON;
}

void TRadioButton::InitHandle() { SendMessageA(Handle(), BM_SETCHECK, m_checked ? BST_CHECKED : BST_UNCHECKED, 0); }

bool TRadioButton::Checked() const {
    if (HandleAllocated()) return SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
    return m_checked;
}

void TRadioButton::SetChecked(bool checked) {
    m_checked = checked;
    if (HandleAllocated()) SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (!checked || !Parent()) return;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(i));
        if (other && other != this && other->Checked()) other->SetChecked(false);
    }
}

bool TRadioButton::HandleCommand(WORD code) {
    // The user's click: the system control has checked it; the siblings of
    // other groups of the same parent follow.
    if (code == BN_CLICKED && Checked()) SetChecked(true);
    return code == BN_CLICKED;
}

HBRUSH TRadioButton::HandleCtlColor(HDC dc) {
    SetBkColor(dc, ColorToRGB(Color()));
    SetTextColor(dc, ColorToRGB(Font().Color()));
    return ColorBrush();
}

bool TRadioButton::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "Checked") {
        SetChecked(value.AsBool(name));
        return true;
    }
    return TWinControl::SetDesignProperty(name, value, context);
}

bool TRadioButton::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "Checked") {
        value = Checked() ? "True" : "False";
        return true;
    }
    return TWinControl::ProbeProperty(query, value);
}
