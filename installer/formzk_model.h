// The main window's state and the operations on it that need no window: the
// catalogue, the support-CD location, the run log, the dependency rules, the
// install worker, finish detection, and reboot and resume.
// The window (TFormZK) derives from this and supplies the few things these
// operations ask of the screen; tests supply them without a window.
//
// Threads. Everything here runs on the main thread unless it says otherwise.
// The install worker (InstallThreadProc) runs on a thread of its own and calls
// the hooks below from there; the window carries out each hook that touches a
// window on the main thread and waits until it is done (a call made on the main
// thread runs directly). While a run is active every field of the item records
// is read and written under `itemLock`, held only for the access itself: the
// model never calls a hook, launches, waits or sleeps while holding it, and
// the window must not either. The set of records and `itemCount` change only
// while no worker runs (ReadSetupItems).
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "classes.h"
#include "dialog_buttons.h"
#include "handles.h"
#include "item_lock.h"
#include "items.h"
#include "wait_clock.h"

// An item's setup program and its arguments, kept apart so that a blank in a
// folder name never changes which program runs.
struct SetupCommand {
    std::string program;    // the support-CD root, "Bin\", the item's path, "TavoSetup.exe"
    std::string arguments;  // "-s -a", "-su -a" or "-a"
    // The two joined by a blank, as the command reads in a log.
    std::string Text() const { return program + " " + arguments; }
};

// What the main thread asks of a run (TFormZKModel::runControl); the worker
// reads it between items.
enum class RunControl : int { idle = 0, running = 1, aborting = 2, paused = 3, finished = 5 };
// Where the worker is (TFormZKModel::workerState); "handled" once the main
// thread has dealt with the end of its run.
enum class WorkerState : int { handled = 0, working = 1, aborted = 4, allDone = 5 };

class TFormZKModel {
public:
    TFormZKModel();
    virtual ~TFormZKModel() = default;
    TFormZKModel(const TFormZKModel&) = delete;
    TFormZKModel& operator=(const TFormZKModel&) = delete;

    bool copyDone = false;
    std::string tmpIniName;
    std::string logIniName;
    std::string sourceRoot;  // the support-CD root, ending in "\"
    std::string specifiedOS;
    ItemList items;
    int tab = 0;
    int itemCount = 0;
    std::atomic<int> currentIndex{0};
    bool inDependencyUpdate = false;
    int wizardItem = 0;
    std::atomic<RunControl> runControl{RunControl::idle};
    std::atomic<WorkerState> workerState{WorkerState::handled};
    std::atomic<int> selectedCount{0};
    std::atomic<int> doneCount{0};
    int supportFlag = 0;
    // The worker of the last StartWorker; nothing waits on it.
    THandle threadHandle;
    DWORD threadId = 0;

    // Guards the fields of the item records during a run (see the top).
    mutable TItemLock itemLock;
    // The clock of the finish waits; tests put their own here.
    TWaitClock* waitClock = &RealWaitClock();

    // The command-line parameters, without the program's name.
    std::vector<std::string> params;
    static std::vector<std::string> CommandLineParameters();
    // A parameter that is "-" followed by "recover" in any letter case: the
    // unattended mode.
    bool HasRecoverSwitch() const;
    static bool HasRecoverSwitch(const std::vector<std::string>& parameters);

    // A copy of record `index`, taken under the item lock.
    ITEM CopyItem(int index) const;

    // Catalogue and run log (catalogue_reader.cpp, run_log.cpp).
    static std::string WindowsFilePath(const std::string& name);
    // Runs only while no worker runs. Raises EConvertError for a number that
    // does not read (a process count, for instance); the records are then empty.
    bool ReadSetupItems(const std::string& fileName);
    // Every write of the run log is whole or none: the log is replaced only by
    // a complete copy that has been read back, so that a full disk never
    // leaves it cut short; when a write fails, the log is as it was.
    // The normal start's copy of the catalogue to the run log, with "InitialDir"
    // = sourceRoot; false when the catalogue cannot be read or the log not
    // written.
    bool CreateRunLog();
    // The run state of the listed items written into the log (into a copy of
    // the catalogue when the log is missing). False when the log (or the
    // catalogue) cannot be read, a key cannot be stored whole by the profile
    // functions, or the log cannot be written; nothing is shown, the caller
    // reports RunLogFailure(). Main thread (GO) or worker (reboot).
    bool WriteLogIni();
    // "Can not create log file: <path>", what the user is told when the log
    // cannot be written.
    std::string RunLogFailure() const;

    // Support CD (support_cd.cpp).
    bool LocateSourceRoot();
    std::string FindSupportCD();

    // Dependency codes and ticks (dependencies.cpp, tick_rules.cpp). A row
    // index outside the list gives -1 or 0 and does nothing.
    int CompareDependencyCodes(const std::string& codesA, const std::string& codesB);
    int FindBlockingPrerequisite(int index);
    // Main thread or worker; a code that does not read is reported with
    // WarningBox and ends the count there.
    int CollectPrerequisites(int index, TStringList& list);
    // Main thread; the tick change the user made on row `index`, carried over
    // to the related rows. Never ticks a row that cannot be installed.
    void PropagateDependencies(int index, bool ticked);
    // Main thread or worker (the run log before a reboot).
    int SyncSelection();
    int CountRequiredReboots();
    // IsNewerVersion(Version, OldVersion) or the device runs the default driver.
    static bool NeedsInstalling(const ITEM& item);
    // The first code of the list, as stored, is 255. Raises EConvertError.
    static bool HasNoPrerequisites(const std::string& dependency);

    // Install worker (install_worker.cpp). The worker thread runs
    // InstallThreadProc; these run on whichever thread calls them.
    SetupCommand BuildSetupCommand(const ITEM& item, const std::string& arguments) const;
    // The started process, or none; no message is shown when nothing starts.
    THandle LaunchSetup(const SetupCommand& command);
    // Worker: true when the uninstall asked for a reboot and the worker must end.
    bool UninstallPrevious(int index);
    // Worker: the Status cells from the run state; returns and stores doneCount.
    int UpdateRunStatuses();
    // Every ticked record is completed (true when none is ticked); any thread.
    bool EveryTickedItemCompleted() const;
    // Main thread: starts InstallThreadProc on a new thread (handle and id in
    // threadHandle and threadId); false when no thread could be made.
    bool StartWorker();
    // The last worker's thread has ended (true when none was started).
    bool WorkerEnded() const;
    // Why the last worker ended while still in the working state (workerState
    // 1) with no reboot under way: a failed reboot request, a run log that could
    // not be written before the reboot, or an error of the class library. Empty
    // when it ended otherwise. Read it once WorkerEnded() is true.
    std::string WorkerFailure() const;

    // Finish detection (finish_wait.cpp); worker thread. Make a TFinishWatch
    // of the block (finish_watch.h) before its setup is launched.
    // False only for finish type -1; true when the signal came or the time-out
    // passed. Never raises for a field or registry value that does not read.
    bool WaitFinish(const FinishTerm& block);
    // The process of the first top-level window whose class equals className
    // (any class when empty) and whose caption contains captionPart (any when
    // empty); none when both are empty or nothing is found. The handle can
    // query the process and wait for it.
    static THandle OpenProcessByWindow(const std::string& className, const std::string& captionPart);

    // Reboot and resume (resume.cpp); worker thread, and RegisterResume('d')
    // also on the main thread.
    // Copies, registers, writes the log and requests the reboot. True when the
    // reboot was requested; false (WorkerFailure() says why) when the program
    // folder could not be copied or the restart not registered, when the log
    // could not be written (nothing is registered then in all three cases), or
    // when the request failed.
    bool RebootNow();
    bool CopySelfToWindowsDir();
    // 'w' registers the restart after the next logon: false when it could not
    // (COM, the task-scheduler module, its registration or the RunOnce value
    // failed), and then nothing of it stays registered. 'd' withdraws it; any
    // other mode does nothing; both give true. Failures of COM and of loading
    // the module are shown in system boxes, the others are silent.
    bool RegisterResume(char mode);
    // "1", the tab, and a blank and the wizard parameter when there is one.
    std::string ResumeParameter() const;
    // The program folder's copy in the Windows directory, and the program in it.
    std::string CopyFolder() const;
    std::string CopyProgram() const;

protected:
    // What the operations above ask of the window. Hooks marked (worker) are
    // also called from the worker thread; each is called without the item lock.
    // A system box with the caption "Dorvane" and the warning icon (worker).
    virtual void WarningBox(const std::string& text) = 0;
    // The skinned message dialog; returns mrYes, mrNo, mrOk, or mrCancel when
    // it was closed (worker).
    virtual TModalResult ShowMessageDlg(const std::string& text, DialogButtons buttons) = 0;
    // A system message box with `type` (MB_ICONWARNING, MB_ICONERROR, ...), the
    // caption given or, when it is empty, the application title; owned by the
    // main window or by none (worker).
    virtual void SystemBox(const std::string& text, const std::string& caption, unsigned type,
                           bool ownedByMainWindow) = 0;
    // The tick of list row `row` (worker).
    virtual bool IsRowTicked(int row) = 0;
    // Ticks or unticks row `row`: its check state and its image together.
    virtual void SetRowTicked(int row, bool ticked) = 0;
    // The Status and the Installed Version cells of row `row` (worker).
    virtual void SetRowStatus(int row, const std::string& text) = 0;
    virtual void SetRowInstalledVersion(int row, const std::string& text) = 0;
    // Scrolls row `row` wholly into view and repaints the list (worker).
    virtual void ShowWorkingRow(int row) = 0;
    // Repaints the list (worker).
    virtual void RepaintList() = 0;
    // Shows doneCount "/" selectedCount in the progress label, or hides it (worker).
    virtual void ShowProgress(bool show) = 0;
    // The message area under the list (worker).
    virtual void ShowMessageText(const std::string& text) = 0;
    // The folder of the running program, ending in "\", and its file name.
    virtual std::string ProgramFolder() const;
    virtual std::string ProgramFileName() const;

private:
    friend DWORD WINAPI InstallThreadProc(LPVOID model);
    void RunInstallList();
    void NoteWorkerFailure(const std::string& why);
    bool InstallItem(int index, const ITEM& item, bool& processStarted);
    bool RegisterRestart();
    bool RestartNotSetUp();

    std::string m_workerFailure;  // under itemLock
};

// The worker thread's procedure; `model` is the TFormZKModel (pass
// static_cast<TFormZKModel*>(form), not the form's own address). Returns 0
// however it ends; an error that reaches it ends the run as WorkerFailure() says.
DWORD WINAPI InstallThreadProc(LPVOID model);
