/*
 * Shows the shell's folder dialog and returns the path picked in it. BrowseForFolder turns the
 * root into an item list and gives the dialog a callback together with the start path. The dialog
 * then calls BrowseCallbackProc while it is open, and hands it that path as `data`.
 */
#include "folder_browser.h"

#include <vector>

#include "forms/shell_browser.h"
#include "forms/user_handles.h"

std::string BrowseForFolder(HWND owner, const std::string& rootPath, const std::string& initialPath) {
    char displayName[MAX_PATH] = "";
    // A writable, terminated copy, because lParam carries a plain pointer. It must live until the
    // dialog has closed.
    std::vector<char> initial(initialPath.begin(), initialPath.end());
    initial.push_back('\0');
    TItemIdList root(rootPath.empty() ? nullptr : PathToPIDL(rootPath));

    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.pidlRoot = root.Get();
    info.pszDisplayName = displayName;
    info.lpszTitle = "Select Working Directory!";
    info.ulFlags = 0;
    info.lpfn = BrowseCallbackProc;
    info.lParam = reinterpret_cast<LPARAM>(initial.data());
    info.iImage = 0;
    return ShellBrowseForFolder(info);
}

int CALLBACK BrowseCallbackProc(HWND window, UINT message, LPARAM lParam, LPARAM data) {
    if (message == BFFM_INITIALIZED) {
        // TRUE says that `data` is a path text; FALSE would have it read as an item list.
        SendMessageA(window, BFFM_SETSELECTIONA, TRUE, data);
    } else if (message == BFFM_SELCHANGED) {
        char path[MAX_PATH] = "";
        if (SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(lParam), path))
            SendMessageA(window, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(path));
    }
    return 0;
}

LPITEMIDLIST PathToPIDL(const std::string& path) {
    // A path too long for the buffer names no folder.
    wchar_t wide[MAX_PATH] = L"";
    // The length -1 converts the terminator too, so at most 259 characters fit; a longer path
    // makes the call return 0.
    if (!MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, path.c_str(), -1, wide, MAX_PATH)) return nullptr;
    IShellFolder* desktop = nullptr;
    if (FAILED(SHGetDesktopFolder(&desktop)) || !desktop) return nullptr;
    LPITEMIDLIST list = nullptr;
    const HRESULT parsed = desktop->ParseDisplayName(nullptr, nullptr, wide, nullptr, &list, nullptr);
    desktop->Release();
    return SUCCEEDED(parsed) ? list : nullptr;
}
