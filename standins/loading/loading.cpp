// Stand-in for the resume launcher. After the logon it starts the program of
// the scheduled task with the task's arguments, in the program's folder, as
// the task-scheduler stand-in VeZoveRaded.dll recorded them. The INI file
// beside it (Loading.ini) may say where to look:
//
//   [Loading]
//   Key=HKEY_CURRENT_USER\Software\TAVO\Scheduled Tasks   the tasks' place
//   Task=TAVODorvane                                      the task to start
//
// Exit code: 0 the program was started, 1 no such task, 2 it could not be
// started. It does not wait for the program.
#include <windows.h>

#include <string>
#include <vector>

#include "handles.h"
#include "standin_support.h"

namespace {

bool ReadText(HKEY key, const wchar_t* name, std::wstring& text) {
    DWORD type = 0, size = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) return false;
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1);
    if (RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS)
        return false;
    text.assign(buffer.data());
    return true;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const std::string script = standin::ScriptPath(nullptr);
    const std::string store =
        standin::ScriptValue(script, "Loading", "Key", "HKEY_CURRENT_USER\\Software\\TAVO\\Scheduled Tasks");
    const std::string task = standin::ScriptValue(script, "Loading", "Task", "TAVODorvane");

    standin::RegistryPlace place;
    if (!standin::ParseRegistryPlace(store + "\\" + task, place)) return 1;
    TRegKey key;
    if (RegOpenKeyExW(place.root, standin::Wide(place.subKey).c_str(), 0, KEY_READ | place.view, key.Receive()) !=
        ERROR_SUCCESS)
        return 1;
    std::wstring program, arguments;
    const bool found = ReadText(key.Get(), L"Program", program) && ReadText(key.Get(), L"Arguments", arguments);
    key.Close();
    if (!found || program.empty()) return 1;

    std::wstring commandLine = L"\"" + program + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
    const std::wstring folder = program.substr(0, program.find_last_of(L'\\') + 1);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process))
        return 2;
    // Given back on return: the launcher does not wait for the program.
    THandle thread(process.hThread), started(process.hProcess);
    return 0;
}
