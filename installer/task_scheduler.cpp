#include "task_scheduler.h"

#include <windows.h>

#include <cstdio>
#include <vector>

#include "sysutils.h"

namespace {

std::wstring Wide(const std::string& text) {
    std::vector<wchar_t> buffer(text.size() + 1);
    if (!MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, buffer.data(), static_cast<int>(buffer.size())))
        return std::wstring();
    return std::wstring(buffer.data());
}

std::string ErrorCode(DWORD code) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08lX", static_cast<unsigned long>(code));
    return digits;
}

template <typename Entry>
Entry Find(HMODULE module, const char* name) {
    return reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

TTaskSchd::TTaskSchd()
    : m_report([](const std::string& text) { MessageBoxA(nullptr, text.c_str(), "TAVO Dorvane", MB_ICONERROR); }) {}

TTaskSchd::TTaskSchd(ErrorReport report) : m_report(std::move(report)) {}

bool TTaskSchd::Load(const std::string& path) {
    const std::string module = path.empty() ? ExtractFilePath(ApplicationExeName()) + "VeZoveRaded.dll" : path;
    HMODULE library = LoadLibraryA(module.c_str());
    if (!library) {
        m_report("Loading " + module + " Failed:" + ErrorCode(GetLastError()));
        return false;
    }
    pfnDeleteScheduleTask = Find<DeleteEntry>(library, "DeleteScheduleTask");
    DWORD error = pfnDeleteScheduleTask ? ERROR_SUCCESS : GetLastError();
    pfnRegisterScheduledTask = Find<RegisterEntry>(library, "RegisterScheduledTask");
    if (!pfnRegisterScheduledTask) error = GetLastError();
    if (!pfnDeleteScheduleTask || !pfnRegisterScheduledTask) {
        pfnDeleteScheduleTask = nullptr;
        pfnRegisterScheduledTask = nullptr;
        m_report("Loading function of " + module + " Failed:" + ErrorCode(error));
        return false;
    }
    return true;
}

int TTaskSchd::DeleteScheduleTask(const std::string& taskName) {
    if (!pfnDeleteScheduleTask) return 0;
    return pfnDeleteScheduleTask(Wide(taskName).c_str());
}

int TTaskSchd::RegisterScheduledTask(const std::string& taskName, const std::string& program,
                                     const std::string& arguments) {
    if (!pfnRegisterScheduledTask) return 0;
    return pfnRegisterScheduledTask(Wide(taskName).c_str(), Wide(program).c_str(), Wide(arguments).c_str());
}
