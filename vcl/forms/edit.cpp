#include "edit.h"

#include <vector>

#include "form_loader.h"
#include "layout.h"

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
}

void TEdit::CreateParams(TCreateParams& params) {
    params.className = "EDIT";
    params.caption = Caption();
    params.style = WS_TABSTOP | ES_AUTOHSCROLL | (m_readOnly ? ES_READONLY : 0);
    params.exStyle = WS_EX_CLIENTEDGE;
}

void TEdit::InitHandle() { SendMessageA(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(m_maxLength), 0); }

std::string TEdit::Text() const {
    if (!HandleAllocated()) return Caption();
    int length = GetWindowTextLengthA(Handle());
    std::vector<char> text(static_cast<size_t>(length) + 1);
    GetWindowTextA(Handle(), text.data(), length + 1);
    return text.data();
}

void TEdit::SetText(const std::string& text) {
    // The stored caption may lag behind what the user typed: set both.
    SetCaption(text);
    if (HandleAllocated()) SetWindowTextA(Handle(), text.c_str());
}

void TEdit::SetReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    if (HandleAllocated()) SendMessageA(Handle(), EM_SETREADONLY, readOnly, 0);
}

void TEdit::SetMaxLength(int length) {
    m_maxLength = length < 0 ? 0 : length;
    if (HandleAllocated()) SendMessageA(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(m_maxLength), 0);
}

HBRUSH TEdit::HandleCtlColor(HDC dc) {
    SetBkColor(dc, ColorToRGB(Color()));
    if (Enabled()) SetTextColor(dc, ColorToRGB(Font().Color()));
    return ColorBrush();
}

bool TEdit::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "Text") {
        SetText(value.AsText(name));
    } else if (name == "ReadOnly") {
        SetReadOnly(value.AsBool(name));
    } else if (name == "MaxLength") {
        SetMaxLength(value.AsInt(name));
    } else {
        return TWinControl::SetDesignProperty(name, value, context);
    }
    return true;
}

bool TEdit::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "Text") {
        value = Text();
    } else if (query.name == "ReadOnly") {
        value = m_readOnly ? "True" : "False";
    } else if (query.name == "MaxLength") {
        value = IntToStr(m_maxLength);
    } else {
        return TWinControl::ProbeProperty(query, value);
    }
    return true;
}
