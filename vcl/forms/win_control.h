// TWinControl: a control with a window of its own, and the parent of other
// controls. Every window of the library is made by one routine,
// CreateHandle(), from what the class puts in its creation parameters, and
// runs through one static window procedure: it finds the control from the
// window's user data (set from the creation parameter, or right after the
// creation for the system's own control classes, whose windows it then
// subclasses), hands the message to the control's WndProc, and passes an
// exception that escapes to the application object. Notifications that
// children send their parent (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR*) go back
// to the child's own object.
//
// A control's window is made once the control has a parent with a window (a
// form makes its own when a layout has been loaded); until then its
// properties are stored and applied when the window is made.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "control.h"
#include "gdi.h"

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    // Destroys the owned components first, then its window.
    ~TWinControl() override;

    // The window; null until it is made.
    HWND Handle() const { return m_handle; }
    bool HandleAllocated() const { return m_handle != nullptr; }
    // Makes the window (and its parents') now. Throws Exception when the
    // system refuses to make one.
    void HandleNeeded();

    // The child controls, windowed and windowless, bottom first.
    int ControlCount() const { return static_cast<int>(m_controls.size()); }
    TControl* Controls(int index) const { return m_controls.at(static_cast<size_t>(index)); }

    bool Focused() const;
    void SetFocus();
    POINT ClientOrigin() const override;

    void SetParent(TWinControl* parent) override;
    void Invalidate() override;
    void Repaint() override;

    // The control of a window of this library, or null for any other window.
    static TWinControl* FromHandle(HWND window);

    // Called by TControl for its children.
    void InsertControl(TControl* control);
    virtual void RemoveControl(TControl* control);
    virtual void ChildBoundsChanged(TControl* control);
    virtual void ChildVisibilityChanged(TControl* control);
    // Invalidates part of the client area (windowless children use it).
    void InvalidateArea(const RECT& area);
    // Lays out the aligned children again.
    void Realign();

    void InsertDesignChild(TComponent* child) override;
    void Loaded() override;
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

protected:
    struct TCreateParams {
        std::string className;
        std::string caption;
        DWORD style = 0;
        DWORD exStyle = 0;
        HWND owner = nullptr;  // top-level windows only
    };
    // The class and styles of the window; WS_CHILD, WS_VISIBLE and
    // WS_DISABLED are added from the control's state.
    virtual void CreateParams(TCreateParams& params) = 0;
    // Runs right after the window is made: push the stored state into it.
    virtual void InitHandle() {}
    // Runs once the window and its children's windows are made.
    virtual void HandleCreated() { HintChanged(); }
    // Registers the window class for own classes; system classes need none.
    virtual bool OwnWindowClass() const { return false; }
    void CreateHandle();
    void DestroyHandle();

    virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);
    // The same through the procedure's Unicode side, for a message whose
    // text the system's ANSI translation cannot carry whole (Wine gives a
    // list box line read through it a fixed buffer of 512 characters).
    // Texts are then UTF-16. Main thread only, as every call of a window
    // procedure.
    LRESULT DefaultHandlerW(UINT message, WPARAM wParam, LPARAM lParam);
    // A child's notification of itself: WM_COMMAND's code, WM_NOTIFY's record.
    // True when handled (result then answers the notification).
    virtual bool HandleCommand(WORD code);
    virtual bool HandleNotify(NMHDR& header, LRESULT& result);
    // WM_CTLCOLOR* for this control: its background brush, or null for the default.
    virtual HBRUSH HandleCtlColor(HDC dc);
    // A typed character (WM_CHAR) before the control sees it.
    virtual void KeyPress(char& key) { (void)key; }
    // The brush of Color(), for painting and WM_CTLCOLOR*.
    HBRUSH ColorBrush() const;

    virtual void AlignControls();
    // Applies the window's new place and size (WM_WINDOWPOSCHANGED).
    virtual void WindowMoved(const WINDOWPOS& position);
    virtual RECT BoundsInParent(const WINDOWPOS& position) const;

    void ApplyBounds(int left, int top, int width, int height) override;
    void BoundsChanged(const RECT& oldBounds) override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void CaptionChanged() override;
    void FontChanged() override;
    void ColorChanged() override;
    // Sets or clears style bits of the live window.
    void ChangeStyle(DWORD add, DWORD remove);

    std::vector<TControl*> m_controls;

private:
    static LRESULT CALLBACK StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Attach(HWND window);
    void Detach();
    static void RegisterOwnClass(const std::string& name);

    HWND m_handle = nullptr;
    WNDPROC m_defaultProc = nullptr;
    WNDPROC m_defaultProcW = nullptr;  // the same procedure as a Unicode caller sees it
    bool m_aligning = false;
    mutable TBrushHandle m_brush;
    mutable TColor m_brushColor = 0;
};
