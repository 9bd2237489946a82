#include "reboot.h"

#include <atomic>

#include "handles.h"

void ReportError(const std::string&) {}

namespace {

bool AdjustPrivilege(const std::string& name, DWORD attributes) {
    THandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.Receive())) {
        ReportError("OpenProcessToken");
        return false;
    }
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    if (!LookupPrivilegeValueA(nullptr, name.c_str(), &privileges.Privileges[0].Luid)) {
        ReportError("LookupPrivilegeValue");
        return false;
    }
    privileges.Privileges[0].Attributes = attributes;
    AdjustTokenPrivileges(token.Get(), FALSE, &privileges, 0, nullptr, nullptr);
    // A privilege the token does not hold "succeeds" with ERROR_NOT_ALL_ASSIGNED.
    if (GetLastError() != ERROR_SUCCESS) {
        ReportError("AdjustTokenPrivileges");
        return false;
    }
    return true;
}

BOOL CallExitWindows(UINT flags, DWORD reason) { return ExitWindowsEx(flags, reason); }

std::atomic<ExitWindowsCall> exitWindowsCall{CallExitWindows};

bool RequestReboot() {
    if (exitWindowsCall.load()(EWX_REBOOT | EWX_FORCE, 0)) return true;
    ReportError("Shutting down");
    return false;
}

const char kShutdownPrivilege[] = "SeShutdownPrivilege";

}  // namespace

bool EnablePrivilege(const std::string& name) { return AdjustPrivilege(name, SE_PRIVILEGE_ENABLED); }

bool DisablePrivilege(const std::string& name) { return AdjustPrivilege(name, 0); }

ExitWindowsCall SetExitWindowsCall(ExitWindowsCall call) { return exitWindowsCall.exchange(call); }

bool RebootSystem(const std::string& platform) {
    if (platform.find("NT") == std::string::npos) return RequestReboot();
    bool requested = EnablePrivilege(kShutdownPrivilege) && RequestReboot();
    DisablePrivilege(kShutdownPrivilege);
    return requested;
}
