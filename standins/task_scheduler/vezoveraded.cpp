// Stand-in for the task-scheduler module. It keeps each task as a registry
// key, where the resume launcher Loading.exe finds it; the INI file beside the
// module (VeZoveRaded.ini) may name that place:
//
//   [Tasks]
//   Key=HKEY_CURRENT_USER\Software\TAVO\Scheduled Tasks
//   RegisterResult=5
//
// A task named N is the sub-key N with the string values "Program" and
// "Arguments". Both entries return 0 on success, otherwise the registry's
// error code. A RegisterResult other than 0 makes RegisterScheduledTask
// register nothing and return that number, as a scheduler that refuses the
// task would.
#include <windows.h>
#include <shlwapi.h>

#include <cstdlib>
#include <string>

#include "handles.h"
#include "standin_support.h"

namespace {

HMODULE self = nullptr;

const char kDefaultStore[] = "HKEY_CURRENT_USER\\Software\\TAVO\\Scheduled Tasks";

bool OpenStore(TRegKey& key, standin::RegistryPlace& place) {
    const std::string store = standin::ScriptValue(standin::ScriptPath(self), "Tasks", "Key", kDefaultStore);
    if (!standin::ParseRegistryPlace(store, place)) return false;
    return RegCreateKeyExW(place.root, standin::Wide(place.subKey).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | place.view,
                           nullptr, key.Receive(), nullptr) == ERROR_SUCCESS;
}

LONG SetText(HKEY key, const wchar_t* name, const wchar_t* text) {
    const std::wstring value = text ? text : L"";
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

}  // namespace

extern "C" {

int __stdcall RegisterScheduledTask(const wchar_t* taskName, const wchar_t* program, const wchar_t* arguments) {
    const std::string refusal = standin::ScriptValue(standin::ScriptPath(self), "Tasks", "RegisterResult", "0");
    if (refusal != "0") return std::atoi(refusal.c_str());
    TRegKey store;
    standin::RegistryPlace place;
    if (!taskName || !OpenStore(store, place)) return ERROR_INVALID_PARAMETER;
    TRegKey task;
    LONG result = RegCreateKeyExW(store.Get(), taskName, 0, nullptr, 0, KEY_ALL_ACCESS | place.view, nullptr,
                                  task.Receive(), nullptr);
    store.Close();
    if (result != ERROR_SUCCESS) return result;
    result = SetText(task.Get(), L"Program", program);
    if (result == ERROR_SUCCESS) result = SetText(task.Get(), L"Arguments", arguments);
    return result;
}

int __stdcall DeleteScheduleTask(const wchar_t* taskName) {
    TRegKey store;
    standin::RegistryPlace place;
    if (!taskName || !OpenStore(store, place)) return ERROR_INVALID_PARAMETER;
    return SHDeleteKeyW(store.Get(), taskName);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        self = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

}  // extern "C"
