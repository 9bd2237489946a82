// What the model asks of the window. The hooks that the install worker calls
// hand their window work to the main thread and wait until it is done
// (Synchronize runs it at once on the main thread); system boxes are shown
// on the calling thread.
#include <windows.h>

#include <memory>

#include "dorvane_dialog.h"
#include "formzk.h"

void TFormZK::NoteBox() {
    if (HasRecoverSwitch()) {
        int none = 0;
        m_exitCode.compare_exchange_strong(none, static_cast<int>(UnattendedExit::errorShown));
    }
}

int TFormZK::Box(HWND owner, const std::string& text, const std::string& caption, unsigned type) {
    NoteBox();
    return ShowMessageBox(owner, text, caption, type);
}

void TFormZK::WarningBox(const std::string& text) { Box(nullptr, text, "Dorvane", MB_OK | MB_ICONWARNING); }

void TFormZK::SystemBox(const std::string& text, const std::string& caption, unsigned type, bool ownedByMainWindow) {
    const std::string shownCaption = caption.empty() ? Application->Title() : caption;
    HWND owner = ownedByMainWindow && HandleAllocated() ? Handle() : nullptr;
    Box(owner, text, shownCaption, type);
}

TModalResult TFormZK::ShowMessageDlg(const std::string& text, DialogButtons buttons) {
    NoteBox();
    TModalResult answer = mrCancel;
    Synchronize([&] {
        if (!msgDialog->Visible()) {
            answer = msgDialog->ShowMessageDlg(text, buttons);
            return;
        }
        // The box waits below this call for the answer to another question
        // (the cancel or close question): this message gets a box of its own.
        std::unique_ptr<TDorvaneDialog> box(MakeDialog("msgDialog2"));
        answer = box->ShowMessageDlg(text, buttons);
    });
    return answer;
}

bool TFormZK::IsRowTicked(int row) {
    bool ticked = false;
    Synchronize([&] {
        if (row >= 0 && row < ListView1->Items().Count()) ticked = ListView1->Items().Item(row)->Checked();
    });
    return ticked;
}

void TFormZK::SetRowTicked(int row, bool ticked) {
    Synchronize([&] {
        if (row < 0 || row >= ListView1->Items().Count()) return;
        TListItem* item = ListView1->Items().Item(row);
        item->SetChecked(ticked);
        item->SetImageIndex(ticked ? 1 : 0);
    });
}

void TFormZK::SetRowStatus(int row, const std::string& text) {
    Synchronize([&] { SetCell(row, cellStatus, text); });
}

void TFormZK::SetRowInstalledVersion(int row, const std::string& text) {
    Synchronize([&] { SetCell(row, cellInstalled, text); });
}

void TFormZK::ShowWorkingRow(int row) {
    Synchronize([&] {
        if (row >= 0 && row < ListView1->Items().Count()) ListView1->Items().Item(row)->MakeVisible(false);
        ListView1->Repaint();
    });
}

void TFormZK::RepaintList() {
    Synchronize([&] { ListView1->Repaint(); });
}

void TFormZK::ShowProgress(bool show) {
    Synchronize([&] { ShowProgressNow(show); });
}

void TFormZK::ShowMessageText(const std::string& text) {
    Synchronize([&] { ShowMessageTextNow(text); });
}
