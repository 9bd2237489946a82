// TDorvaneDialog: the installer's skinned dialog, shaped to its background
// picture, in one of two roles:
// - the message box (ShowMessageDlg): a text with OK or with Yes and No,
//   shown modally; it can be dragged by its background while it waits;
// - the install-mode chooser (ShowConfig): install everything at once or
//   customise, shown without waiting; its OK starts the run or shows the list,
//   its close button ends the program.
// Its layout is the resource TDORVANEDIALOG (dorvane_dialog.layout); it reaches
// the main window through FormZK. Main thread only.
//
// Failures: a button picture that cannot be loaded from the language folder
// makes the constructor throw the class library's file error.
#pragma once

#include <string>

#include "forms/forms.h"
#include "forms/groupbox.h"
#include "forms/radiobutton.h"
#include "forms/scrollbox.h"

class TDorvaneDialog : public TForm {
public:
    explicit TDorvaneDialog(TComponent* owner);

    TImage* imgBg = nullptr;
    TImage* imgBg16 = nullptr;
    TLabel* Label1 = nullptr;
    TScrollBox* ScrollBox1 = nullptr;
    TLabel* lblMessage = nullptr;
    TImage* imgYes = nullptr;
    TImage* imgNo = nullptr;
    TImage* imgOK = nullptr;
    TImage* imgClose = nullptr;
    TImage* imgYesUp = nullptr;
    TImage* imgYesOver = nullptr;
    TImage* imgYesDown = nullptr;
    TImage* imgNoUp = nullptr;
    TImage* imgNoOver = nullptr;
    TImage* imgNoDown = nullptr;
    TImage* imgOKUp = nullptr;
    TImage* imgOKOver = nullptr;
    TImage* imgOKDown = nullptr;
    TImage* imgCloseUp = nullptr;
    TImage* imgCloseOver = nullptr;
    TImage* imgCloseDown = nullptr;
    TImage* imgCloseUp16 = nullptr;
    TImage* imgCloseOver16 = nullptr;
    TImage* imgCloseDown16 = nullptr;
    TGroupBox* gbConfig = nullptr;
    TRadioButton* rbConfig1 = nullptr;
    TRadioButton* rbConfig2 = nullptr;
    TLabel* lblConfig1 = nullptr;
    TLabel* lblConfig2 = nullptr;

    bool hover = false;
    bool configMode = false;

    // Shows the already translated `text` with OK (buttons 0) or Yes and No
    // (buttons 1); returns 6 Yes, 7 No, 1 OK, 2 closed (also when it closed by
    // itself after the application's box timeout).
    int ShowMessageDlg(const std::string& text, int buttons);
    // Shows the chooser for the tab (0 drivers, else utilities) and returns.
    void ShowConfig(int tab);

    void imgYesClick(TObject* Sender);
    void imgYesMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void imgYesMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void imgYesMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void imgBgMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void lblConfig1Click(TObject* Sender);
    void lblConfig2Click(TObject* Sender);

    // Probe: the form's properties and hover, configMode.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

private:
    void LoadButtonPictures(const std::string& folder);
    void ApplyFixedLayout();
    void SizeToBackground();
    // The holder of the sender's look: "Up", "Over" or "Down".
    TImage* Look(TObject* sender, const std::string& look) const;

    static const TFormBinding<TDorvaneDialog> Binding;
};
