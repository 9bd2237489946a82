// The main window's state and the operations on it that need no window: the
// catalogue, the support-CD location, the run log and the dependency rules.
// The window (TFormZK) derives from this and supplies the few things these
// operations ask of the screen; tests supply them without a window.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "classes.h"
#include "items.h"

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
    std::atomic<int> runControl{0};   // 0 idle, 1 running, 2 aborting, 3 paused, 5 finished
    std::atomic<int> workerState{0};  // 1 working, 4 aborted, 5 all done, 0 handled
    std::atomic<int> selectedCount{0};
    std::atomic<int> doneCount{0};
    int supportFlag = 0;

    // The command-line parameters, without the program's name.
    std::vector<std::string> params;
    // A parameter that is "-" followed by "recover" in any letter case.
    bool HasRecoverSwitch() const;

    // Catalogue and run log (catalogue_reader.cpp, run_log.cpp).
    static std::string WindowsFilePath(const std::string& name);
    bool ReadSetupItems(const std::string& fileName);
    // The normal start's copy of the catalogue to the run log, with "InitialDir"
    // = sourceRoot; false when the copy fails.
    bool CreateRunLog();
    bool WriteLogIni();

    // Support CD (support_cd.cpp).
    bool LocateSourceRoot();
    std::string FindSupportCD();

    // Dependency codes and ticks (dependencies.cpp).
    int CompareDependencyCodes(const std::string& codesA, const std::string& codesB);
    int FindBlockingPrerequisite(int index);
    int CollectPrerequisites(int index, TStringList& list);
    int SyncSelection();
    // IsNewerVersion(Version, OldVersion) or the device runs the default driver.
    static bool NeedsInstalling(const ITEM& item);

protected:
    // What the operations above ask of the window.
    // A system box with the caption "Dorvane" and the warning icon.
    virtual void WarningBox(const std::string& text) = 0;
    // The skinned message dialog: buttons 0 OK, 1 Yes and No; returns 6 Yes,
    // 7 No, 1 OK, 2 closed.
    virtual int ShowMessageDlg(const std::string& text, int buttons) = 0;
    // The tick of list row `row`.
    virtual bool IsRowTicked(int row) = 0;
    // The folder of the running program, ending in "\".
    virtual std::string ProgramFolder() const;
};
