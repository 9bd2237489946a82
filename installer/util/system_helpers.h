// Text, path and operating-system helpers of the installer. They keep no state
// between calls and run on whichever thread calls them.
#pragma once

#include <windows.h>

#include <string>

#include "classes.h"

// The pieces of text between the delimiters; every piece but the last is
// trimmed. An empty delimiter gives the whole text as the one piece.
TStringList SplitString(const std::string& text, const std::string& delimiter);

// The Windows directory without a trailing "\" (C:\ gives C:).
std::string GetWindowsDir();
// The two forms above, applied to a directory as read: a directory of exactly
// three characters is taken to be a drive root ending in "\".
std::string WindowsDirForm(const std::string& dir);
std::string FileInWindowsDir(const std::string& dir, const std::string& name);
// The full path of a file in the system's Windows directory.
std::string FileInWindowsDir(const std::string& name);

// The text from the 1-based position to its end; "" for a position outside it.
std::string RightFrom(const std::string& text, int position);

bool IsVistaOrLater();

// Forces a reboot; a platform text containing "NT" enables the shutdown
// privilege around the request. True when the request was accepted.
bool RebootSystem(const std::string& platform);
bool EnablePrivilege(const std::string& name);
bool DisablePrivilege(const std::string& name);
// Receives the name of a failed step of the above; such failures are shown
// nowhere, the results alone tell the callers.
void ReportError(const std::string& step);

// The call that hands the reboot request to Windows. Under Wine a real request
// ends every process of the prefix, so tests put a recorder here. Returns the
// call that was in place.
using ExitWindowsCall = BOOL (*)(UINT flags, DWORD reason);
ExitWindowsCall SetExitWindowsCall(ExitWindowsCall call);

// Resolves "." and ".." steps of a path; a ".." that climbs above the start
// gives "".
std::string NormalizePath(const std::string& path);
