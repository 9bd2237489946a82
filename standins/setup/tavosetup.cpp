// Stand-in for an item's setup program. It reads the INI file beside itself
// (TavoSetup.ini for TavoSetup.exe), records how it was started, and runs the
// steps of the section its arguments choose:
//
//   [Setup]
//   Log=C:\...\setup.log   where each start appends "<arguments>|<working
//                          folder>"; TavoSetup.log beside the program when missing
//   [Install]              chosen by "-s" (the silent install)
//   [Uninstall]            chosen by "-su" (the silent uninstall)
//   [Interactive]          chosen by anything else ("-a" alone)
//   Step1=...              steps run in the order of their numbers, up to the
//   Step2=...              first number that is missing:
//
//   sleep|<ms>                                  takes a while
//   set|<registry path>|<name>|string|<text>    writes a value (the installed
//   set|<registry path>|<name>|dword|<number>   version, a finish flag, ...)
//   delete-value|<registry path>|<name>
//   delete-key|<registry path>                  with all its sub-keys
//   reboot-marker                               "OBLU_UPDATE" under HKLM RunOnce
//   window|<class>|<caption>|<ms>               a top-level window that lives
//                                               that long; the process ends after
//                                               the last step
//   post|<message name>|<thread id>             the registered message, posted
//                                               to that thread
//   broadcast|<message name>                    posted to every top-level window
//   send|<message name>                         sent to every top-level window
//   wait-for-file|<path>|<ms>                   waits until the file exists, at
//                                               most that long (then the step
//                                               fails and the next one runs)
//
// Registry paths are written as the catalogue writes them: "HKLM\..." or
// "HKEY_LOCAL_MACHINE\...", in the 64-bit view unless they name WOW6432NODE.
// A setup that cannot be started at all is one whose program is missing.
// The exit code is 0, or 1 when a step could not be carried out.
#include <windows.h>
#include <shlwapi.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "handles.h"
#include "standin_support.h"
#include "sysutils.h"

namespace {

std::vector<std::string> Fields(const std::string& step) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t bar; (bar = step.find('|', start)) != std::string::npos; start = bar + 1)
        fields.push_back(step.substr(start, bar - start));
    fields.push_back(step.substr(start));
    return fields;
}

// The command line after the program's own name.
std::string Arguments() {
    const std::string line = GetCommandLineA();
    size_t at = 0;
    if (!line.empty() && line[0] == '"') {
        at = line.find('"', 1);
        at = at == std::string::npos ? line.size() : at + 1;
    } else {
        at = line.find(' ');
        if (at == std::string::npos) at = line.size();
    }
    while (at < line.size() && line[at] == ' ') ++at;
    return line.substr(at);
}

std::string WorkingFolder() {
    std::vector<char> buffer(MAX_PATH);
    DWORD n = GetCurrentDirectoryA(static_cast<DWORD>(buffer.size()), buffer.data());
    if (n >= buffer.size()) {
        buffer.resize(n + 1);
        n = GetCurrentDirectoryA(static_cast<DWORD>(buffer.size()), buffer.data());
    }
    std::string folder(buffer.data(), n);
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder;
}

const char* Section(const std::string& arguments) {
    const std::string padded = " " + arguments + " ";
    if (padded.find(" -su ") != std::string::npos) return "Uninstall";
    if (padded.find(" -s ") != std::string::npos) return "Install";
    return "Interactive";
}

bool OpenPlace(const std::string& path, bool create, TRegKey& key) {
    standin::RegistryPlace place;
    if (!standin::ParseRegistryPlace(path, place)) return false;
    const REGSAM access = KEY_ALL_ACCESS | place.view;
    LONG result = create ? RegCreateKeyExA(place.root, place.subKey.c_str(), 0, nullptr, 0, access, nullptr,
                                           key.Receive(), nullptr)
                         : RegOpenKeyExA(place.root, place.subKey.c_str(), 0, access, key.Receive());
    return result == ERROR_SUCCESS;
}

bool SetValue(const std::vector<std::string>& f) {
    if (f.size() < 5) return false;
    TRegKey key;
    if (!OpenPlace(f[1], true, key)) return false;
    LONG result;
    if (f[3] == "dword") {
        const DWORD number = static_cast<DWORD>(std::strtoul(f[4].c_str(), nullptr, 0));
        result = RegSetValueExA(key.Get(), f[2].c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                                sizeof number);
    } else {
        result = RegSetValueExA(key.Get(), f[2].c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(f[4].c_str()),
                                static_cast<DWORD>(f[4].size() + 1));
    }
    return result == ERROR_SUCCESS;
}

bool DeleteValue(const std::vector<std::string>& f) {
    if (f.size() < 3) return false;
    TRegKey key;
    if (!OpenPlace(f[1], false, key)) return true;  // nothing to delete
    RegDeleteValueA(key.Get(), f[2].c_str());
    return true;
}

bool DeleteKey(const std::vector<std::string>& f) {
    standin::RegistryPlace place;
    if (f.size() < 2 || !standin::ParseRegistryPlace(f[1], place) || place.subKey.empty()) return false;
    const size_t slash = place.subKey.rfind('\\');
    const std::string parentPath = slash == std::string::npos ? std::string() : place.subKey.substr(0, slash);
    const std::string name = slash == std::string::npos ? place.subKey : place.subKey.substr(slash + 1);
    TRegKey parent;
    if (RegOpenKeyExA(place.root, parentPath.c_str(), 0, KEY_ALL_ACCESS | place.view, parent.Receive()) !=
        ERROR_SUCCESS)
        return true;
    SHDeleteKeyA(parent.Get(), name.c_str());
    return true;
}

// Where setups leave it, in the view a 32-bit setup writes without asking.
bool SetRebootMarker() {
    TRegKey key;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce", 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, key.Receive(), nullptr) != ERROR_SUCCESS)
        return false;
    const char command[] = "TavoSetup.exe -update";
    const LONG result =
        RegSetValueExA(key.Get(), "OBLU_UPDATE", 0, REG_SZ, reinterpret_cast<const BYTE*>(command), sizeof command);
    return result == ERROR_SUCCESS;
}

void PumpFor(DWORD ms) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= ms) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, ms - elapsed, QS_ALLINPUT);
    }
}

bool ShowWindowFor(const std::vector<std::string>& f) {
    if (f.size() < 4) return false;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = f[1].c_str();
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, f[1].c_str(), f[2].c_str(), WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    if (!window) return false;
    PumpFor(std::strtoul(f[3].c_str(), nullptr, 10));
    DestroyWindow(window);
    return true;
}

// A test holds the setup here until it has looked at what it needs, and
// releases it by making the file; the limit keeps a failed test from leaving
// the setup behind for good.
bool WaitForFile(const std::vector<std::string>& f) {
    if (f.size() < 3) return false;
    const DWORD limit = std::strtoul(f[2].c_str(), nullptr, 10);
    const DWORD start = GetTickCount();
    while (GetFileAttributesA(f[1].c_str()) == INVALID_FILE_ATTRIBUTES) {
        if (GetTickCount() - start >= limit) return false;
        Sleep(10);
    }
    return true;
}

bool RunStep(const std::string& step) {
    const std::vector<std::string> f = Fields(step);
    const std::string& what = f[0];
    if (what == "sleep" && f.size() >= 2) {
        Sleep(std::strtoul(f[1].c_str(), nullptr, 10));
        return true;
    }
    if (what == "set") return SetValue(f);
    if (what == "delete-value") return DeleteValue(f);
    if (what == "delete-key") return DeleteKey(f);
    if (what == "reboot-marker") return SetRebootMarker();
    if (what == "window") return ShowWindowFor(f);
    if (what == "wait-for-file") return WaitForFile(f);
    if (what == "post" && f.size() >= 3)
        return PostThreadMessageA(std::strtoul(f[2].c_str(), nullptr, 10), RegisterWindowMessageA(f[1].c_str()), 0, 0);
    if (what == "broadcast" && f.size() >= 2)
        return PostMessageA(HWND_BROADCAST, RegisterWindowMessageA(f[1].c_str()), 0, 0);
    if (what == "send" && f.size() >= 2) {
        DWORD_PTR result;
        return SendMessageTimeoutA(HWND_BROADCAST, RegisterWindowMessageA(f[1].c_str()), 0, 0, SMTO_ABORTIFHUNG, 5000,
                                   &result) != 0;
    }
    return false;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const std::string script = standin::ScriptPath(nullptr);
    const std::string arguments = Arguments();
    const std::string programPath = GetModuleName(nullptr);
    const std::string log = standin::ScriptValue(script, "Setup", "Log", programPath.substr(0, programPath.rfind('.')) +
                                                                              ".log");
    standin::AppendLine(log, arguments + "|" + WorkingFolder());

    const char* section = Section(arguments);
    bool ok = true;
    for (int n = 1;; ++n) {
        const std::string step = standin::ScriptValue(script, section, "Step" + std::to_string(n));
        if (step.empty()) break;
        ok = RunStep(step) && ok;
    }
    return ok ? 0 : 1;
}
