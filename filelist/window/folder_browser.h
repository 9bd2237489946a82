// Choosing a folder in the shell's folder browser, titled "Select Working
// Directory!". Main thread only; the browser is modal over its owner.
#pragma once

#include <windows.h>
#include <shlobj.h>

#include <string>

// The chosen folder's path, or an empty text when the user cancelled or chose
// something that is no folder of the file system. An empty rootPath browses
// from the desktop (also when the shell cannot parse it); an empty
// initialPath preselects nothing.
std::string BrowseForFolder(HWND owner, const std::string& rootPath, const std::string& initialPath);

// The browser's callback: starts the browser on the path that `data` holds,
// and shows each newly selected folder's path as the status text.
int CALLBACK BrowseCallbackProc(HWND window, UINT message, LPARAM lParam, LPARAM data);

// The shell item list of `path` (absolute, from the desktop), to be freed
// with CoTaskMemFree; null when the shell cannot parse the path.
LPITEMIDLIST PathToPIDL(const std::string& path);
