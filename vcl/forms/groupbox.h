// TGroupBox: an etched frame with a caption at its top left, holding other
// controls (radio buttons, labels).
#pragma once

#include "custom_control.h"

class TGroupBox : public TCustomControl {
public:
    explicit TGroupBox(TComponent* owner);
    const char* ClassName() const override { return "TGroupBox"; }

    bool ParentColorByDefault() const override { return true; }

    // Layout and probe: Caption, Color, Font.*.

protected:
    unsigned Features() const override { return fCaption | fFont | fColor; }
    void CreateParams(TCreateParams& params) override;
    void PaintBackground(HDC dc, const RECT& area) override;
    void CaptionChanged() override { Invalidate(); }
};
