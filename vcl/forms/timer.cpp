#include "timer.h"

#include "form_loader.h"
#include "layout.h"

namespace {
constexpr UINT_PTR kTimerId = 1;
}

TTimer::TTimer(TComponent* owner) : TComponent(owner) { Update(); }

TTimer::~TTimer() {
    if (m_window.Handle()) KillTimer(m_window.Handle(), kTimerId);
}

void TTimer::Update() {
    if (!m_window.Handle()) {
        m_window.Create("TTimerWindow", "", true, [this](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
            if (message != WM_TIMER || wParam != kTimerId) return false;
            result = 0;
            if (!m_enabled) return true;
            ++m_ticks;
            if (OnTimer) OnTimer(this);
            return true;
        });
    }
    KillTimer(m_window.Handle(), kTimerId);
    if (m_enabled && m_interval > 0) SetTimer(m_window.Handle(), kTimerId, m_interval, nullptr);
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    Update();
}

void TTimer::SetInterval(unsigned interval) {
    if (interval == m_interval) return;
    m_interval = interval;
    Update();
}

bool TTimer::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "Enabled") {
        SetEnabled(value.AsBool(name));
    } else if (name == "Interval") {
        int interval = value.AsInt(name);
        if (interval < 0) throw EFormLayoutError("Interval wants a number of 0 or more");
        SetInterval(static_cast<unsigned>(interval));
    } else if (name == "OnTimer") {
        context.BindEvent(name, value, OnTimer);
    } else {
        return TComponent::SetDesignProperty(name, value, context);
    }
    return true;
}

bool TTimer::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "Enabled") {
        value = m_enabled ? "True" : "False";
    } else if (query.name == "Interval") {
        value = IntToStr(static_cast<long long>(m_interval));
    } else if (query.name == "Ticks") {
        value = IntToStr(static_cast<long long>(m_ticks));
    } else {
        return TComponent::ProbeProperty(query, value);
    }
    return true;
}
