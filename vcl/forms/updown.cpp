#include "updown.h"

#include <commctrl.h>

#include "edit.h"
#include "form_loader.h"
#include "layout.h"

TUpDown::TUpDown(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 16, 24); }

void TUpDown::CreateParams(TCreateParams& params) {
    params.className = UPDOWN_CLASSA;
    params.style = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | (m_wrap ? UDS_WRAP : 0);
}

void TUpDown::InitHandle() {
    SendMessageA(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(m_min), m_max);
    UDACCEL accel{0, static_cast<UINT>(m_increment)};
    SendMessageA(Handle(), UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
    Bind();
    SendMessageA(Handle(), UDM_SETPOS32, 0, m_position);
}

void TUpDown::Loaded() {
    TWinControl::Loaded();
    Bind();
}

void TUpDown::Bind() {
    if (!HandleAllocated() || !m_associate || !m_associate->HandleAllocated()) return;
    if (reinterpret_cast<HWND>(SendMessageA(Handle(), UDM_GETBUDDY, 0, 0)) == m_associate->Handle()) return;
    SendMessageA(Handle(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(m_associate->Handle()), 0);
    SendMessageA(Handle(), UDM_SETPOS32, 0, m_position);
}

void TUpDown::SetAssociate(TEdit* edit) {
    m_associate = edit;
    Bind();
}

void TUpDown::SetRange(int min, int max) {
    m_min = min;
    m_max = max;
    if (HandleAllocated()) SendMessageA(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(min), max);
}

void TUpDown::SetIncrement(int increment) {
    m_increment = increment;
    if (!HandleAllocated()) return;
    UDACCEL accel{0, static_cast<UINT>(increment)};
    SendMessageA(Handle(), UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
}

int TUpDown::Position() const {
    if (!HandleAllocated()) return m_position;
    return static_cast<int>(SendMessageA(Handle(), UDM_GETPOS32, 0, 0));
}

void TUpDown::SetPosition(int position) {
    m_position = position;
    if (HandleAllocated()) SendMessageA(Handle(), UDM_SETPOS32, 0, position);
}

bool TUpDown::HandleNotify(NMHDR& header, LRESULT& result) {
    if (header.code != UDN_DELTAPOS) return false;
    auto& change = reinterpret_cast<NMUPDOWN&>(header);
    bool allow = true;
    auto proposed = static_cast<short>(change.iPos + change.iDelta);
    TUpDownDirection direction = change.iDelta > 0 ? updUp : change.iDelta < 0 ? updDown : updNone;
    if (OnChangingEx) OnChangingEx(this, allow, proposed, direction);
    result = allow ? 0 : 1;
    return true;
}

bool TUpDown::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "Associate") {
        context.Reference<TEdit>(name, value, [this](TEdit* edit) { SetAssociate(edit); });
    } else if (name == "Min") {
        SetRange(value.AsInt(name), m_max);
    } else if (name == "Max") {
        SetRange(m_min, value.AsInt(name));
    } else if (name == "Increment") {
        SetIncrement(value.AsInt(name));
    } else if (name == "Position") {
        SetPosition(value.AsInt(name));
    } else if (name == "Wrap") {
        m_wrap = value.AsBool(name);
    } else if (name == "OnChangingEx") {
        context.BindEvent(name, value, OnChangingEx);
    } else {
        return TWinControl::SetDesignProperty(name, value, context);
    }
    return true;
}

bool TUpDown::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "Position") {
        value = IntToStr(Position());
    } else if (query.name == "Min") {
        value = IntToStr(m_min);
    } else if (query.name == "Max") {
        value = IntToStr(m_max);
    } else if (query.name == "Increment") {
        value = IntToStr(m_increment);
    } else {
        return TWinControl::ProbeProperty(query, value);
    }
    return true;
}
