// Fixtures for the install run: a registry key of the test's own, clocks for
// the finish waits, the setup stand-in in a folder of its own with its script,
// and a program folder with the task-scheduler stand-in.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "catalogue_builder.h"
#include "handles.h"
#include "support/test_support.h"
#include "util/reboot.h"
#include "wait_clock.h"

namespace testing_support {

// A key below HKLM\Software in the 64-bit view, where the installer reads
// paths that do not name WOW6432NODE; removed with all it holds.
class ScratchKey {
public:
    explicit ScratchKey(const std::string& name);
    ~ScratchKey();
    ScratchKey(const ScratchKey&) = delete;
    ScratchKey& operator=(const ScratchKey&) = delete;

    // "HKEY_LOCAL_MACHINE\Software\SupportCDTests\<name><pid>", as a catalogue
    // names it, and the same below the root.
    const std::string& Path() const { return m_path; }
    const std::string& SubKey() const { return m_subKey; }

    void SetString(const std::string& name, const std::string& value, const std::string& below = "") const;
    void SetDword(const std::string& name, DWORD value, const std::string& below = "") const;
    // The text of a string value, "<none>" when there is none.
    std::string ReadString(const std::string& name, const std::string& below = "") const;
    bool ValueExists(const std::string& name, const std::string& below = "") const;
    bool KeyExists(const std::string& below = "") const;
    void DeleteTree(const std::string& below) const;

private:
    bool Query(const std::string& name, const std::string& below, DWORD& type, std::string& data) const;

    std::string m_subKey;
    std::string m_path;
};

// A clock that a test drives: each sleep moves it on at once and runs the
// events that fall due, in order; nothing really sleeps.
class DrivenClock : public TWaitClock {
public:
    explicit DrivenClock(std::chrono::milliseconds start = std::chrono::milliseconds(0))
        : m_now(start), m_start(start) {}
    std::chrono::milliseconds Now() override { return m_now; }
    void Sleep(std::chrono::milliseconds span) override;
    // Runs `event` in the first sleep that reaches `at` seconds after the
    // clock's start.
    void At(double seconds, std::function<void()> event);
    // Seconds since the clock's start.
    double Elapsed() const;
    int sleeps = 0;

private:
    std::chrono::milliseconds m_now;
    std::chrono::milliseconds m_start;
    std::multimap<std::chrono::milliseconds, std::function<void()>> m_events;
};

// A clock whose second lasts `realMs` real milliseconds, so that outside
// programs have time to act while long time-outs pass quickly.
class FastClock : public TWaitClock {
public:
    explicit FastClock(int realMs = 20) : m_realMs(realMs) {}
    std::chrono::milliseconds Now() override { return m_now; }
    void Sleep(std::chrono::milliseconds span) override;
    double Elapsed() const { return m_now.count() / 1000.0; }

private:
    int m_realMs;
    std::chrono::milliseconds m_now{0};
};

// The setup stand-in's script: its steps for each of its sections.
struct SetupScript {
    std::vector<std::string> install;
    std::vector<std::string> uninstall;
    std::vector<std::string> interactive;
    std::string Text(const std::string& log) const;
};

// A folder holding a copy of the setup stand-in and its script; what the copy
// recorded of each start.
class StandInSetup {
public:
    StandInSetup(const std::string& folder, const SetupScript& script);
    const std::string& Program() const { return m_program; }
    // One "<arguments>|<working folder>" line per start.
    std::vector<std::string> Starts() const;
    // Starts the copy with `arguments`; the process.
    THandle Start(const std::string& arguments) const;

private:
    std::string m_program;
    std::string m_log;
};

// Adds item folder `path` (ending in "\") with a setup stand-in to the CD.
StandInSetup AddSetup(TestSupportCd& cd, const std::string& path, const SetupScript& script);

// A program folder with the task-scheduler stand-in and the resume launcher,
// whose tasks are kept under a key of the test's own.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& name, const std::string& module = "VeZoveRaded.dll");
    ~ProgramFolder();
    // Ends in "\".
    const std::string& Path() const { return m_path; }
    const ScratchKey& Tasks() const { return m_tasks; }

private:
    TempDir m_dir;
    std::string m_path;
    ScratchKey m_tasks;
};

// The restart command under HKCU RunOnce "TavoDorvane"; "<none>" when there is
// none. Tests that touch it take the lock "windir".
std::string RunOnceValue();
void ClearRunOnceValue();

// Reboot requests are recorded while this lives, and answered with `answer`.
class RecordedReboots {
public:
    explicit RecordedReboots(BOOL answer = TRUE);
    ~RecordedReboots();
    RecordedReboots(const RecordedReboots&) = delete;
    RecordedReboots& operator=(const RecordedReboots&) = delete;

    int Count() const;
    UINT LastFlags() const;

private:
    ExitWindowsCall m_previous;
};

}  // namespace testing_support
