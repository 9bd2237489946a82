// Driving the real Dorvane.exe from a test: a program folder of its own with
// the language and task-scheduler stand-ins, the program started with a
// command line and test seams, its windows read through the probe, its
// skinned dialog and system boxes answered, its picture buttons clicked.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runner_support.h"
#include "support/probe_client.h"
#include "support/windows.h"

namespace testing_support {

// The language stand-in's script: its name, its folder (the built skin when
// empty) and its translations.
struct Language {
    std::string name = "English";
    std::string folder;
    std::map<std::string, std::string> translations;
};

// A folder with Dorvane.exe, the language module and skin, the animations, the
// task-scheduler module and the resume launcher (tasks kept under a key of
// the test's own).
class DorvaneFolder {
public:
    explicit DorvaneFolder(const Language& language = Language());
    // Ends in "\".
    const std::string& Path() const { return m_folder.Path(); }
    std::string Program() const { return Path() + "Dorvane.exe"; }
    // The folder's own name.
    const std::string& Name() const { return m_name; }
    const ScratchKey& Tasks() const { return m_folder.Tasks(); }

private:
    std::string m_name;
    ProgramFolder m_folder;
};

// A running Dorvane.exe. Environment entries (the seams, for instance
// DORVANE_TEST_COLOR_BITS) reach only this process.
class Dorvane {
public:
    Dorvane(const DorvaneFolder& folder, const std::string& arguments,
            const std::map<std::string, std::string>& environment = {});
    // The Dorvane.exe of that process, started by another program.
    explicit Dorvane(DWORD processId);
    ~Dorvane();

    DWORD ProcessId() const { return m_program->ProcessId(); }
    // True when the program ended within timeoutMs, with its exit code.
    bool Ended(DWORD timeoutMs, unsigned long& exitCode);
    bool Ended(DWORD timeoutMs = 10000) {
        unsigned long ignored = 0;
        return Ended(timeoutMs, ignored);
    }

    // The probe, made on first use (the program answers once its message loop
    // or a box of its start runs).
    ProbeClient& Probe();
    std::string Get(const std::string& query) { return Probe().Get(query); }
    bool WaitFor(const std::string& query, const std::string& value, DWORD timeoutMs = 10000) {
        return Probe().WaitFor(query, value, timeoutMs);
    }
    // The cells of list row `row`, columns 1 to 5.
    std::vector<std::string> Row(int row);

    // Waits until the skinned dialog `dialog` ("msgDialog", "actionDialog")
    // shows; its message ("" when it does not show in time).
    std::string WaitForDialog(const std::string& dialog = "msgDialog", DWORD timeoutMs = 15000);
    // Clicks a picture or label of a form, as the mouse would (a press and a
    // release in its middle).
    void Click(const std::string& form, const std::string& component);
    // Moves the mouse over a control of a form (to a point inside it).
    void MoveOver(const std::string& form, const std::string& component, int dx = 2, int dy = 2);
    // Answers the dialog that shows: presses "imgYes", "imgNo", "imgOK" or
    // "imgClose" and waits until it has gone.
    void Answer(const std::string& button, const std::string& dialog = "msgDialog");

    // Waits for a system message box of the program; its caption and text.
    ShownDialog WaitForBox(DWORD timeoutMs = 15000);
    void PressBox(const ShownDialog& box, int buttonId);

private:
    POINT Centre(const std::string& form, const std::string& component, HWND& window);

    std::unique_ptr<StartedProgram> m_program;
    std::unique_ptr<ProbeClient> m_probe;
};

// The "Finish" value under HKLM\Software\TAVO\Dorvane; -1 when there is none.
int FinishValue();
void SetFinishValue(int value);

}  // namespace testing_support
