// The start-up, the source-folder dialog, the analysis on its worker with the
// waiting window and the 100 ms poll, the hand-over of the worker's model, and
// the end of the program.
#include <windows.h>

#include "analyze_scd.h"
#include "file_list_layout.h"
#include "folder_browser.h"
#include "folder_file.h"
#include "loading.h"
#include "scd_selector.h"
#include "sysutils.h"
#include "tabulon.h"
#include "text_resource.h"
#include "unreadable_folders.h"

namespace {

const char kCaption[] = "Tabulon";
// A "Generate" run that saved a file list lacking folders it could not read.
constexpr int kIncompleteListExitCode = 2;

void ErrorBox(const std::string& text) { MessageBoxA(nullptr, text.c_str(), kCaption, MB_OK | MB_ICONERROR); }

}  // namespace

// Writes the default file from the resource of the same name when it is
// missing; false, after the message, with the default file written before
// removed and the program told to end, when it can be neither found nor
// written.
bool TTabulon::EnsureDefaultFile(const std::string& path, const std::string& resource, bool& extracted) {
    if (FileExists(path)) return true;
    if (!ExtractTextResource(resource, kTextResourceType)) {
        ErrorBox(resource + ".ini not found !");
        m_exitCode = 1;
        EndProgram();
        return false;
    }
    extracted = true;
    return true;
}

TTabulon::TTabulon(TComponent* owner) : TForm(owner), TTabulonModel(TabulonFiles::AtStartup()) {
    // This is the main window, although the dialogs made below are complete
    // before it is.
    Application->SetMainForm(this);
    LoadOwnLayout();
    SCDPath.clear();
    LineNodes.clear();
    TechSuppExtracted = false;
    ExpExtracted = false;

    if (!EnsureDefaultFile(Files.TechSupp, kTechSuppResource, TechSuppExtracted) ||
        !EnsureDefaultFile(Files.Rules, kRulesResource, ExpExtracted))
        return;

    const DateEdits today = LocalDateEdits();
    edtMonth->SetText(today.Month);
    edtDay->SetText(today.Day);
    edtYear->SetText(today.Year);
    Lines.Clear();

    try {
        Application->CreateForm(::Loading);
        Application->CreateForm(SCDSelector);
        AskForSCD();
    } catch (...) {
        // The error goes on to the entry, which shows it and ends the program.
        m_exitCode = 1;
        DeleteExtractedDefaults();
        throw;
    }
}

bool TTabulon::ExtractTextResource(const std::string& name, const std::string& type) {
    const std::string fileName = name + ".ini";
    switch (::ExtractTextResource(GetModuleHandleA(nullptr), name, type, FileInFolder(Files.StartFolder, fileName))) {
        case ExtractResult::Written: return true;
        case ExtractResult::NoResource: return false;
        case ExtractResult::WriteFailed: break;
    }
    ShowMessage("An error occurred when liberating file " + fileName);
    return false;
}

void TTabulon::AskForSCD() {
    const TModalResult result = SCDSelector->ShowModal();
    if (result != static_cast<int>(TRunMode::Preview) && result != static_cast<int>(TRunMode::Generate)) {
        RunMode = TRunMode::Cancel;
        Application->Terminate();
        return;
    }
    RunMode = static_cast<TRunMode>(result);
    // A "Generate" run has failed until its file is saved.
    if (RunMode == TRunMode::Generate) m_exitCode = 1;
    StartAnalysis(SCDSelector->edtSCD->Text());
}

void TTabulon::StartAnalysis(const std::string& path) {
    m_previousPath = SCDPath;
    SCDPath = SCDPathOf(path, Files.StartFolder);
    try {
        Worker = std::make_unique<TAnalyzeSCD>(false, SCDPath, Files.Rules);
    } catch (...) {
        SCDPath = m_previousPath;
        throw;
    }
    tmrWaitingForThread->SetEnabled(true);
    // The waiting window closes only at the hand-over (or when the program
    // ends), so the main window stays disabled while the worker runs.
    ::Loading->ShowModal();
}

void TTabulon::tmrWaitingForThreadTimer(TObject*) {
    tmrWaitingForThread->SetEnabled(false);
    if (!Worker) return;
    if (WaitForSingleObject(Worker->Handle(), 1) != WAIT_OBJECT_0 && !Worker->Finished()) {
        tmrWaitingForThread->SetEnabled(true);
        return;
    }
    // The waiting window goes whatever the hand-over meets.
    struct CloseLoading {
        ~CloseLoading() { ::Loading->CloseNow(); }
    } closeLoading;
    try {
        AnalysisFinished();
    } catch (const std::exception& e) {
        if (RunMode == TRunMode::Generate) {
            EndAfterError(e.what());
        } else {
            Application->ShowException(e.what());
            // Never a hidden window: the first hand-over shows it all the same.
            if (!m_windowShown) ShowEditing();
        }
    }
}

void TTabulon::AnalysisFinished() {
    std::unique_ptr<DirStructure> model = Worker->TakeResult();
    if (!model) {
        // The tree, the listing and the folder of the last analysis stay.
        SCDPath = m_previousPath;
        const std::string error = Worker->Error();
        if (RunMode == TRunMode::Generate || !m_windowShown)
            EndAfterError(error);
        else
            Application->ShowException(error);
        return;
    }
    FillTree(std::move(model));
    TTreeNode* root = tvFileList->Items().GetFirstNode();
    SyncStateImages(root);
    ExpandToLevel(root, StrToInt(edtExpand->Text()));
    btnGenerate->Click();
    btnCompact->Click();
    ShowUnreadableFolders();
    if (RunMode == TRunMode::Preview) {
        ShowEditing();
        return;
    }
    try {
        btnSave->Click();
    } catch (const std::exception& e) {
        EndAfterError(e.what());
        return;
    }
    // Saved, or not saved because the user said so in the save dialog; a
    // saved list that lacks folders says so too.
    m_exitCode = m_fileWritten && !Dirs->UnreadableFolders.empty() ? kIncompleteListExitCode : 0;
    EndProgram();
}

void TTabulon::FillTree(std::unique_ptr<DirStructure> structure) {
    tvFileList->Items().Clear();
    // No row is selected now: no description is shown.
    for (TEdit* box : {edtTitle, edtVersion, edtOS}) box->SetText("");
    // The listing's nodes go with the old model; until the next regeneration
    // its lines belong to no node.
    for (DirNode*& node : LineNodes) node = nullptr;
    // No row refers to the old model any more.
    Dirs = std::move(structure);
    tvFileList->Items().BeginUpdate();
    Dirs->FillTreeView(&m_rows, nullptr);
    tvFileList->Items().EndUpdate();
}

void TTabulon::ShowUnreadableFolders() const {
    const std::wstring text = UnreadableFoldersMessage(Dirs->UnreadableFolders);
    // Ownerless, as the analysis's other reports.
    if (!text.empty()) MessageBoxW(nullptr, text.c_str(), L"Tabulon", MB_OK | MB_ICONWARNING);
}

void TTabulon::ShowEditing() {
    SetWindowState(wsMaximized);
    Show();
    m_windowShown = true;
}

void TTabulon::Button1Click(TObject*) {
    const std::string folder = BrowseForFolder(Handle(), "", "");
    // Cancelled: the analysed folder stays, and so do the tree and listing.
    if (folder.empty()) return;
    StartAnalysis(folder);
}

void TTabulon::FormClose(TObject*, TCloseAction&) { DeleteExtractedDefaults(); }

void TTabulon::EndAfterError(const std::string& text) {
    Application->ShowException(text);
    m_exitCode = 1;
    EndProgram();
}

void TTabulon::EndProgram() {
    DeleteExtractedDefaults();
    Application->Terminate();
}
