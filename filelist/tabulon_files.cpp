/*
 * Turns folder texts into full paths by string work; only AtStartup asks the system, for the
 * current folder. SCDPathOf relies on an absolute start folder, such as the one AtStartup yields.
 */
#include "tabulon_files.h"

#include <windows.h>

#include <vector>

#include "folder_file.h"
#include "sysutils.h"

TabulonFiles TabulonFiles::InFolder(const std::string& folder) {
    return {ExcludeTrailingBackslash(folder), FileInFolder(folder, "TECHSUPP.ini"),
            FileInFolder(folder, "FileList_Exp.ini")};
}

TabulonFiles TabulonFiles::AtStartup() {
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        // On success n is the length without the closing zero; for a buffer that is too small it
        // is the size needed, zero included. So only n below the buffer size means a complete
        // path.
        const DWORD n = GetCurrentDirectoryA(static_cast<DWORD>(buffer.size()), buffer.data());
        if (n == 0) throw Exception("Cannot read the current folder. " + SysErrorMessage(GetLastError()));
        if (n < buffer.size()) return InFolder(std::string(buffer.data(), n));
        buffer.resize(n);
    }
}

std::string DefaultSCDFolder(const std::string& programPath) {
    // Without its trailing backslash the program's folder counts as a name, so the second
    // ExtractFilePath steps up to its parent.
    const std::string programFolder = ExcludeTrailingBackslash(ExtractFilePath(programPath));
    return IncludeTrailingBackslash(ExtractFilePath(programFolder));
}

namespace {

bool IsUNC(const std::string& path) { return path.compare(0, 2, "\\\\") == 0; }
bool HasDrive(const std::string& path) { return path.size() >= 2 && path[1] == ':'; }

// "X:" of a drive path, "\\server\share" of a UNC path.
std::string RootOf(const std::string& path) {
    if (!IsUNC(path)) return path.substr(0, 2);
    const size_t server = path.find('\\', 2);
    if (server == std::string::npos) return path;
    const size_t share = path.find('\\', server + 1);
    return share == std::string::npos ? path : path.substr(0, share);
}

}  // namespace

std::string SCDPathOf(const std::string& folderText, const std::string& startFolder) {
    if (folderText.empty()) return "";
    // From D:\Work, "\CD" becomes D:\CD and "CD" becomes D:\Work\CD; from \\srv\pub\x, "\CD"
    // becomes \\srv\pub\CD.
    std::string path = folderText;
    // A path with a drive or a server stays as it is ("X:name" means the
    // drive's own current folder, which the system resolves).
    if (!IsUNC(path) && !HasDrive(path))
        path = path[0] == '\\' ? RootOf(startFolder) + path : IncludeTrailingBackslash(startFolder) + path;
    return ExcludeTrailingBackslash(path);
}
