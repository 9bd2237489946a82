// The reboot request and the token privileges around it. They keep no state
// but the replaceable call below and run on whichever thread calls them.
#pragma once

#include <windows.h>

#include <string>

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
