// The install worker: one pass over the list, launching each ticked item's
// silent setup from the support CD and waiting for its finish signal.
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <optional>

#include "finish_watch.h"
#include "formzk_model.h"
#include "language.h"
#include "sysutils.h"
#include "util/normalize_path.h"

namespace {

// How often a paused worker looks at the run control again.
const DWORD kPausePollMs = 50;

}  // namespace

ITEM TFormZKModel::CopyItem(int index) const {
    std::lock_guard<TItemLock> guard(itemLock);
    return *items[index];
}

SetupCommand TFormZKModel::BuildSetupCommand(const ITEM& item, const std::string& arguments) const {
    return {sourceRoot + "Bin\\" + item.Path + "TavoSetup.exe", arguments};
}

THandle TFormZKModel::LaunchSetup(const SetupCommand& command) {
    const std::string program = NormalizePath(command.program);
    const std::string folder = ExtractFilePath(command.program);
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    // Without FLAG_NO_UI the shell shows its own box for a missing program;
    // such a setup only fails its row.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = !program.empty() && program.back() == '\\' ? "explore" : "open";
    info.lpFile = program.c_str();
    info.lpParameters = command.arguments.empty() ? nullptr : command.arguments.c_str();
    info.lpDirectory = folder.empty() ? nullptr : folder.c_str();
    info.nShow = SW_SHOWNORMAL;
    if (program.empty() || !ShellExecuteExA(&info)) return THandle();
    return THandle(info.hProcess);
}

bool TFormZKModel::UninstallPrevious(int index) {
    const ITEM item = CopyItem(index);
    const int upgradeType = StrToIntDef(item.UpgradeType, 0);
    const bool installed = item.OldVersion != "None" && !item.OldVersion.empty();
    const bool uninstallFirst = upgradeType == 3 || (upgradeType == 1 && installed);
    if (!uninstallFirst || item.isUninstalled != ItemUninstalled::notYet) return false;

    TFinishWatch watch(item.Uninstall);
    THandle process = LaunchSetup(BuildSetupCommand(item, "-su -a"));
    if (!process) {
        std::lock_guard<TItemLock> guard(itemLock);
        items[index]->isUninstalled = ItemUninstalled::notStarted;
        return false;
    }
    process.Close();
    WaitFinish(item.Uninstall);
    {
        std::lock_guard<TItemLock> guard(itemLock);
        items[index]->isUninstalled = ItemUninstalled::uninstalled;
    }
    if (item.Uninstall.Reboot != "1") return false;
    RebootNow();
    return true;
}

int TFormZKModel::UpdateRunStatuses() {
    std::vector<std::pair<std::string, std::string>> states;  // Done, Selected
    {
        std::lock_guard<TItemLock> guard(itemLock);
        for (int i = 0; i < itemCount; ++i) states.emplace_back(items[i]->Done, items[i]->Selected);
    }
    int done = 0;
    for (int i = 0; i < static_cast<int>(states.size()); ++i) {
        const auto& [itemDone, selected] = states[i];
        if (itemDone == ItemDone::completed || itemDone == ItemDone::failed) ++done;
        if (itemDone == ItemDone::completed)
            SetRowStatus(i, TranslateStr("Completed"));
        else if (itemDone == ItemDone::failed)
            SetRowStatus(i, TranslateStr("Failed"));
        else if (selected == ItemSelected::ticked)
            SetRowStatus(i, TranslateStr("Preparing for setup"));
    }
    doneCount = done;
    return done;
}

bool TFormZKModel::EveryTickedItemCompleted() const {
    std::lock_guard<TItemLock> guard(itemLock);
    return std::all_of(items.begin(), items.end(), [](const auto& item) {
        return item->Selected != ItemSelected::ticked || item->Done == ItemDone::completed;
    });
}

// One item that is ticked and not done: refused, failed or completed. False
// when a reboot for its uninstall ends the worker.
bool TFormZKModel::InstallItem(int index, const ITEM& item, bool& processStarted) {
    processStarted = false;
    currentIndex = index;
    ShowWorkingRow(index);
    SetRowStatus(index, TranslateStr("Installing"));
    const SetupCommand command = BuildSetupCommand(item, "-s -a");

    TStringList prerequisites;
    std::optional<TFinishWatch> watch;
    THandle process;
    if (CollectPrerequisites(index, prerequisites) == 0) {
        if (UninstallPrevious(index)) return false;
        watch.emplace(item.Install);
        process = LaunchSetup(command);
    }
    if (!process) {
        SetRowStatus(index, TranslateStr("Failed"));
        std::lock_guard<TItemLock> guard(itemLock);
        items[index]->Done = ItemDone::failed;
        return true;
    }
    processStarted = true;
    process.Close();

    WaitFinish(item.Install);
    {
        std::lock_guard<TItemLock> guard(itemLock);
        items[index]->Done = ItemDone::completed;
    }
    bool defaultDriver = false;
    const std::string version = item.VerUtil.GetVersion(defaultDriver);
    {
        std::lock_guard<TItemLock> guard(itemLock);
        items[index]->OldVersion = version;
        items[index]->DefaultDriver = defaultDriver;
    }
    SetRowInstalledVersion(index, version);
    SetRowStatus(index, TranslateStr("Completed"));
    ShowProgress(true);
    UpdateRunStatuses();
    ShowProgress(true);
    return true;
}

void TFormZKModel::RunInstallList() {
    workerState = WorkerState::working;
    UpdateRunStatuses();
    ShowProgress(true);
    for (int i = 0; i < itemCount; ++i) {
        const ITEM item = CopyItem(i);
        if (item.Selected != ItemSelected::ticked || item.Done != ItemDone::open) continue;
        bool processStarted = false;
        if (!InstallItem(i, item, processStarted)) return;
        while (runControl == RunControl::paused) Sleep(kPausePollMs);
        if (runControl == RunControl::aborting) {
            workerState = WorkerState::aborted;
            return;
        }
        if (processStarted && item.Install.Reboot == "1") {
            ShowMessageText(TranslateStr("The system is now rebooting..."));
            RebootNow();
            return;
        }
    }
    RepaintList();
    workerState = WorkerState::allDone;
    // From here on the main thread may already reload the records: only the
    // registration is left, which touches neither them nor any window.
    RegisterResume('d');
}

void TFormZKModel::NoteWorkerFailure(const std::string& why) {
    std::lock_guard<TItemLock> guard(itemLock);
    m_workerFailure = why;
}

std::string TFormZKModel::WorkerFailure() const {
    std::lock_guard<TItemLock> guard(itemLock);
    return m_workerFailure;
}

DWORD WINAPI InstallThreadProc(LPVOID parameter) {
    TFormZKModel& model = *static_cast<TFormZKModel*>(parameter);
    model.NoteWorkerFailure(std::string());
    try {
        model.RunInstallList();
    } catch (const std::exception& e) {
        // The run cannot go on; the window tells the user and returns to idle.
        model.NoteWorkerFailure(e.what());
    } catch (...) {
        model.NoteWorkerFailure("The installation stopped after an unexpected error.");
    }
    return 0;
}

bool TFormZKModel::StartWorker() {
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, InstallThreadProc, this, 0, &id);
    if (!thread) return false;
    threadHandle.Reset(thread);
    threadId = id;
    return true;
}

bool TFormZKModel::WorkerEnded() const {
    return !threadHandle || WaitForSingleObject(threadHandle.Get(), 0) == WAIT_OBJECT_0;
}
