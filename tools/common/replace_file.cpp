#include "replace_file.h"

#include <windows.h>

#include "file_beside.h"
#include "handles.h"
#include "sysutils.h"

namespace {

const DWORD kCarriedAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_TEMPORARY;

// After a failed ReplaceFile: the old content back under the target's name
// where the failure left it under the backup's, and the backup made for it
// removed where it holds nothing of the target's.
void RecoverFromBackup(const std::string& backup, const std::string& target) {
    if (GetFileAttributesA(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
        DeleteFileA(backup.c_str());
        return;
    }
    // Should this fail too, the old content stays under the backup's name.
    MoveFileExA(backup.c_str(), target.c_str(), 0);
}

}  // namespace

bool CarryOverAttributes(const std::string& from, const std::string& to) {
    const DWORD attributes = GetFileAttributesA(from.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    return SetFileAttributesA(to.c_str(), (attributes & kCarriedAttributes) | FILE_ATTRIBUTE_ARCHIVE) != 0;
}

bool ReplaceByCopy(const std::string& copy, const std::string& target) {
    const DWORD attributes = GetFileAttributesA(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !CarryOverAttributes(target, copy)) return false;
    // With a backup of a name of its own, every failure of ReplaceFile leaves
    // the old content under a known name; without one, ReplaceFile may delete
    // it before the copy is in place, or move it to a name of the system's
    // choice that needs 14 characters beyond the folder. The name is taken
    // with an empty file, which ReplaceFile writes over.
    THandle reserved;
    const std::string backup = CreateFileBeside(target, "bak", nullptr, reserved);
    if (backup.empty()) return false;
    reserved.Close();

    ClearReadOnly(target);
    if (ReplaceFileA(target.c_str(), copy.c_str(), backup.c_str(), 0, nullptr, nullptr)) {
        DeleteFileA(backup.c_str());
        return true;
    }
    RecoverFromBackup(backup, target);
    SetFileAttributesA(target.c_str(), attributes);
    return false;
}
