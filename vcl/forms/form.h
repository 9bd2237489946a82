// TForm: a top-level window whose components come from its layout (see
// form_loader.h), with the window settings the programs use, showing
// (modeless or modal) and closing.
#pragma once

#include <string>

#include "custom_control.h"
#include "form_loader.h"
#include "hints.h"
#include "modal_result.h"

enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
// fsMDIForm only names the kind for code that asks: no form of this library is one.
enum TFormStyle { fsNormal, fsStayOnTop, fsMDIForm };
enum TPosition { poDesigned, poScreenCenter, poDesktopCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };


class TForm : public TCustomControl {
public:
    // Hidden until shown. The application object lists it while it lives.
    explicit TForm(TComponent* owner);
    ~TForm() override;

    // The class name of the form's layout ("TFormZK"), also its window class.
    const char* ClassName() const override { return m_className.c_str(); }

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle style);
    unsigned BorderIcons() const { return m_borderIcons; }
    void SetBorderIcons(unsigned icons);
    TFormStyle FormStyle() const { return m_formStyle; }
    void SetFormStyle(TFormStyle style);
    // A centred form is placed at the centre of the desktop each time it is shown.
    TPosition Position() const { return m_position; }
    void SetPosition(TPosition position) { m_position = position; }
    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);

    // Fired by Application->CreateForm after the constructor.
    TNotifyEvent OnCreate;
    // Before a hidden form becomes visible.
    TNotifyEvent OnShow;
    // Close(): Action starts as caHide; caNone keeps the form open.
    TCloseEvent OnClose;
    TNotifyEvent OnResize;

    // Shows the form: OnShow, then the window (centred first when so set).
    void SetVisible(bool visible) override;
    // Shows the form and runs a message loop until ModalResult is set (by a
    // button, by code or by closing, which gives mrCancel) or the application
    // terminates (mrCancel). Every other window of the thread is disabled
    // meanwhile; the loop serves the calls that workers hand to the main
    // thread. The form is hidden again before it returns.
    TModalResult ShowModal();
    // Closing a modal form ends its loop with mrCancel. Otherwise OnClose
    // decides: caHide hides, caMinimize minimises, caFree frees the form
    // once the current message is done; closing the main form terminates
    // the application (the form object stays until the process ends).
    void Close();
    TModalResult ModalResult() const { return m_modalResult; }
    void SetModalResult(TModalResult result) { m_modalResult = result; }
    // Frees the form once the message being handled is done.
    void Release();

    // Fires OnCreate; an exception that escapes goes to the application object.
    void DoCreate();

    THints& Hints() { return m_hints; }

    // Builds the form from the layout in the program's RCDATA resource of
    // that name, binding names with the form class's table.
    template <class Form>
    void LoadLayout(const std::string& resourceName, const TFormBinding<Form>& binding) {
        HINSTANCE module = GetModuleHandleA(nullptr);
        LoadFormLayout(*this, LayoutResourceText(module, resourceName), resourceName,
                       binding.Bind(static_cast<Form&>(*this)), module);
    }
    // The same from a layout text.
    template <class Form>
    void LoadLayoutText(const std::string& text, const TFormBinding<Form>& binding) {
        LoadFormLayout(*this, text, "layout", binding.Bind(static_cast<Form&>(*this)), GetModuleHandleA(nullptr));
    }

    // Layout: Caption, ClientWidth, ClientHeight, BorderStyle, BorderIcons,
    // FormStyle, Position, WindowState, Color, Font.*, OnCreate, OnShow,
    // OnClose, OnResize. Components without a window of their own (timers,
    // image lists, menus, dialogs) lie in the form itself.
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    void InsertDesignChild(TComponent* child) override;
    // Probe: Caption, Visible, Enabled, ClientWidth, ClientHeight,
    // ModalResult, Modal, WindowState, Handle, Left, Top, Width, Height.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

    // Used by the loader. While a layout loads, the design values stand as
    // written: no alignment and no form events.
    void BeginLoading(const std::string& className);
    void EndLoading();
    bool Loading() const { return m_loading; }

protected:
    unsigned Features() const override { return fCaption | fFont | fColor; }
    void CreateParams(TCreateParams& params) override;
    void HandleCreated() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void VisibleChanged() override;

private:
    DWORD StyleBits() const;
    DWORD ExStyleBits() const;
    void PlaceAtCentre();
    void RegisterHints(TWinControl* parent);

    std::string m_className = "TForm";
    int m_clientWidth = -1;  // as designed, until the window exists
    int m_clientHeight = -1;
    TBorderStyle m_borderStyle = bsSizeable;
    unsigned m_borderIcons = biSystemMenu | biMinimize | biMaximize;
    TFormStyle m_formStyle = fsNormal;
    TPosition m_position = poDesigned;
    TWindowState m_windowState = wsNormal;
    bool m_loading = false;
    bool m_modal = false;
    TModalResult m_modalResult = mrNone;
    THints m_hints;
};
