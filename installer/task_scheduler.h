// Binding to the task-scheduler module VeZoveRaded.dll, loaded when it is
// needed. The module registers and deletes the scheduled task that restarts
// the program after a logon; its two entries take UTF-16 texts.
#pragma once

#include <functional>
#include <string>

class TTaskSchd {
public:
    using DeleteEntry = int(__stdcall*)(const wchar_t* taskName);
    using RegisterEntry = int(__stdcall*)(const wchar_t* taskName, const wchar_t* program, const wchar_t* arguments);
    // Receives the text of a failed load.
    using ErrorReport = std::function<void(const std::string& text)>;

    // Errors of Load go to an ownerless box captioned "TAVO Dorvane".
    TTaskSchd();
    explicit TTaskSchd(ErrorReport report);

    DeleteEntry pfnDeleteScheduleTask = nullptr;
    RegisterEntry pfnRegisterScheduledTask = nullptr;

    // Loads the module (path empty: VeZoveRaded.dll in the program's folder)
    // and finds both entries. False, after reporting "Loading <path> Failed:"
    // or "Loading function of <path> Failed:" with the error code in eight
    // hexadecimal digits, when either is missing. The module stays loaded for
    // the life of the process.
    bool Load(const std::string& path);
    // The module's results, unexamined; 0 when Load has not found the entry.
    // Texts go from the system code page to UTF-16.
    int DeleteScheduleTask(const std::string& taskName);
    int RegisterScheduledTask(const std::string& taskName, const std::string& program, const std::string& arguments);

private:
    ErrorReport m_report;
};
