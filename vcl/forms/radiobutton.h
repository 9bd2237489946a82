// TRadioButton: the system's radio button. Checking one, by the user or by
// code, unchecks the other radio buttons of the same parent. Checking it by
// code fires no event.
#pragma once

#include "win_control.h"

class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* owner);
    const char* ClassName() const override { return "TRadioButton"; }

    bool Checked() const;
    void SetChecked(bool checked);

    bool ParentColorByDefault() const override { return true; }

    // Layout: Checked, Caption, Color, Font.*.
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    // Probe: Checked, Caption.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

protected:
    unsigned Features() const override { return fCaption | fFont | fColor; }
    void CreateParams(TCreateParams& params) override;
    void InitHandle() override;
    bool HandleCommand(WORD code) override;
    HBRUSH HandleCtlColor(HDC dc) override;

private:
    bool m_checked = false;
};
