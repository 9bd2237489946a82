#include "formzk_model.h"

#include <windows.h>

#include "sysutils.h"
#include "util/windows_dir.h"

TFormZKModel::TFormZKModel() : tmpIniName("Kocd_tmp.ini"), logIniName("Kocd_log.ini") {
    std::vector<std::string> words = SplitCommandLine(GetCommandLineA());
    if (!words.empty()) params.assign(words.begin() + 1, words.end());
}

bool TFormZKModel::HasRecoverSwitch() const {
    for (const std::string& p : params)
        if (SameText(p, "-recover")) return true;
    return false;
}

std::string TFormZKModel::ProgramFolder() const { return ExtractFilePath(ApplicationExeName()); }

std::string TFormZKModel::WindowsFilePath(const std::string& name) { return FileInWindowsDir(name); }
std::string TFormZKModel::ProgramFileName() const { return ExtractFileName(ApplicationExeName()); }
