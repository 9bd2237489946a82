// TTabulon: the file-list generator's main window over its model
// (TTabulonModel). Its construction runs the whole start-up: the default
// files, the source-folder dialog and the first analysis; a "Generate" run
// saves and ends there, a "Preview" run shows the window for editing. Its
// layout is the resource TTABULON (tabulon.layout).
//
// Threads: every handler runs on the main thread. The analysis worker
// (TAnalyzeSCD) builds a model of its own and touches neither the window nor
// this model; the main thread takes the worker's model over only once the
// worker has ended (the 100 ms poll), and the main window stays unusable until
// then (the waiting window is modal and refuses to close before it).
//
// Failures: errors of the class library in a handler reach the application
// object, which shows them. An error in a "Generate" run, or in the hand-over
// of an analysis before the window was ever shown, is shown too and then
// ends the program with a non-zero exit code, so that it never stays hidden;
// a "Generate" run ends with 0 only once its file is saved (or the user
// declined in the save dialog), and with 2 when it saved a file list that
// lacks folders the analysis could not read (the user is told which after
// each analysis). Every run that fails removes the default files it wrote;
// only "Cancel" in the source-folder dialog keeps them.
#pragma once

#include <memory>
#include <string>

#include "forms/button.h"
#include "forms/edit.h"
#include "forms/forms.h"
#include "forms/groupbox.h"
#include "forms/imagelist.h"
#include "forms/listbox.h"
#include "forms/menus.h"
#include "forms/savedialog.h"
#include "forms/timer.h"
#include "forms/treeview.h"
#include "forms/updown.h"
#include "tabulon_model.h"
#include "tree_view_rows.h"

class TAnalyzeSCD;
struct DirStructure;

// How the source-folder dialog closed: the run mode for the rest of the run.
enum class TRunMode { Preview = 1, Cancel = 2, Generate = 6 };

class TTabulon : public TForm, public TTabulonModel {
public:
    explicit TTabulon(TComponent* owner);
    ~TTabulon() override;

    // Components of the layout, in its order.
    TGroupBox* GroupBox1 = nullptr;
    TLabel* Label1 = nullptr;
    TEdit* edtDepth = nullptr;
    TLabel* Label2 = nullptr;
    TEdit* edtExpand = nullptr;
    TUpDown* UpDown2 = nullptr;
    TTreeView* tvFileList = nullptr;
    TGroupBox* GroupBox3 = nullptr;
    TLabel* Label4 = nullptr;
    TEdit* edtTitle = nullptr;
    TLabel* Label5 = nullptr;
    TEdit* edtVersion = nullptr;
    TLabel* Label7 = nullptr;
    TEdit* edtLanguage = nullptr;
    TLabel* Label6 = nullptr;
    TEdit* edtOS = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TLabel* Label8 = nullptr;
    TEdit* edtIndent = nullptr;
    TUpDown* UpDown3 = nullptr;
    TLabel* Label9 = nullptr;
    TEdit* edtGpDepth = nullptr;
    TUpDown* UpDown4 = nullptr;
    TButton* Button1 = nullptr;
    TButton* btnCompact = nullptr;
    TButton* btnSave = nullptr;
    TLabel* lblDate = nullptr;
    TEdit* edtMonth = nullptr;
    TLabel* Label10 = nullptr;
    TEdit* edtDay = nullptr;
    TLabel* Label11 = nullptr;
    TEdit* edtYear = nullptr;
    TListBox* lbxFileTitle = nullptr;
    TListBox* ListBox1 = nullptr;
    TButton* btnGenerate = nullptr;
    TLabel* Label3 = nullptr;
    TEdit* edtCheckDepth = nullptr;
    TUpDown* UpDown1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* CheckAll1 = nullptr;
    TMenuItem* UncheckAll1 = nullptr;
    TSaveDialog* SaveDialog1 = nullptr;
    TTimer* tmrWaitingForThread = nullptr;
    TImageList* ImageList1 = nullptr;

    // The worker of the last analysis; its thread handle is what the poll
    // waits on.
    std::unique_ptr<TAnalyzeSCD> Worker;
    TRunMode RunMode = TRunMode::Cancel;

    int ExitCode() const { return m_exitCode; }
    // No worker is running (the process may end without waiting).
    bool WorkerEnded() const;

    // Start-up and analysis (tabulon_start.cpp).
    bool ExtractTextResource(const std::string& name, const std::string& type);
    bool EnsureDefaultFile(const std::string& path, const std::string& resource, bool& extracted);
    void AskForSCD();
    void StartAnalysis(const std::string& path);
    void AnalysisFinished();
    void FillTree(std::unique_ptr<DirStructure> structure);
    void Button1Click(TObject* Sender);
    void tmrWaitingForThreadTimer(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // Saving (tabulon_save.cpp).
    void btnSaveClick(TObject* Sender);
    // The file the user chooses in the save dialog, the question before an
    // existing one is replaced answered Yes; "" when cancelled.
    std::string ChooseOtherTarget();

    // The editing controls (tabulon_editing.cpp).
    void btnGenerateClick(TObject* Sender);
    void tvFileListChange(TObject* Sender, TTreeNode* Node);
    void tvFileListMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void SetNodeState(TTreeNode* row, bool recursive, int state);
    void SyncStateImages(TTreeNode* row);
    void ExpandToLevel(TTreeNode* row, int n);
    void CheckAll1Click(TObject* Sender);
    void UncheckAll1Click(TObject* Sender);
    void UpDown1ChangingEx(TObject* Sender, bool& AllowChange, short NewValue, TUpDownDirection Direction);
    void UpDown2ChangingEx(TObject* Sender, bool& AllowChange, short NewValue, TUpDownDirection Direction);
    void UpDown3ChangingEx(TObject* Sender, bool& AllowChange, short NewValue, TUpDownDirection Direction);
    void UpDown4ChangingEx(TObject* Sender, bool& AllowChange, short NewValue, TUpDownDirection Direction);
    void btnCompactClick(TObject* Sender);
    void ListBox1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ListBox1Click(TObject* Sender);
    void SyncListSelection();
    void UpdateHorizontalExtent();
    void FormResize(TObject* Sender);

    // Probe: the form's properties and SCDPath, RunMode, TechSuppExtracted,
    // ExpExtracted, Analysing, LineCount, LineNode[i] (the tree row index of
    // listing line i, -1 for none).
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

private:
    void LoadOwnLayout();
    // Indent and Group depth as their boxes show them.
    int Indent() const;
    int GroupDepth() const;
    // The window, maximised, for editing.
    void ShowEditing();
    // Names the folders that the last analysis could not read, if any.
    void ShowUnreadableFolders() const;
    // Shows the error, then ends the program with exit code 1.
    void EndAfterError(const std::string& text);
    // The defaults this run wrote are deleted and the program ends.
    void EndProgram();

    TreeViewRows m_rows;
    std::string m_previousPath;  // SCDPath before the running analysis
    bool m_windowShown = false;
    bool m_fileWritten = false;  // a save of this run wrote its file
    int m_exitCode = 0;

    static const TFormBinding<TTabulon> Binding;
};

// The one main window, made by the program's entry.
extern TTabulon* Tabulon;
