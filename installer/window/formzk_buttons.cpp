// The main window's picture buttons (GO with its Pause and Continue faces,
// Cancel, minimise, close), the hover protocol that ties them to the message
// line, and the window's own close and show.
#include <windows.h>

#include "dorvane_dialog.h"
#include "formzk.h"
#include "language.h"

namespace {

void Put(TImage* button, TImage* holder) { button->Picture().Assign(holder->Picture()); }

const int kYes = 6;

}  // namespace

void TFormZK::UpdateButtons() {
    SyncSelection();
    Put(imgMini, imgMiniUp);
    Put(imgClose, imgCloseUp);
    switch (runControl.load()) {
        case run_control::idle:
            plListView->SetEnabled(true);
            if (selectedCount > 0) {
                Put(imgGo, imgGoUp);
                imgGo->SetEnabled(true);
            } else {
                Put(imgGo, imgGoDis);
                imgGo->SetEnabled(false);
            }
            Put(imgCancel, imgCancelDis);
            imgCancel->SetEnabled(false);
            imgClose->SetEnabled(true);
            aniInstalling->Hide();
            lblMessage->Show();
            break;
        case run_control::running:
            plListView->SetEnabled(false);
            Put(imgGo, imgStopUp);
            imgGo->SetEnabled(true);
            Put(imgCancel, imgCancelUp);
            imgCancel->SetEnabled(true);
            imgClose->SetEnabled(true);
            aniInstalling->SetActive(true);
            aniInstalling->Show();
            lblMessage->Hide();
            break;
        case run_control::aborting:
            plListView->SetEnabled(false);
            imgGo->SetEnabled(false);
            imgCancel->SetEnabled(false);
            aniInstalling->Hide();
            lblMessage->Show();
            break;
        case run_control::paused:
            plListView->SetEnabled(true);
            Put(imgGo, imgContUp);
            imgGo->SetEnabled(true);
            Put(imgCancel, imgCancelUp);
            imgCancel->SetEnabled(true);
            imgClose->SetEnabled(true);
            aniInstalling->SetActive(false);
            aniInstalling->Show();
            lblMessage->Hide();
            break;
        default:
            break;
    }
}

bool TFormZK::BeginHover(TShiftState shift) {
    if (shift.Contains(ssLeft) || hoverActive) return false;
    hoverActive = true;
    return true;
}

void TFormZK::imgMiniClick(TObject*) { Application->Minimize(); }
void TFormZK::imgMiniMouseDown(TObject*, TMouseButton, TShiftState, int, int) { Put(imgMini, imgMiniDown); }
void TFormZK::imgMiniMouseUp(TObject*, TMouseButton, TShiftState, int, int) { Put(imgMini, imgMiniUp); }
void TFormZK::imgMiniMouseMove(TObject*, TShiftState Shift, int, int) {
    if (!BeginHover(Shift)) return;
    Put(imgMini, imgMiniOver);
    ShowMessageText(TranslateStr("Minimize the window"));
}

void TFormZK::imgCloseClick(TObject*) { Close(); }
void TFormZK::imgCloseMouseDown(TObject*, TMouseButton, TShiftState, int, int) { Put(imgClose, imgCloseDown); }
void TFormZK::imgCloseMouseUp(TObject*, TMouseButton, TShiftState, int, int) { Put(imgClose, imgCloseUp); }
void TFormZK::imgCloseMouseMove(TObject*, TShiftState Shift, int, int) {
    if (!BeginHover(Shift)) return;
    Put(imgClose, imgCloseOver);
    ShowMessageText(TranslateStr("Close this application"));
}

void TFormZK::imgGoMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    switch (runControl.load()) {
        case run_control::idle: Put(imgGo, imgGoDown); break;
        case run_control::running: Put(imgGo, imgStopDown); break;
        case run_control::paused: Put(imgGo, imgContDown); break;
        default: break;
    }
}

void TFormZK::imgGoMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    switch (runControl.load()) {
        case run_control::idle: Put(imgGo, imgGoUp); break;
        case run_control::running: Put(imgGo, imgStopUp); break;
        case run_control::paused: Put(imgGo, imgContUp); break;
        default: break;
    }
}

void TFormZK::imgGoMouseMove(TObject*, TShiftState Shift, int, int) {
    if (!BeginHover(Shift)) return;
    switch (runControl.load()) {
        case run_control::idle:
            Put(imgGo, imgGoOver);
            ShowMessageText(TranslateStr("Start to install the selected items"));
            break;
        case run_control::running: Put(imgGo, imgStopOver); break;
        case run_control::paused: Put(imgGo, imgContOver); break;
        default: break;
    }
}

void TFormZK::imgCancelMouseDown(TObject*, TMouseButton, TShiftState, int, int) { Put(imgCancel, imgCancelDown); }
void TFormZK::imgCancelMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    if (imgCancel->Enabled()) Put(imgCancel, imgCancelUp);
}
void TFormZK::imgCancelMouseMove(TObject*, TShiftState Shift, int, int) {
    if (!BeginHover(Shift)) return;
    Put(imgCancel, imgCancelOver);
    ShowMessageText(TranslateStr("Abort the installation"));
}

void TFormZK::ShowIdleMessage() {
    if (imgGo->Enabled())
        ShowMessageText(TranslateStr("Please select the items you wish to install, and click GO to start the installation."));
    else
        ShowMessageText(TranslateStr("Please select items to install"));
}

void TFormZK::imgBgMouseMove(TObject*, TShiftState, int, int) {
    if (!hoverActive) return;
    hoverActive = false;
    UpdateButtons();
    if (runControl == run_control::idle)
        ShowIdleMessage();
    else if (runControl == run_control::aborting)
        ShowMessageText(TranslateStr("Finishing the last installation...please wait..."));
}

void TFormZK::imgBgMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    // Each width change makes the list lay out and redraw its columns.
    TListColumn& last = ListView1->Column(5);
    last.SetWidth(last.Width() + 1);
    last.SetWidth(last.Width() - 1);
}

void TFormZK::FormClose(TObject*, TCloseAction& Action) {
    Action = caNone;
    if (runControl == run_control::idle) {
        Action = caFree;
    } else {
        const std::string question = TranslateStr(
            "Setup program is still running, closing this window can NOT stop the program. Are you sure to close the "
            "window?");
        if (ShowMessageDlg(question, 1) == kYes) Action = caFree;
    }
    if (Action == caFree) RegisterResume('d');
}

void TFormZK::FormShow(TObject*) {
    ListView1->SetColor(plListView->Color());
    SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
