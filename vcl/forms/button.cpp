#include "button.h"

#include "form.h"
#include "form_loader.h"
#include "layout.h"

TButton::TButton(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 75, 25); }

void TButton::CreateParams(TCreateParams& params) {
    params.className = "BUTTON";
    params.caption = Caption();
    params.style = WS_TABSTOP | BS_PUSHBUTTON;
}

void TButton::Click() {
    if (m_modalResult != mrNone)
        if (TForm* form = ParentForm()) form->SetModalResult(m_modalResult);
    TWinControl::Click();
}

bool TButton::HandleCommand(WORD code) {
    if (code != BN_CLICKED) return false;
    Click();
    return true;
}

bool TButton::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "ModalResult") {
        SetModalResult(value.AsInt(name));
        return true;
    }
    return TWinControl::SetDesignProperty(name, value, context);
}

bool TButton::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "ModalResult") {
        value = IntToStr(m_modalResult);
        return true;
    }
    return TWinControl::ProbeProperty(query, value);
}
