// TGraphicControl: a windowless control. Its parent (a TCustomControl)
// paints it, double-buffered, in z-order, and feeds it the mouse: hit
// testing, hover, capture and the pressed state all live in the parent.
#pragma once

#include "canvas.h"
#include "control.h"

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner);

    // For measuring text: its font starts as the control's and follows the
    // control's font when that changes.
    TCanvas& Canvas() { return m_canvas; }

    // Draws the control on `canvas`, whose origin is the control's top left
    // and which is clipped to the control. Called by the parent.
    virtual void Paint(TCanvas& canvas) = 0;

protected:
    void FontChanged() override;

private:
    TCanvas m_canvas;
};
