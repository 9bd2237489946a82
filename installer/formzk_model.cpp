#include "formzk_model.h"

#include <windows.h>

#include "sysutils.h"
#include "util/windows_dir.h"

TFormZKModel::TFormZKModel()
    : tmpIniName("Kocd_tmp.ini"), logIniName("Kocd_log.ini"), params(CommandLineParameters()) {}

std::vector<std::string> TFormZKModel::CommandLineParameters() {
    std::vector<std::string> words = SplitCommandLine(GetCommandLineA());
    if (!words.empty()) words.erase(words.begin());
    return words;
}

bool TFormZKModel::HasRecoverSwitch(const std::vector<std::string>& parameters) {
    for (const std::string& p : parameters)
        if (SameText(p, "-recover")) return true;
    return false;
}

bool TFormZKModel::HasRecoverSwitch() const { return HasRecoverSwitch(params); }

std::string TFormZKModel::ProgramFolder() const { return ExtractFilePath(ApplicationExeName()); }

std::string TFormZKModel::WindowsFilePath(const std::string& name) { return FileInWindowsDir(name); }
std::string TFormZKModel::ProgramFileName() const { return ExtractFileName(ApplicationExeName()); }
