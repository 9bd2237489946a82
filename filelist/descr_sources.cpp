#include "descr_sources.h"

#include <vector>

#include "classes.h"
#include "folder_file.h"
#include "inifiles.h"
#include "sysutils.h"

namespace {

// The entries of [InstallPath] as "key=value", in file order: keys without a
// value left out, a key given twice taken once, at its first place.
std::vector<std::string> InstallPathEntries(const TIniFile& ini) {
    TStringList keys;
    ini.ReadSection("InstallPath", keys);
    TStringList seen;
    std::vector<std::string> entries;
    for (const std::string& key : keys) {
        if (seen.IndexOf(key) >= 0) continue;
        seen.Add(key);
        const std::string value = ini.ReadString("InstallPath", key, "");
        if (!value.empty()) entries.push_back(key + "=" + value);
    }
    return entries;
}

}  // namespace

std::string FindSetupIni(const std::string& folder) {
    const std::string own = FileInFolder(folder, "TavoSetup.ini");
    if (!FileExists(own)) return "";
    const TIniFile ini(own);
    if (ini.ReadString("Root", "InstallType", "") == "0") return own;
    for (const std::string& entry : InstallPathEntries(ini)) {
        const size_t comma = entry.find(',');
        if (comma != std::string::npos) return FileInFolder(folder, Trim(entry.substr(comma + 1)));
    }
    return "";
}

void ReadFolderDescription(DescrStruct* record, const std::string& folder) {
    const std::string setupIni = FindSetupIni(folder);
    if (setupIni.empty()) return;
    ReadDescrSources(record, setupIni, FileInFolder(folder, "English.ini"));
}

void ReadDescrSources(DescrStruct* record, const std::string& setupIni, const std::string& languageIni) {
    if (!record->Description.empty()) return;
    if (FileExists(setupIni)) {
        const TIniFile ini(setupIni);
        record->Version = ini.ReadString("DorvaneInfo", "Version", "");
        TStringList tags;
        ini.ReadSection("OS_Language_Tag", tags);
        for (int i = 0; i < kOSTagCount; ++i)
            if (tags.IndexOf(OSTagTable[i]) >= 0) record->OSFlags[i] = true;
    }
    if (FileExists(languageIni)) record->Title = TIniFile(languageIni).ReadString("Default", "Title", "");
}
