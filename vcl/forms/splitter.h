// TSplitter: a windowless bar, aligned to the left of its parent, that the
// user drags to resize the control on its left (the one whose right edge
// touches it). The size follows the pointer while it is dragged, kept
// between MinSize and what leaves the parent's other left-aligned controls
// (and MinSize for the rest) their room; OnCanResize sees each proposed size
// first and may change it or refuse it.
#pragma once

#include "graphic_control.h"

class TSplitter : public TGraphicControl {
public:
    explicit TSplitter(TComponent* owner);
    const char* ClassName() const override { return "TSplitter"; }

    int MinSize() const { return m_minSize; }
    void SetMinSize(int size) { m_minSize = size; }
    bool Beveled() const { return m_beveled; }
    void SetBeveled(bool beveled);

    TCanResizeEvent OnCanResize;

    bool ParentColorByDefault() const override { return true; }
    void Paint(TCanvas& canvas) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

    // Layout: MinSize, Beveled, ResizeStyle (rsUpdate only: the size follows
    // while dragging), OnCanResize, Color.
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    // Probe: MinSize.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

protected:
    unsigned Features() const override { return fColor; }

private:
    TControl* FindResizedControl() const;
    int MaxSize() const;

    int m_minSize = 30;
    bool m_beveled = false;
    TControl* m_control = nullptr;  // being resized
    int m_downX = 0;
};
