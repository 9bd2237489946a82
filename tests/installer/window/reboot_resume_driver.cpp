// The two halves of the end-to-end reboot and resume, run by reboot_resume.sh
// in a Wine prefix of its own: a real reboot there ends every process of the
// prefix, this program's first half included.
//
//   reboot_resume_driver run STATE    makes a support CD with three items (the
//       second uninstalls its old version first, and that uninstall asks for
//       a reboot), starts Dorvane.exe, presses GO, agrees to the reboot and
//       waits to be ended by it (the reboot ends it with exit code 0),
//       saying so first; writes STATE for the second half before it starts.
//       Exit code 1 when the run does not end in a reboot.
//   reboot_resume_driver logon STATE  plays the next logon: runs the restart
//       command registered under RunOnce (and through it the scheduled task),
//       follows the resumed program to the end of its run and checks it.
//       Exit code 0 when every check held.
//
// Each failed check prints a line beginning with "FAILED:".
#include <windows.h>
#include <shlwapi.h>


#include <cstdio>
#include <string>
#include <vector>

#include "dorvane_fixture.h"
#include "inifiles.h"
#include "sysutils.h"
#include "util/os_version.h"
#include "util/windows_dir.h"

using namespace testing_support;
using Lines = std::vector<std::string>;

namespace {

int failures = 0;

void Check(bool holds, const std::string& what) {
    if (holds) return;
    ++failures;
    std::printf("FAILED: %s\n", what.c_str());
    std::fflush(stdout);
}

std::string Joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : ", ") + line;
    return "[" + text + "]";
}

void CheckEqual(const std::string& got, const std::string& expected, const std::string& what) {
    Check(got == expected, what + ": got \"" + got + "\", expected \"" + expected + "\"");
}

void CheckEqual(const Lines& got, const Lines& expected, const std::string& what) {
    Check(got == expected, what + ": got " + Joined(got) + ", expected " + Joined(expected));
}

const char kState[] = "State";

// What the second half must know of the first: the places the first half's
// scratch objects made, which nothing removes once the reboot has ended it.
struct State {
    std::string versions;  // the items' registry key, as a catalogue names it
    std::string cd;        // the CD root
    std::string program;   // Dorvane's folder
    std::string copy;      // its copy in the Windows directory
    std::string tasks;     // the task-scheduler stand-in's key

    void Write(const std::string& file) const {
        TIniFile ini(file);
        ini.WriteString(kState, "Versions", versions);
        ini.WriteString(kState, "CD", cd);
        ini.WriteString(kState, "Program", program);
        ini.WriteString(kState, "Copy", copy);
        ini.WriteString(kState, "Tasks", tasks);
    }
    static State Read(const std::string& file) {
        TIniFile ini(file);
        return {ini.ReadString(kState, "Versions", ""), ini.ReadString(kState, "CD", ""),
                ini.ReadString(kState, "Program", ""), ini.ReadString(kState, "Copy", ""),
                ini.ReadString(kState, "Tasks", "")};
    }
};

std::string ItemKey(const std::string& versions, int n) { return versions + "\\Item" + std::to_string(n); }

std::string ItemFolder(const State& state, int n) { return state.cd + "Bin\\Item" + std::to_string(n) + "\\"; }

Lines SetupStarts(const State& state, int n) {
    const std::string log = ItemFolder(state, n) + "TavoSetup.log";
    return PathExists(log) ? OutputLines(ReadFileBytes(log)) : Lines();
}

int Run(const std::string& stateFile) {
    ClearRunOnceValue();
    ScratchKey versions("resume");
    TestSupportCd cd;
    DorvaneFolder folder;
    const State state{versions.Path(), cd.Root(), folder.Path(), GetWindowsDir() + "\\" + folder.Name(),
                      folder.Tasks().Path()};
    state.Write(stateFile);

    CatalogueBuilder cat;
    AddDriverItem(cat, 1, ItemKey(state.versions, 1), "2.0");
    AddDriverItem(cat, 2, ItemKey(state.versions, 2), "2.0",
                  {{"UpgradeType", "3"}, {"UninstallFinishType", "0"}, {"UninstallReboot", "1"}});
    AddDriverItem(cat, 3, ItemKey(state.versions, 3), "2.0");
    // Not installable: the list shows at once, without the chooser.
    AddDriverItem(cat, 4, ItemKey(state.versions, 4), "2.0", {{"SoftwareType", "5"}});
    versions.SetString("Version", "1.0", "Item2");
    for (int n = 1; n <= 3; ++n) AddSetup(cd, "Item" + std::to_string(n) + "\\", InstallScript(ItemKey(state.versions, n), "2.0"));
    cat.Set("InitialDir", cd.Root());
    cat.Write();

    Dorvane dorvane(folder, "00");
    Check(dorvane.WaitFor("FormZK.Visible", "True"), "the list shows");
    dorvane.Click("FormZK", "imgGo");
    CheckEqual(dorvane.WaitForDialog(), "Number of Reboots after the installation:1   \nInstall now?", "the question");
    dorvane.Answer("imgYes");
    std::printf("waiting for the reboot\n");
    std::fflush(stdout);
    // The reboot ends this process; still here, the run did not reboot.
    Sleep(60000);
    Check(false, "the run did not end in a reboot; item 2 shows \"" + dorvane.Row(1)[1] + "\"");
    return 1;
}

// A key of HKEY_LOCAL_MACHINE's 64-bit view named as a catalogue names it,
// opened for all access; null when it is not there.
TRegKey OpenMachineKey(const std::string& path) {
    const std::string root = "HKEY_LOCAL_MACHINE\\";
    TRegKey key;
    if (path.compare(0, root.size(), root) != 0 ||
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.substr(root.size()).c_str(), 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY,
                      key.Receive()) != ERROR_SUCCESS)
        key.Reset();
    return key;
}

bool MachineKeyExists(const std::string& path) { return static_cast<bool>(OpenMachineKey(path)); }

void RemoveLeftovers(const State& state) {
    // The program folder lies in a scratch folder of its own.
    const std::string scratch = ExtractFilePath(state.program.substr(0, state.program.size() - 1));
    for (const std::string& folder : {state.cd, scratch, state.copy}) RemoveTree(folder);
    for (const std::string& path : {state.versions, state.tasks}) {
        const size_t slash = path.rfind('\\');
        if (const TRegKey parent = OpenMachineKey(path.substr(0, slash)))
            SHDeleteKeyA(parent.Get(), path.substr(slash + 1).c_str());
    }
}

int Logon(const std::string& stateFile) {
    const State state = State::Read(stateFile);
    Check(!state.copy.empty(), "the first half left its state in " + stateFile);
    CheckEqual(SetupStarts(state, 1), {"-s -a|" + ItemFolder(state, 1)}, "item 1 before the reboot");
    CheckEqual(SetupStarts(state, 2), {"-su -a|" + ItemFolder(state, 2)}, "item 2 before the reboot");
    CheckEqual(SetupStarts(state, 3), {}, "item 3 before the reboot");

    // Windows removes a RunOnce entry before it runs it.
    const std::string command = RunOnceValue();
    ClearRunOnceValue();
    const std::string copy = state.copy + "\\Dorvane.exe";
    CheckEqual(command, IsVistaOrLater() ? state.copy + "\\Loading.exe" : copy + " 10", "the restart command");
    // Not through a pipe: the program it starts would hold that open.
    StartedProgram logon(command);
    unsigned long exitCode = 1;
    Check(logon.WaitForExit(10000, exitCode) && exitCode == 0, "the restart command starts its program");

    DWORD processId = 0;
    WaitUntil([&] { return (processId = ProcessRunning(copy)) != 0; }, 20);
    Check(processId != 0, "the copy " + copy + " runs after the logon");
    if (processId == 0) return 1;

    Dorvane dorvane(processId);
    CheckEqual(dorvane.WaitForDialog("msgDialog", 40000), "All installations have been completed.", "the end");
    for (int row = 0; row < 3; ++row)
        CheckEqual(dorvane.Row(row),
                   {"Item " + std::to_string(row + 1), "Completed", "2.0", "2.0", row == 1 ? "Yes" : "No"},
                   "row " + std::to_string(row));
    CheckEqual(SetupStarts(state, 1), {"-s -a|" + ItemFolder(state, 1)}, "item 1 after the logon");
    CheckEqual(SetupStarts(state, 2), {"-su -a|" + ItemFolder(state, 2), "-s -a|" + ItemFolder(state, 2)},
               "item 2 after the logon");
    CheckEqual(SetupStarts(state, 3), {"-s -a|" + ItemFolder(state, 3)}, "item 3 after the logon");
    dorvane.Answer("imgOK");
    Check(dorvane.WaitFor("FormZK.runControl", "0"), "the window returns to idle");
    CheckEqual(std::to_string(FinishValue()), "1", "Finish");
    Check(MachineKeyExists(state.tasks), "the task-scheduler stand-in's key");
    Check(!MachineKeyExists(state.tasks + "\\TAVODorvane"), "the scheduled task is withdrawn");
    CheckEqual(RunOnceValue(), "<none>", "RunOnce after the run");

    PostMessageA(dorvane.Probe().GetWindow("FormZK.Handle"), WM_CLOSE, 0, 0);
    Check(dorvane.Ended(10000), "the program ends when its window is closed");
    RemoveLeftovers(state);
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 2 ? argv[1] : "";
    try {
        if (command == "run") return Run(argv[2]);
        if (command == "logon") return Logon(argv[2]);
    } catch (const std::exception& e) {
        Check(false, e.what());
        return 1;
    }
    std::printf("usage: reboot_resume_driver run|logon STATE\n");
    return 2;
}
