// Saving the file list: the overwrite question and the save dialog.
#include <windows.h>

#include "save_file_list.h"
#include "sysutils.h"
#include "tabulon.h"

void TTabulon::btnSaveClick(TObject*) {
    const DateEdits date{edtMonth->Text(), edtDay->Text(), edtYear->Text()};
    const TStringList lines = FileListLines(Indent(), date);
    const std::string target = FileListTarget(SCDPath);
    if (!FileExists(target)) {
        SaveFileList(target, lines);
        return;
    }
    const std::string question = "Overwrite the existed file ? \n" + target;
    if (MessageBoxA(Handle(), question.c_str(), "Tabulon", MB_YESNO) == IDYES) {
        SaveFileList(target, lines);
        return;
    }
    // "X:" alone would name the drive's current folder, not its root.
    SaveDialog1->SetInitialDir(IncludeTrailingBackslash(SCDPath));
    if (!SaveDialog1->Execute()) return;
    SaveFileList(ApplyTextFilterExtension(SaveDialog1->FileName(), SaveDialog1->FilterIndex() == 1), lines);
}
