// The run log: the catalogue copied at the normal start, with the CD root and
// the run state of the listed items written into it.
#include <windows.h>

#include "catalogue_sections.h"
#include "formzk_model.h"
#include "inifiles.h"
#include "sysutils.h"

namespace {

// A line break would end the value early and put the rest on a line of its own,
// where it could read as a key of another item.
std::string OneLine(const std::string& value) { return value.substr(0, value.find_first_of("\r\n")); }

// A catalogue copied from a CD may be read-only, and the copy keeps that
// attribute; the log must take the state keys.
bool CopyCatalogue(const std::string& catalogue, const std::string& log) {
    if (!CopyFileA(catalogue.c_str(), log.c_str(), FALSE)) return false;
    ClearReadOnly(log);
    return true;
}

}  // namespace

bool TFormZKModel::CreateRunLog() {
    std::string logPath = WindowsFilePath(logIniName);
    if (!CopyCatalogue(WindowsFilePath(tmpIniName), logPath)) return false;
    TIniFile log(logPath);
    log.WriteString(kSetupItem, "InitialDir", OneLine(sourceRoot));
    return true;
}

bool TFormZKModel::WriteLogIni() {
    std::string logPath = WindowsFilePath(logIniName);
    if (!FileExists(logPath) && !CopyCatalogue(WindowsFilePath(tmpIniName), logPath)) {
        ShowMessageDlg("Can not create log file: " + logPath, DialogButtons::ok);
        return false;
    }
    SyncSelection();

    // The keys in list order, taken under the item lock and written after it.
    std::vector<std::pair<std::string, std::string>> keys;
    {
        std::lock_guard<TItemLock> guard(itemLock);
        for (const auto& item : items) {
            std::string prefix = "(" + item->Number + ")";
            keys.emplace_back(prefix + "Selected", item->Selected);
            keys.emplace_back(prefix + "Done", item->Done);
            keys.emplace_back(prefix + "OldVersion", item->OldVersion);
            keys.emplace_back(prefix + "isUninstalled", item->isUninstalled);
        }
    }
    // Each key is written on its own; a key that is refused raises the INI
    // file's error and leaves the keys before it written and the rest as the
    // log had them.
    TIniFile log(logPath);
    log.WriteInteger(kSetupItem, "Support Dorvane", supportFlag);
    for (const auto& [key, value] : keys) log.WriteString(kSetupItem, key, OneLine(value));
    return true;
}
