// TCustomControl: a windowed control of the library's own window class that
// hosts windowless children. It paints itself and them in one place, into
// a memory bitmap that is then copied to the screen (only the area that
// needs painting), and routes the mouse to them:
// - hit testing: the topmost visible, enabled child under the pointer; a
//   disabled child is passed over, so the pointer counts as over what lies
//   below it;
// - hover: the child under the pointer is "in control" until the pointer
//   leaves it or the window (TrackMouseEvent reports the leaving);
// - capture: a press captures the mouse for the pressed child, which then
//   gets the moves and the release wherever the pointer goes;
// - the pressed state: a left press followed by a release over the same
//   child is a click; the click fires before the release's event. Losing the
//   capture (another window takes it, or a handler releases it) cancels the
//   press.
// Mouse events of the control itself (no child under the pointer) go to its
// own OnMouse* events.
#pragma once

#include "graphic_control.h"
#include "win_control.h"

class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* owner);

    // The child that the mouse is over, or null.
    TControl* HotControl() const { return m_hot; }
    // The child holding the mouse capture, or null.
    TControl* CapturedControl() const { return m_captured; }

    void ChildVisibilityChanged(TControl* control) override;
    void RemoveControl(TControl* control) override;

protected:
    bool OwnWindowClass() const override { return true; }
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Paints the control's own surface (by default filled with Color()),
    // before the windowless children. `dc` has client coordinates.
    virtual void PaintBackground(HDC dc, const RECT& area);
    void EnabledChanged() override;

private:
    TControl* HitTest(POINT point) const;
    void SetHot(TControl* control);
    void Paint();
    bool RouteMouse(UINT message, WPARAM wParam, LPARAM lParam);
    TControl* Target(TControl* control) { return control ? control : this; }

    TControl* m_hot = nullptr;
    TControl* m_captured = nullptr;
    TControl* m_pressed = nullptr;
    TControl* m_eventTarget = nullptr;  // of the release being handled
    bool m_tracking = false;
};
