// TPanel: a plain windowed area of its own colour, with an optional raised
// or lowered outer bevel and a one-line caption, holding other controls
// (windowed or not). Its hint shows as a tooltip when ShowHint is set.
#pragma once

#include "custom_control.h"
#include "label.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* owner);
    const char* ClassName() const override { return "TPanel"; }

    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(TBevelCut bevel);
    // Of the caption, which is always centred vertically.
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);

    // Layout: BevelOuter, Alignment, Caption, Color, Font.*.
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    // Probe: Caption, Color, Alignment, Font.*, BevelOuter.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

protected:
    unsigned Features() const override { return fCaption | fFont | fColor; }
    void CreateParams(TCreateParams& params) override;
    void PaintBackground(HDC dc, const RECT& area) override;
    void CaptionChanged() override { Invalidate(); }

private:
    TBevelCut m_bevelOuter = bvRaised;
    TAlignment m_alignment = taCenter;
};
