// Saving the file list: the overwrite question and the save dialog.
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
            // "X:" alone would name the drive's current folder, not its root.
            SaveDialog1->SetInitialDir(IncludeTrailingBackslash(SCDPath));
            if (!SaveDialog1->Execute()) return;
            path = ApplyTextFilterExtension(SaveDialog1->FileName(), SaveDialog1->FilterIndex() == 1);
        }
    }
    SaveFileList(path, lines);
    m_fileWritten = true;
}
