// The run log: the catalogue copied at the normal start, with the CD root and
// the run state of the listed items written into it.
#include <windows.h>

#include <utility>
#include <vector>

#include "catalogue_sections.h"
#include "formzk_model.h"
#include "ini_text_edit.h"
#include "sysutils.h"
#include "whole_file.h"

namespace {

using LogKeys = std::vector<std::pair<std::string, std::string>>;

// A line break would end the value early and put the rest on a line of its own,
// where it could read as a key of another item.
std::string OneLine(const std::string& value) { return value.substr(0, value.find_first_of("\r\n")); }

// The log is written whole or not at all: `base` (the text it starts from)
// with the keys set in [SETUP_ITEM], composed in memory and put in its place
// by a copy that is read back first. A log cut short by a full disk would
// resume the wrong items. A text that already is the log needs no writing.
bool WriteRunLog(const std::string& logPath, const std::string& base, bool baseIsTheLog, const LogKeys& keys) {
    TIniText log(base);
    for (const auto& [key, value] : keys)
        if (!log.Write(kSetupItem, key, OneLine(value))) return false;
    const std::string text = log.Bytes();
    if (baseIsTheLog && text == base) return true;
    return WriteFileReplacing(logPath, text, "kcd") == ERROR_SUCCESS;
}

}  // namespace

std::string TFormZKModel::RunLogFailure() const { return "Can not create log file: " + WindowsFilePath(logIniName); }

bool TFormZKModel::CreateRunLog() {
    std::string catalogue;
    return ReadWholeFile(WindowsFilePath(tmpIniName), catalogue) == ERROR_SUCCESS &&
           WriteRunLog(WindowsFilePath(logIniName), catalogue, false, {{"InitialDir", sourceRoot}});
}

bool TFormZKModel::WriteLogIni() {
    SyncSelection();
    // The keys in list order, taken under the item lock and written after it.
    LogKeys keys{{"Support Dorvane", IntToStr(supportFlag)}};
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
    // A missing log starts again from the catalogue; a log that is there but
    // cannot be read is never replaced by one without its state.
    const std::string logPath = WindowsFilePath(logIniName);
    const bool logExists = FileExists(logPath);
    std::string base;
    if (ReadWholeFile(logExists ? logPath : WindowsFilePath(tmpIniName), base) != ERROR_SUCCESS) return false;
    return WriteRunLog(logPath, base, logExists, keys);
}
