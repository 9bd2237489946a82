// The shell's folder browser. The caller describes the browser (owner,
// root, title, flags, callback) in a BROWSEINFOA record; this runs it,
// turns the chosen item into its path and frees what the shell gave back.
#pragma once

#include <windows.h>
#include <shlobj.h>

#include <string>

// Shows the browser modally and returns the chosen folder's path, or an
// empty text when the user cancelled or chose an item that is no folder of
// the file system. COM is initialised on the calling thread for the call
// when it is not already.
std::string ShellBrowseForFolder(BROWSEINFOA& info);
