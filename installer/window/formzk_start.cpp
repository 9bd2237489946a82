// The main window's creation and the start modes: the normal start (list,
// chooser, unattended run or wizard item), the resume start after a reboot,
// and the return to idle after a run.
#include <windows.h>

#include "dorvane_dialog.h"
#include "formzk.h"
#include "language.h"
#include "registry.h"
#include "seams.h"
#include "sysutils.h"
#include "util/text_split.h"

TFormZK* FormZK = nullptr;

namespace {

const char kDorvaneKey[] = "Software\\TAVO\\Dorvane";
const char kFinishValue[] = "Finish";

// Every "from" in `text` replaced by `to`, left to right, never searching the
// text just put in.
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to) {
    std::string result;
    size_t start = 0;
    for (size_t at; (at = text.find(from, start)) != std::string::npos; start = at + from.size())
        result += text.substr(start, at - start) + to;
    return result + text.substr(start);
}

// The tab digit of a mode parameter, or -1.
int TabOf(const std::string& param) {
    if (param.size() < 2 || param[1] < '0' || param[1] > '9') return -1;
    return param[1] - '0';
}

}  // namespace

void TFormZK::WriteFinish(int value) {
    TRegistry key;
    key.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!key.OpenKey(kDorvaneKey, true)) throw ERegistryException("Failed to open the key " + std::string(kDorvaneKey));
    key.WriteInteger(kFinishValue, value);
}

void TFormZK::FormCreate(TObject*) {
    try {
        CreateWindowParts();
    } catch (...) {
        // The error box, then the program ends: a hidden window must never
        // keep the program (and its single-instance mutex) alive.
        Application->HandleException(std::current_exception());
        m_creationFailed = true;
        EndProgram(1);
    }
}

void TFormZK::CreateWindowParts() {
    colorBits = DesktopColorBits();
    if (colorBits <= 8)
        for (TPanel* panel : {plListView, plColumn0, plColumn1, plColumn2, plColumn3, plColumn4, plColumn5})
            panel->SetColor(clWhite);
    LoadSkin(colorBits);
    ApplyCharset();
    PrepareAnimation();
    windowMaker.Apply();
    SetFixedLayout();

    tmpIniName = "Kocd_tmp.ini";
    logIniName = "Kocd_log.ini";
    hoverActive = false;
    threadId = 0;
    threadHandle.Close();
    workerState = WorkerState::handled;
    sourceRoot.clear();

    pollTimer = new TTimer(this);
    pollTimer->SetName("pollTimer");  // for the probe
    pollTimer->OnTimer = [this](TObject* sender) { PollTimerTick(sender); };
    pollTimer->SetEnabled(true);
    msgDialog = MakeDialog("msgDialog");

    formShown = false;
    copyDone = false;
    wizardItem = 0;
    for (const std::string& p : params) {
        if (LowerCase(p).find("-i") == std::string::npos) continue;
        Application->SetTitle("Setup Wizard");
        wizardItem = StrToInt(RightFrom(p, 3));
        break;
    }
    msgDialog->SetWizardMode(wizardItem > 0);
    if (wizardItem > 0) {
        Application->SetTitle("Setup Wizard");
        imgWizard->SetBounds(52, 0, imgWizard->Width(), imgWizard->Height());
        imgWizard->Show();
    }
    WriteFinish(0);

    for (const std::string& p : params) {
        if (!p.empty() && p[0] == '0') {
            StartNormal(p);
            return;
        }
        if (!p.empty() && p[0] == '1') {
            StartResume(p);
            return;
        }
    }
    HandleNeeded();
    Box(Handle(), "Command-line parameter error!!", "Warning", MB_OK | MB_ICONWARNING);
    StartNormal("00");
}

void TFormZK::EndProgram(int exitCode) {
    int none = 0;
    m_exitCode.compare_exchange_strong(none, exitCode);
    Application->Terminate();
}

void TFormZK::ShowMain() { Show(); }

// The dialogs answer; the window acts: OK brings it to view, after starting
// the run when the chooser was told to install everything, and closing the
// chooser ends the program.
TDorvaneDialog* TFormZK::MakeDialog(const std::string& name) {
    auto* dialog = new TDorvaneDialog(this, wizardItem > 0);
    dialog->SetName(name);
    dialog->OnChoice = [this](DialogChoice choice) {
        if (choice == DialogChoice::closed) {
            EndProgram();
            return;
        }
        if (choice == DialogChoice::installAll) btnInstallClick(imgGo);
        ShowMain();
    };
    return dialog;
}

void TFormZK::StartNormal(const std::string& param) {
    tab = TabOf(param);
    if (tab < 0) {
        tab = 0;
        NoteBox();
        ShowMessage("Parameter error: wanted 00 or 01 or ... gotten " + param);
        EndProgram();
        return;
    }
    runControl = RunControl::idle;
    currentIndex = -1;
    doneCount = 0;
    inDependencyUpdate = false;
    threadHandle.Close();

    if (!ReadSetupItems(tmpIniName)) {
        ShowMessageDlg("Please run Zoradid.exe first!!", DialogButtons::ok);
        EndProgram();
        return;
    }
    ApplyProductBranding(supportFlag);
    const bool recover = HasRecoverSwitch();
    if (recover)
        for (auto& item : items) item->Install.Reboot = item->Uninstall.Reboot = "0";
    if (!LocateSourceRoot()) {
        EndProgram();
        return;
    }
    if (!CreateRunLog()) {
        ShowMessageDlg(RunLogFailure(), DialogButtons::ok);
        EndProgram();
        return;
    }
    ShowProgress(false);
    DetectInstalledState();
    FillItemList();
    UpdateButtons();

    if (recover) {
        btnInstallClick(imgGo);
        if (Application->Terminated()) return;
        SetEnabled(false);
        ShowMain();
        return;
    }
    if (wizardItem > 0) {
        WizardPath();
        return;
    }
    if (HWND autorun = FindWindowA("TKoAutorunForm", nullptr))
        if (HWND owner = GetWindow(autorun, GW_OWNER)) CloseWindow(owner);
    for (auto& item : items) {
        if (!item->Installable) {
            formShown = true;
            ShowMain();
            break;
        }
    }
    if (!formShown) {
        actionDialog = MakeDialog("actionDialog");
        actionDialog->ShowConfig(tab);
        formShown = true;
    }
}

void TFormZK::WizardPath() {
    int wizardRow = -1;
    for (int i = 0; i < itemCount && wizardRow < 0; ++i) {
        int number = 0;
        if (TryStrToInt(items[i]->Number, number) && number == wizardItem) wizardRow = i;
    }
    if (wizardRow < 0) {
        ShowMessageDlg("There is no setup item " + IntToStr(wizardItem) + " in the catalogue.", DialogButtons::ok);
        EndProgram(1);
        return;
    }
    SetRowTicked(wizardRow, true);

    int prerequisite = -1;
    for (int i = 0; i < itemCount && prerequisite < 0; ++i)
        if (i != wizardRow && NeedsInstalling(*items[i])) prerequisite = i;
    if (prerequisite >= 0) {
        std::string question = TranslateStr("You should install %1 before installing %2. Install %1 now?");
        question = ReplaceAll(question, "%1", items[prerequisite]->Title);
        question = ReplaceAll(question, "%2", items[wizardRow]->Title);
        if (Box(nullptr, question, Application->Title(), MB_YESNO | MB_ICONQUESTION) == IDYES) {
            btnInstallClick(imgGo);
            ShowMain();
        } else {
            EndProgram();
        }
        return;
    }
    LaunchSetup(BuildSetupCommand(*items[wizardRow], "-a"));
    EndProgram();
}

void TFormZK::StartResume(const std::string& param) {
    ListView1->SetColor(plListView->Color());
    runControl = RunControl::idle;
    inDependencyUpdate = false;
    // The class library's conversion error for a parameter without a tab digit.
    tab = StrToInt(param.size() >= 2 ? param.substr(1, 1) : std::string());
    if (!ReadSetupItems(logIniName)) {
        StartNormal(param);
        return;
    }
    formShown = true;
    ApplyProductBranding(supportFlag);
    if (!LocateSourceRoot()) {
        EndProgram();
        return;
    }
    DetectInstalledState();
    FillItemList();
    for (int i = 0; i < itemCount; ++i) {
        if (items[i]->Selected == ItemSelected::unticked) SetRowTicked(i, false);
        if (items[i]->Selected == ItemSelected::ticked) SetRowTicked(i, true);
    }
    ShowMain();
    runControl = RunControl::running;
    UpdateButtons();
    if (!StartWorker()) {
        ReturnToIdleAfter("The installation could not be continued: no worker thread could be started.");
        return;
    }
    Repaint();
}

void TFormZK::ReloadCatalogue() {
    runControl = RunControl::idle;
    currentIndex = -1;
    doneCount = 0;
    inDependencyUpdate = false;
    threadHandle.Close();
    try {
        ReadSetupItems(tmpIniName);
    } catch (const std::exception& e) {
        // The list is then empty; the window stays usable and says why.
        Application->ShowException(e.what());
    }
    ShowProgress(false);
    DetectInstalledState();
    FillItemList();
    UpdateButtons();
}
