#include "fake_model.h"

FakeModel::FakeModel() { params.clear(); }

std::unique_lock<TCriticalSection> FakeModel::Enter(const std::string& hook) {
    if (itemLock.HeldByCurrentThread()) ++hooksUnderLock;
    if (onHook) onHook(hook);
    return std::unique_lock<TCriticalSection>(m_mutex);
}

void FakeModel::Record(const std::string& entry) { screen.push_back(entry); }

std::vector<std::string> FakeModel::ScreenWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& entry : screen)
        if (entry.compare(0, prefix.size(), prefix) == 0) found.push_back(entry);
    return found;
}

void FakeModel::WarningBox(const std::string& text) {
    auto guard = Enter("WarningBox");
    warnings.push_back(text);
}

TModalResult FakeModel::ShowMessageDlg(const std::string& text, DialogButtons buttons) {
    auto guard = Enter("ShowMessageDlg");
    dialogs.push_back({text, buttons});
    if (onDialog) onDialog(dialogs.back());
    size_t turn = dialogs.size() - 1;
    return turn < answers.size() ? answers[turn] : mrOk;
}

void FakeModel::SystemBox(const std::string& text, const std::string& caption, unsigned type, bool owned) {
    auto guard = Enter("SystemBox");
    boxes.push_back({text, caption, type, owned});
}

bool FakeModel::IsRowTicked(int row) {
    auto guard = Enter("IsRowTicked");
    return row >= 0 && row < static_cast<int>(ticks.size()) && ticks[row];
}

void FakeModel::SetRowTicked(int row, bool ticked) {
    auto guard = Enter("SetRowTicked");
    if (row >= static_cast<int>(ticks.size())) ticks.resize(row + 1);
    ticks[row] = ticked;
    Record("tick " + std::to_string(row) + (ticked ? " 1" : " 0"));
}

void FakeModel::SetRowStatus(int row, const std::string& text) {
    auto guard = Enter("SetRowStatus");
    Record("status " + std::to_string(row) + " " + text);
}

void FakeModel::SetRowInstalledVersion(int row, const std::string& text) {
    auto guard = Enter("SetRowInstalledVersion");
    Record("installed " + std::to_string(row) + " " + text);
}

void FakeModel::ShowWorkingRow(int row) {
    auto guard = Enter("ShowWorkingRow");
    Record("working " + std::to_string(row));
}

void FakeModel::RepaintList() {
    auto guard = Enter("RepaintList");
    Record("repaint");
}

void FakeModel::ShowProgress(bool show) {
    auto guard = Enter("ShowProgress");
    Record(show ? "progress " + std::to_string(doneCount) + "/" + std::to_string(selectedCount) : "progress off");
}

void FakeModel::ShowMessageText(const std::string& text) {
    auto guard = Enter("ShowMessageText");
    Record("message " + text);
}

std::string FakeModel::ProgramFolder() const {
    return programFolder.empty() ? TFormZKModel::ProgramFolder() : programFolder;
}

std::string FakeModel::ProgramFileName() const {
    return programName.empty() ? TFormZKModel::ProgramFileName() : programName;
}
