// TTimer: fires OnTimer every Interval milliseconds while Enabled (the
// default; interval 1000). It ticks in the main thread's message loop; an
// exception that escapes OnTimer goes to the application object's error box,
// and the timer goes on.
#pragma once

#include "component.h"
#include "events.h"
#include "utility_window.h"

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;
    const char* ClassName() const override { return "TTimer"; }

    bool Enabled() const { return m_enabled; }
    // Enabling starts a new interval.
    void SetEnabled(bool enabled);
    unsigned Interval() const { return m_interval; }
    // A new interval starts counting now; 0 stops the ticks.
    void SetInterval(unsigned interval);

    TNotifyEvent OnTimer;

    // Layout: Enabled, Interval, OnTimer.
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    // Probe: Enabled, Interval, Ticks (how many ticks have begun, so that a
    // test can wait for the next one).
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

private:
    void Update();

    bool m_enabled = true;
    unsigned m_interval = 1000;
    unsigned long m_ticks = 0;
    TUtilityWindow m_window;
};
