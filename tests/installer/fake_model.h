// The installer's model without a window: records what it would show and
// answers its questions from a script. The hooks may be called from the
// worker thread; read what they recorded once the worker has ended.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "formzk_model.h"
#include "syncobjs.h"

class FakeModel : public TFormZKModel {
public:
    FakeModel();

    std::vector<std::string> warnings;
    struct Dialog {
        std::string text;
        DialogButtons buttons;
    };
    std::vector<Dialog> dialogs;
    // Answers of ShowMessageDlg in turn; mrOk once they run out.
    std::vector<TModalResult> answers;
    // Called before a dialog returns, e.g. to insert the support CD.
    std::function<void(const Dialog&)> onDialog;
    // Row ticks as IsRowTicked reports them and SetRowTicked sets them; rows
    // beyond the end are unticked.
    std::vector<bool> ticks;
    // Replace the program's folder and file name when not empty.
    std::string programFolder;
    std::string programName;

    struct Box {
        std::string text;
        std::string caption;
        unsigned type;
        bool owned;
    };
    std::vector<Box> boxes;
    // What the window would have done, in order: "status 2 Installing",
    // "installed 2 1.0", "working 2", "repaint", "progress 1/3", "progress off",
    // "message ...", "tick 2 1".
    std::vector<std::string> screen;
    // Calls of a hook made while the calling thread held the item lock.
    int hooksUnderLock = 0;
    // Called at the start of every hook, on the hook's thread.
    std::function<void(const std::string& hook)> onHook;

    // The screen entries that begin with `prefix`.
    std::vector<std::string> ScreenWith(const std::string& prefix) const;

protected:
    void WarningBox(const std::string& text) override;
    TModalResult ShowMessageDlg(const std::string& text, DialogButtons buttons) override;
    void SystemBox(const std::string& text, const std::string& caption, unsigned type, bool owned) override;
    bool IsRowTicked(int row) override;
    void SetRowTicked(int row, bool ticked) override;
    void SetRowStatus(int row, const std::string& text) override;
    void SetRowInstalledVersion(int row, const std::string& text) override;
    void ShowWorkingRow(int row) override;
    void RepaintList() override;
    void ShowProgress(bool show) override;
    void ShowMessageText(const std::string& text) override;
    std::string ProgramFolder() const override;
    std::string ProgramFileName() const override;

private:
    // Checks the lock rule and serialises the records of the two threads.
    std::unique_lock<TCriticalSection> Enter(const std::string& hook);
    void Record(const std::string& entry);

    TCriticalSection m_mutex;
};
