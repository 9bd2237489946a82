// TScrollBox: an area whose children may be higher than it; then it shows a
// vertical scroll bar, and scrolling moves the children. It shows no
// horizontal scroll bar. When the children fit again, the bar goes and the
// children return to the top.
#pragma once

#include "custom_control.h"

class TScrollBox : public TCustomControl {
public:
    explicit TScrollBox(TComponent* owner);
    const char* ClassName() const override { return "TScrollBox"; }

    TBorderStyle BorderStyle() const { return m_border; }
    void SetBorderStyle(TBorderStyle border);
    bool VertScrollBarVisible() const { return m_barShown; }
    // How far the children are scrolled up, in pixels.
    int ScrollPosition() const { return m_position; }
    void ScrollTo(int position);

    void ChildBoundsChanged(TControl* control) override;
    void ChildVisibilityChanged(TControl* control) override;

    // Layout: BorderStyle (bsNone, bsSingle), HorzScrollBar.Visible (False
    // only), Color.
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    // Probe: VertScrollBarVisible, ScrollPosition.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

protected:
    unsigned Features() const override { return fColor; }
    void CreateParams(TCreateParams& params) override;
    void InitHandle() override { UpdateScrollBar(); }
    void BoundsChanged(const RECT& oldBounds) override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int ContentHeight() const;
    void UpdateScrollBar();

    TBorderStyle m_border = bsSingle;
    bool m_barShown = false;
    bool m_updating = false;
    int m_position = 0;
};
