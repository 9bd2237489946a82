// TControl: what every visible component has, windowed or not: a parent,
// a place and size within it (kept within its size constraints), visibility,
// enabling, alignment, a hint, a cursor, and, for the classes that show them,
// a caption, a font, a colour and the click and mouse events.
//
// A windowless control (TGraphicControl) is painted and fed with mouse
// input by its parent; a windowed one (TWinControl) has a window of its own.
#pragma once

#include <windows.h>

#include <string>

#include "color.h"
#include "component.h"
#include "events.h"
#include "font.h"

class TWinControl;
class TForm;

// Only the alignments the programs use: none, a column at the left of the
// parent (left to right in the order of the controls' left edges), and the
// room left over.
enum TAlign { alNone, alLeft, alClient };

enum TCursor { crDefault, crArrow, crHandPoint, crHSplit };

// A form's frame; controls with a border know bsNone and bsSingle.
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };

// Limits on a control's size; 0 means no limit.
struct TSizeConstraints {
    int MinWidth = 0;
    int MaxWidth = 0;
    int MinHeight = 0;
    int MaxHeight = 0;
};

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    // Leaves its parent.
    ~TControl() override;

    TWinControl* Parent() const { return m_parent; }
    // Appends the control on top of the parent's controls (null: none).
    virtual void SetParent(TWinControl* parent);
    // The form this control lies on (itself for a form); null when none.
    TForm* ParentForm() const;

    // In the parent's client coordinates; a form's are those of its whole
    // window on the screen.
    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetLeft(int left) { SetBounds(left, m_top, m_width, m_height); }
    void SetTop(int top) { SetBounds(m_left, top, m_width, m_height); }
    void SetWidth(int width) { SetBounds(m_left, m_top, width, m_height); }
    void SetHeight(int height) { SetBounds(m_left, m_top, m_width, height); }
    // The size is kept within Constraints().
    void SetBounds(int left, int top, int width, int height);
    RECT BoundsRect() const { return RECT{m_left, m_top, m_left + m_width, m_top + m_height}; }
    virtual int ClientWidth() const { return m_width; }
    virtual int ClientHeight() const { return m_height; }
    // The screen position of the top left of the control's client area
    // ((0, 0) for a control not yet on a window).
    virtual POINT ClientOrigin() const;

    bool Visible() const { return m_visible; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and so are all its parents.
    bool Showing() const;
    bool Enabled() const { return m_enabled; }
    virtual void SetEnabled(bool enabled);

    TAlign Align() const { return m_align; }
    void SetAlign(TAlign align);
    const TSizeConstraints& Constraints() const { return m_constraints; }
    // Applies the new limits to the current size.
    void SetConstraints(const TSizeConstraints& constraints);

    const std::string& Hint() const { return m_hint; }
    void SetHint(const std::string& hint);
    // A hint shows as a tooltip only when ShowHint is set.
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool show);
    TCursor Cursor() const { return m_cursor; }
    void SetCursor(TCursor cursor) { m_cursor = cursor; }

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    TFont& Font() { return m_font; }
    const TFont& Font() const { return m_font; }
    TColor Color() const { return m_color; }
    void SetColor(TColor color);

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

    // Fires OnClick: a press by code.
    virtual void Click();
    // The mouse pointer is over the control (windowless controls; set by
    // the parent, which tracks the pointer leaving its window).
    bool MouseInControl() const { return m_mouseInControl; }

    // Asks for the control to be painted again (only its own rectangle).
    virtual void Invalidate();
    // Invalidate(), then paints at once.
    virtual void Repaint();

    // The mouse reaching the control, in its own coordinates. By default
    // each fires its event; the parent calls them for a windowless control.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    void SetMouseInControl(bool inside) { m_mouseInControl = inside; }

    // A control of a layout starts with the colour of the control it lies
    // in when this is true (labels, group boxes), else with its own default.
    virtual bool ParentColorByDefault() const { return false; }

    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

protected:
    // Which of the shared properties and events the class offers to layouts
    // and the probe.
    enum Feature : unsigned { fCaption = 1, fFont = 2, fColor = 4, fClick = 8, fMouse = 16 };
    virtual unsigned Features() const { return 0; }

    // Stores a new place and size and tells the control and its parent; the
    // one way bounds change (SetBounds goes through a window when there is one).
    void UpdateBounds(int left, int top, int width, int height);
    virtual void ApplyBounds(int left, int top, int width, int height);
    virtual void BoundsChanged(const RECT& oldBounds);
    virtual void VisibleChanged();
    virtual void EnabledChanged();
    virtual void CaptionChanged() { Invalidate(); }
    virtual void FontChanged() { Invalidate(); }
    virtual void ColorChanged() { Invalidate(); }
    virtual void HintChanged();

    void ConstrainSize(int& width, int& height) const;

private:
    TWinControl* m_parent = nullptr;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    TAlign m_align = alNone;
    TSizeConstraints m_constraints;
    std::string m_hint;
    bool m_showHint = false;
    TCursor m_cursor = crDefault;
    std::string m_caption;
    TFont m_font;
    TColor m_color = clBtnFace;
    bool m_mouseInControl = false;
};

// The system cursor of a TCursor (null for crDefault: the window's own).
HCURSOR CursorHandle(TCursor cursor);
