/*
 * Fills a record's Title, Version and OSFlags from a folder's ini files. FindSetupIni picks the
 * setup file, ReadFolderDescription loads what is still needed, and ReadDescrSources copies the
 * values. The overloads taking paths only load snapshots and pass them on to those taking
 * snapshots. A record with a Description is left untouched, and Description itself is not written
 * here.
 */
#include "descr_sources.h"

#include <vector>

#include "classes.h"
#include "folder_file.h"
#include "sysutils.h"

namespace {

std::string OwnSetupFile(const std::string& folder) { return FileInFolder(folder, kSetupFileName); }

// The entries of [InstallPath] as "key=value", in file order: keys without a
// value left out, a key given twice taken once, at its first place.
std::vector<std::string> InstallPathEntries(const TIniSnapshot& ini) {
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

std::string FindSetupIni(const std::string& folder) { return FindSetupIni(folder, TIniSnapshot::Load(OwnSetupFile(folder))); }

std::string FindSetupIni(const std::string& folder, const TIniSnapshot& ownSetup) {
    if (!ownSetup.Exists()) return "";
    // A missing InstallType reads as "", not "0", so such a folder goes on to the [InstallPath]
    // search.
    if (ownSetup.ReadString("Root", "InstallType", "") == "0") return OwnSetupFile(folder);
    for (const std::string& entry : InstallPathEntries(ownSetup)) {
        // The search covers the whole "key=value" text. "1=Disk, drv\a.ini" gives "drv\a.ini"
        // below the folder: the part after the first comma, trimmed. Entries without a comma are
        // passed over.
        const size_t comma = entry.find(',');
        if (comma != std::string::npos) return FileInFolder(folder, Trim(entry.substr(comma + 1)));
    }
    return "";
}

void ReadFolderDescription(DescrStruct* record, const std::string& folder) {
    ReadFolderDescription(record, folder, TIniSnapshot::Load(OwnSetupFile(folder)));
}

void ReadFolderDescription(DescrStruct* record, const std::string& folder, const TIniSnapshot& ownSetup,
                           bool languageFileMayBeThere) {
    // A described record reads nothing; looking for its files would be wasted.
    if (!record->Description.empty()) return;
    const std::string setupIni = FindSetupIni(folder, ownSetup);
    if (setupIni.empty()) return;
    const TIniSnapshot languageIni =
        languageFileMayBeThere ? TIniSnapshot::Load(FileInFolder(folder, kLanguageFileName)) : TIniSnapshot();
    // When the folder's own file was chosen, the snapshot already in hand is used, which saves a
    // second load.
    if (setupIni == OwnSetupFile(folder))
        ReadDescrSources(record, ownSetup, languageIni);
    else
        ReadDescrSources(record, TIniSnapshot::Load(setupIni), languageIni);
}

void ReadDescrSources(DescrStruct* record, const std::string& setupIni, const std::string& languageIni) {
    if (!record->Description.empty()) return;
    ReadDescrSources(record, TIniSnapshot::Load(setupIni), TIniSnapshot::Load(languageIni));
}

void ReadDescrSources(DescrStruct* record, const TIniSnapshot& setupIni, const TIniSnapshot& languageIni) {
    if (!record->Description.empty()) return;
    if (setupIni.Exists()) {
        record->Version = setupIni.ReadString("DorvaneInfo", "Version", "");
        TStringList tags;
        setupIni.ReadSection("OS_Language_Tag", tags);
        // Only the presence of a tag's key counts, not its value. Flags are set here but not
        // cleared, so those already set in the record stay.
        for (int i = 0; i < kOSTagCount; ++i)
            if (tags.IndexOf(OSTagTable[i]) >= 0) record->OSFlags[i] = true;
    }
    if (languageIni.Exists()) record->Title = languageIni.ReadString("Default", "Title", "");
}
