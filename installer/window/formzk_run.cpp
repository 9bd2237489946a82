// Run control: GO starts, pauses and continues a run, Cancel aborts it after
// the current item, and the poll timer sees the worker's end, reports it,
// offers the reboot an outside setup asked for and returns to idle.
#include <windows.h>

#include "dorvane_dialog.h"
#include "formzk.h"
#include "language.h"
#include "registry.h"
#include "sysutils.h"
#include "util/reboot.h"

namespace {

const char kRunOnceKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
const char kRebootMarker[] = "OBLU_UPDATE";
// How long the abort wait sleeps when no message is waiting.
const DWORD kAbortWaitSliceMs = 20;

// An outside setup has asked for a reboot.
bool RebootMarkerPresent() {
    TRegistry key;
    key.SetRootKey(HKEY_LOCAL_MACHINE);
    return key.OpenKeyReadOnly(kRunOnceKey) && key.ValueExists(kRebootMarker);
}

}  // namespace

void TFormZK::btnInstallClick(TObject*) {
    switch (runControl.load()) {
        case RunControl::idle:
            StartRun();
            break;
        case RunControl::running:
            runControl = RunControl::paused;
            UpdateButtons();
            break;
        case RunControl::paused:
            runControl = RunControl::running;
            UpdateButtons();
            break;
        default:
            break;
    }
}

bool TFormZK::StartRun() {
    if (SyncSelection() < 1) {
        if (HasRecoverSwitch()) EndProgram();
        return false;
    }
    const int reboots = CountRequiredReboots();
    if (reboots > 0) {
        const std::string question = TranslateStr("Number of Reboots after the installation:") + IntToStr(reboots) +
                                     "   \n" + TranslateStr("Install now?");
        if (ShowMessageDlg(question, DialogButtons::yesNo) != mrYes) return false;
        Show();
        Repaint();
    }
    runControl = RunControl::running;
    UpdateButtons();
    if (!WriteLogIni()) {
        // Without this run's state in the log a restart would redo the run.
        ReturnToIdleAfter(RunLogFailure());
        return false;
    }
    if (!StartWorker()) {
        ReturnToIdleAfter("The installation could not be started: no worker thread could be made.");
        return false;
    }
    return true;
}

void TFormZK::ReturnToIdleAfter(const std::string& failure) {
    ShowMessageDlg(failure, DialogButtons::ok);
    workerState = WorkerState::handled;
    runControl = RunControl::idle;
    UpdateButtons();
    ReloadCatalogue();
    // An unattended run has no one to press GO again.
    if (HasRecoverSwitch()) EndProgram(UnattendedExit::errorShown);
}

void TFormZK::btnCancelClick(TObject*) {
    const RunControl state = runControl;
    if (state == RunControl::idle) return;
    if (state == RunControl::running || state == RunControl::paused) {
        if (!ConfirmCancel()) return;
        ShowMessageText(TranslateStr("Finishing the last installation...please wait..."));
        AbortAndWait();
    }
    runControl = RunControl::idle;
    UpdateButtons();
    ReloadCatalogue();
}

bool TFormZK::ConfirmCancel() {
    const std::string question = TranslateStr("There are uninstalled items, are you sure to cancel?");
    if (ShowMessageDlg(question, DialogButtons::yesNo) != mrYes) return false;
    RegisterResume('d');
    return true;
}

void TFormZK::AbortAndWait() {
    runControl = RunControl::aborting;
    UpdateButtons();
    while (workerState == WorkerState::working && !WorkerEnded()) {
        MSG message;
        bool handled = false;
        if (PeekMessageA(&message, Application->Handle(), 0, 0, PM_REMOVE)) {
            handled = true;
            if (message.message == WM_QUIT) {
                Application->Terminate();
                return;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (PeekMessageA(&message, Handle(), 0, 0, PM_REMOVE)) {
            handled = true;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        // Handed-over calls are sent messages: they are served while waiting.
        if (!handled) {
            HANDLE worker = threadHandle.Get();
            MsgWaitForMultipleObjects(worker ? 1 : 0, &worker, FALSE, kAbortWaitSliceMs, QS_ALLINPUT);
        }
    }
    if (workerState == WorkerState::working) {
        // The worker ended in the middle of an item, for a failed reboot or an
        // error: the run is over all the same.
        const std::string failure = WorkerFailure();
        if (!failure.empty()) ShowMessageDlg(failure, DialogButtons::ok);
        workerState = WorkerState::handled;
    }
}

void TFormZK::PollTimerTick(TObject*) {
    // The message box waits for an answer (the cancel or close question, a
    // CD prompt): the end of the run is reported by a tick after it, in the
    // same box.
    if (msgDialog->Visible()) return;
    pollTimer->SetEnabled(false);
    if (workerState == WorkerState::allDone) {
        CompleteRun();
    } else if (WorkerEnded() && workerState == WorkerState::working) {
        // Ended without leaving the working state (read after the end: a
        // worker that has just gone through its list leaves it on its way
        // out): the run failed and the user is told, or a reboot is under
        // way. Unattended, the program then ends: whoever started it learns
        // that the run is not over instead of waiting on a restart that may
        // not come.
        const std::string failure = WorkerFailure();
        if (!failure.empty())
            ReturnToIdleAfter(failure);
        else if (HasRecoverSwitch())
            EndProgram(UnattendedExit::restarting);
    }
    if (!Application->Terminated()) pollTimer->SetEnabled(true);
}

void TFormZK::CompleteRun() {
    aniInstalling->SetActive(false);
    runControl = RunControl::finished;
    if (HasRecoverSwitch()) {
        EndProgram(EveryTickedItemCompleted() ? UnattendedExit::completed : UnattendedExit::itemFailed);
        return;
    }
    if (RebootMarkerPresent()) {
        const std::string question =
            TranslateStr("System needs to reboot to complete the installation. Do you want to reboot now?");
        if (Box(Handle(), question, Application->Title(), MB_YESNO | MB_ICONINFORMATION) == IDYES) {
            if (RebootSystem(specifiedOS)) {
                EndProgram();
                return;
            }
            ShowMessageDlg(
                TranslateStr("The system could not be restarted. Please restart it to complete the installation."),
                DialogButtons::ok);
        }
    } else {
        ShowMessageDlg(TranslateStr("All installations have been completed."), DialogButtons::ok);
    }
    try {
        WriteFinish(1);
    } catch (const std::exception& e) {
        // The run is over all the same: the window goes back to idle.
        Application->ShowException(e.what());
    }
    btnCancelClick(nullptr);
    workerState = WorkerState::handled;
}
