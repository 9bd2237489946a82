// TButton: the system's push button. A click (the user's, or Click() by
// code) first gives the form it lies on the button's ModalResult, when that
// is not mrNone, then fires OnClick; an invisible button can be clicked by
// code all the same.
#pragma once

#include "win_control.h"

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);
    const char* ClassName() const override { return "TButton"; }

    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result) { m_modalResult = result; }

    void Click() override;

    // Layout: Caption, ModalResult, Font.*, OnClick.
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    // Probe: Caption, ModalResult.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

protected:
    unsigned Features() const override { return fCaption | fFont | fClick; }
    void CreateParams(TCreateParams& params) override;
    bool HandleCommand(WORD code) override;

private:
    int m_modalResult = 0;
};
