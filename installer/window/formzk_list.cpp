// The item list: installed-state detection and the fill, the column layout
// under the header panels, ticking rows, row colours, hover hints, and the
// message line with its scrolling and the progress count.
#include <windows.h>

#include <algorithm>

#include "formzk.h"
#include "language.h"
#include "sysutils.h"

namespace {

const int kColumns = 6;
const int kLastColumn = 5;

const TColor kGreyText = 0x808080;
const TColor kBlueBack = 0xFF0000;

const int kScrollPause = 3000;
const int kScrollStep = 300;

}  // namespace

void TFormZK::DetectInstalledState() {
    for (auto& item : items) {
        item->DefaultDriver = false;
        if (!item->VerUtil.IsExist()) continue;
        bool defaultDriver = false;
        item->OldVersion = item->VerUtil.GetVersion(defaultDriver);
        item->DefaultDriver = defaultDriver;
    }
}

void TFormZK::FillItemList() {
    LayoutColumns();
    ListView1->Items().Clear();
    ShowMessageText(TranslateStr("Please select the items you wish to install, and click GO to start the installation."));
    for (int i = 0; i < itemCount; ++i) {
        const ITEM& item = *items[i];
        TListItem* row = ListView1->Items().Add();
        row->SetCaption("");
        for (int cell = 1; cell < kColumns; ++cell) row->SubItems().Add("");
        row->SubItems().SetStrings(cellTitle, item.Title);
        const bool newer = IsNewerVersion(item.Version, item.OldVersion);
        bool ticked = true;
        if (item.DefaultDriver || (newer && item.OldVersion.empty()))
            row->SubItems().SetStrings(cellStatus, TranslateStr("Not installed"));
        else if (newer)
            row->SubItems().SetStrings(cellStatus, TranslateStr("Outdated"));
        else {
            row->SubItems().SetStrings(cellStatus, TranslateStr("Updated"));
            ticked = false;
        }
        if (!item.Installable) ticked = false;
        if (ticked && FindBlockingPrerequisite(i) >= 0) ticked = false;
        SetRowTicked(i, ticked);
        row->SubItems().SetStrings(cellAvailable, item.Version);
        row->SubItems().SetStrings(cellInstalled, item.OldVersion.empty() ? TranslateStr("None") : item.OldVersion);
        const bool reboot = item.Install.Reboot == "1" || item.Uninstall.Reboot == "1";
        row->SubItems().SetStrings(cellReboot, TranslateStr(reboot ? "Yes" : "No"));
    }
}

void TFormZK::LayoutColumns() {
    int used = 0;
    for (int column = 0; column < kLastColumn; ++column) used += ListView1->Column(column).Width();
    ListView1->Column(kLastColumn).SetWidth(ListView1->Width() - used - (itemCount > 11 ? 18 : 1));
    plHeader->SetBounds(ListView1->Left(), plHeader->Top(), ListView1->Width(), plHeader->Height());
    TPanel* headers[kColumns] = {plColumn0, plColumn1, plColumn2, plColumn3, plColumn4, plColumn5};
    for (int column = 0; column < kLastColumn; ++column)
        headers[column]->SetWidth(ListView1->Column(column).Width() - 2);
    plColumn1->SetCaption(TranslateStr(tab == 0 ? "Driver" : "Utility"));
    plColumn2->SetCaption(TranslateStr("Status"));
    plColumn3->SetCaption(TranslateStr("Available Version"));
    plColumn4->SetCaption(TranslateStr("Installed Version"));
    plColumn5->SetCaption(TranslateStr("Reboot"));
    for (int column = 1; column < kColumns; ++column) headers[column]->SetHint(headers[column]->Caption());
}

void TFormZK::sptColumn1CanResize(TObject* Sender, int& NewSize, bool&) {
    const int c = static_cast<TComponent*>(static_cast<TSplitter*>(Sender))->Tag();
    if (c == 0) return;
    TListColumn& column = ListView1->Column(c);
    TListColumn& last = ListView1->Column(kLastColumn);
    const int w = column.Width();
    const int l = last.Width();
    const int d = NewSize + 2 - w;
    if (d < 0) {
        column.SetWidth(NewSize + 2);
        last.SetWidth(l - d);
    } else if (d < l) {
        last.SetWidth(l - d);
        column.SetWidth(NewSize + 2);
    }
}

void TFormZK::ListView1Click(TObject*) {
    TListItem* selected = ListView1->Selected();
    if (!selected) return;
    const int i = selected->Index();
    if (runControl == RunControl::idle) {
        const bool installable = ReadItem(i, [](const ITEM& item) { return item.Installable; });
        if (installable && FindBlockingPrerequisite(i) == -1) {
            const bool ticked = !IsRowTicked(i);
            SetRowTicked(i, ticked);
            if (!inDependencyUpdate) {
                inDependencyUpdate = true;
                PropagateDependencies(i, ticked);
                inDependencyUpdate = false;
            }
        }
    }
    UpdateButtons();
}

void TFormZK::ListView1KeyPress(TObject* Sender, char& Key) {
    if (Key == ' ') ListView1Click(Sender);
}

void TFormZK::ListView1DblClick(TObject*) {}

void TFormZK::ListView1MouseDown(TObject*, TMouseButton, TShiftState, int, int) {}

void TFormZK::ListView1CustomDrawItem(TListView* Sender, TListItem* Item, TCustomDrawState, bool&) {
    const RunControl run = runControl;
    if ((run == RunControl::aborting || run == RunControl::paused) && Sender->Selected()) Sender->SetSelected(nullptr);
    const int row = Item->Index();
    if (row >= itemCount) return;
    const bool installable = ReadItem(row, [](const ITEM& item) { return item.Installable; });
    if (installable) {
        Sender->Canvas().Font().SetColor(clBlack);
    } else {
        Sender->Canvas().Font().SetColor(kGreyText);
        if (!Item->Cut()) Item->SetCut(true);
    }
    if (run != RunControl::idle && row == currentIndex) {
        if (Sender->Selected()) Sender->SetSelected(nullptr);
        Sender->Canvas().Brush().SetColor(kBlueBack);
        Sender->Canvas().Font().SetColor(clWhite);
    }
}

std::string TFormZK::RowHint(int row) {
    struct Facts {
        std::string description, title;
        bool installable, defaultDriver;
    };
    const Facts facts = ReadItem(row, [](const ITEM& item) {
        return Facts{item.Description, item.Title, item.Installable, item.DefaultDriver};
    });
    std::string hint = facts.description;
    if (!facts.installable) {
        hint = TranslateStr(
            "Dorvane does not support the installation of TheSoftware. Please install this software from Support CD.");
        const size_t at = hint.find("TheSoftware");
        if (at == std::string::npos)
            hint = facts.title + hint;
        else
            hint.replace(at, 11, facts.title);
        ListView1->SetCursor(crDefault);
    } else {
        const int blocking = FindBlockingPrerequisite(row);
        if (blocking != -1)
            hint += "\n" + TranslateStr("Please install the following item(s) first:") +
                    ReadItem(blocking, [](const ITEM& item) { return item.Title; });
    }
    if (facts.defaultDriver)
        hint += " (" + TranslateStr("The driver in use now for this device is Windows default driver.") + ")";
    return hint;
}

void TFormZK::ListView1MouseMove(TObject*, TShiftState, int X, int Y) {
    hoverActive = true;
    if (!ListView1->Focused()) ListView1->SetFocus();
    TListItem* row = ListView1->GetItemAt(X, Y);
    const RunControl run = runControl;
    if (run == RunControl::aborting || run == RunControl::paused || !row) {
        if (ListView1->Cursor() == crHandPoint) ListView1->SetCursor(crDefault);
    } else {
        ListView1->SetCursor(crHandPoint);
        row->SetSelected(true);
    }
    if (!row || row->Index() >= itemCount) return;
    row->SetFocused(true);
    ShowMessageText(RowHint(row->Index()));
}

void TFormZK::ShowMessageTextNow(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '@'), text.end());
    lblMessage->SetLayout(lblMessage->Canvas().TextWidth(text) > 2 * lblMessage->Width() ? tlTop : tlCenter);
    if (lblMessage->Caption() == text) return;
    lblMessage->SetTop(0);
    lblMessage->SetCaption(text);
    if (lblMessage->Height() > plMessage->Height()) {
        tmrLblMessage->SetEnabled(true);
    } else {
        tmrLblMessage->SetEnabled(false);
        tmrLblMessage->SetInterval(kScrollPause);
    }
}

void TFormZK::tmrLblMessageTimer(TObject*) {
    tmrLblMessage->SetEnabled(false);
    if (lblMessage->Top() + lblMessage->Height() + 20 < plMessage->Height()) {
        lblMessage->SetTop(0);
        tmrLblMessage->SetInterval(kScrollPause);
    } else {
        lblMessage->SetTop(lblMessage->Top() - 2);
        tmrLblMessage->SetInterval(kScrollStep);
    }
    tmrLblMessage->SetEnabled(true);
}

void TFormZK::ShowProgressNow(bool show) {
    if (!show) {
        lblPercent->Hide();
        return;
    }
    lblPercent->SetCaption(IntToStr(doneCount) + "/" + IntToStr(selectedCount));
    lblPercent->Show();
}

void TFormZK::SetCell(int row, int column, const std::string& text) {
    if (row >= 0 && row < ListView1->Items().Count()) ListView1->Items().Item(row)->SubItems().SetStrings(column, text);
}
