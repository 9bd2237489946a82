// Saving the file list: the overwrite question, the save dialog and its
// question before a file is replaced.
#include <windows.h>

#include "save_file_list.h"
#include "sysutils.h"
#include "tabulon.h"

void TTabulon::btnSaveClick(TObject*) {
    const DateEdits date{edtMonth->Text(), edtDay->Text(), edtYear->Text()};
    const TStringList lines = FileListLines(Indent(), date);
    std::string path = FileListTarget(SCDPath);
    if (FileExists(path)) {
        const std::string question = "Overwrite the existed file ? \n" + path;
        if (MessageBoxA(Handle(), question.c_str(), "Tabulon", MB_YESNO) != IDYES) {
            path = ChooseOtherTarget();
            if (path.empty()) return;
        }
    }
    SaveFileList(path, lines);
    m_fileWritten = true;
}

std::string TTabulon::ChooseOtherTarget() {
    // The dialog opens in the analysed folder each time: a name with a folder
    // from the last time would take it there instead. "X:" alone would name
    // the drive's current folder, not its root.
    SaveDialog1->SetInitialDir(IncludeTrailingBackslash(SCDPath));
    SaveDialog1->SetFileName("");
    for (;;) {
        if (!SaveDialog1->Execute()) return "";
        const std::string chosen = ApplyTextFilterExtension(SaveDialog1->FileName(), SaveDialog1->FilterIndex() == 1);
        if (!FileExists(chosen)) return chosen;
        // The file the extension names may not be the one the user saw named:
        // asked about in any case, as the system's own dialogs ask. "No" goes
        // back to the dialog, where the user was.
        const std::string question = chosen + " already exists.\nDo you want to replace it?";
        if (MessageBoxA(Handle(), question.c_str(), "Tabulon", MB_YESNO | MB_ICONWARNING) == IDYES) return chosen;
    }
}
