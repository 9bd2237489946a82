#include "system_helpers.h"

#include <atomic>
#include <vector>

#include "handles.h"
#include "sysutils.h"

TStringList SplitString(const std::string& text, const std::string& delimiter) {
    TStringList pieces;
    if (delimiter.empty()) {
        pieces.Add(text);
        return pieces;
    }
    size_t start = 0;
    // "1. 2. 3" split at "." gives "1", "2" and " 3" with its blank kept. Empty pieces stay: "1."
    // gives "1" and "", and an empty text gives one empty piece.
    for (size_t p; (p = text.find(delimiter, start)) != std::string::npos; start = p + delimiter.size())
        pieces.Add(Trim(text.substr(start, p - start)));
    pieces.Add(text.substr(start));
    return pieces;
}

namespace {

// Read whole, however long the path: a cut-off directory would name the
// catalogue somewhere else.
std::string ReadWindowsDirectory() {
    std::vector<char> buf(256);
    for (;;) {
        // On success n is the length without the closing NUL, so it is below the buffer size;
        // otherwise it is the size needed, and the loop reads again with a larger buffer.
        UINT n = GetWindowsDirectoryA(buf.data(), static_cast<UINT>(buf.size()));
        if (n == 0) return std::string();
        if (n < buf.size()) return std::string(buf.data(), n);
        buf.resize(n + 1);
    }
}

bool IsDriveRoot(const std::string& dir) { return dir.size() == 3; }

}  // namespace

std::string WindowsDirForm(const std::string& dir) { return IsDriveRoot(dir) ? dir.substr(0, 2) : dir; }

std::string FileInWindowsDir(const std::string& dir, const std::string& name) {
    return IsDriveRoot(dir) ? dir + name : dir + "\\" + name;
}

std::string GetWindowsDir() { return WindowsDirForm(ReadWindowsDirectory()); }

std::string FileInWindowsDir(const std::string& name) { return FileInWindowsDir(ReadWindowsDirectory(), name); }

std::string RightFrom(const std::string& text, int position) {
    // Position 0 must stop here: less 1 it would wrap to a huge index and substr would throw. For
    // "abcd", position 3 gives "cd" and position 5 gives "".
    if (position < 1 || static_cast<size_t>(position) > text.size()) return std::string();
    return text.substr(static_cast<size_t>(position) - 1);
}

bool IsVistaOrLater() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExA(&info)) return false;
    // Vista is version 6.0. Later systems may report a lower version than their own to a program
    // whose manifest does not name them, but still at least 6.
    return info.dwMajorVersion >= 6;
}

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

// EWX_FORCE closes running programs without letting them object, so their unsaved data is lost.
// Success means that the shutdown has been started; the calling code still runs on for a while.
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
    // Runs after a failed enable or a refused request too, and its own result does not change the
    // answer.
    DisablePrivilege(kShutdownPrivilege);
    return requested;
}

namespace {

// The first "\.." that is a whole step: followed by "\" or the end. A name that
// merely begins with two dots ("..foo") is no step up.
size_t FindParentStep(const std::string& path) {
    for (size_t p = path.find("\\.."); p != std::string::npos; p = path.find("\\..", p + 1))
        if (p + 3 == path.size() || path[p + 3] == '\\') return p;
    return std::string::npos;
}

}  // namespace

std::string NormalizePath(const std::string& path) {
    std::string result = path;
    // The "." steps must go before the ".." steps, or a ".." would remove the "." instead of the
    // folder: "a\b\.\.." has to become "a", not "a\b". Searching from the start each time also
    // resolves "\.\.\".
    for (size_t p; (p = result.find("\\.\\")) != std::string::npos;) result.replace(p, 3, "\\");
    if (result.size() >= 2 && result.compare(result.size() - 2, 2, "\\.") == 0) result.erase(result.size() - 2);
    for (size_t p; (p = FindParentStep(result)) != std::string::npos;) {
        // Each pass removes a folder together with the ".." behind it: "C:\a\b\..\..\c" becomes
        // "C:\a\..\c", then "C:\c". With p at 0 there is no folder before it, and p - 1 would wrap
        // and make rfind search the whole text.
        size_t parent = p == 0 ? std::string::npos : result.rfind('\\', p - 1);
        if (parent == std::string::npos) return std::string();
        result.erase(parent, p + 3 - parent);
    }
    return result;
}
