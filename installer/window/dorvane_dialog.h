// TDorvaneDialog: the installer's skinned dialog, shaped to its background
// picture, in one of two roles:
// - the message box (ShowMessageDlg): a text with OK or with Yes and No,
//   shown modally; it can be dragged by its background while it waits;
// - the install-mode chooser (ShowConfig): install everything at once or
//   customise, shown without waiting.
// It answers and the window that opened it acts: ShowMessageDlg returns the
// answer, and OK and the chooser's close button raise OnChoice. Its layout is
// the resource TDORVANEDIALOG (dorvane_dialog.layout). Main thread only.
//
// Failures: a button picture that cannot be loaded from the language folder
// makes the constructor throw the class library's file error.
#pragma once

#include <functional>
#include <string>

#include "dialog_buttons.h"
#include "forms/forms.h"
#include "forms/groupbox.h"
#include "forms/radiobutton.h"
#include "forms/scrollbox.h"

// What OK or the chooser's close button asks of the window that opened the
// dialog: OK of a message acknowledges it (the window comes to view); OK of
// the chooser installs everything or lets the user choose; the chooser's
// close button ends the program.
enum class DialogChoice { acknowledged, installAll, customise, closed };

class TDorvaneDialog : public TForm {
public:
    // In the wizard mode the title reads "Setup Wizard".
    TDorvaneDialog(TComponent* owner, bool wizardMode);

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

    bool WizardMode() const { return m_wizardMode; }
    // Takes effect when the dialog shows next.
    void SetWizardMode(bool wizardMode) { m_wizardMode = wizardMode; }

    // Raised by OK (after the dialog has hidden itself and set its modal
    // result) and by the chooser's close button; none of the other buttons
    // raise it.
    std::function<void(DialogChoice choice)> OnChoice;

    // Shows the already translated `text` modally with its buttons; returns
    // mrYes, mrNo, mrOk, or mrCancel when it was closed (also when it closed
    // by itself after the application's box timeout).
    TModalResult ShowMessageDlg(const std::string& text, DialogButtons buttons);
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
    void Choose(DialogChoice choice);

    bool m_wizardMode;

    static const TFormBinding<TDorvaneDialog> Binding;
};
