/*
 * Stands in for the installer's windows: warnings and dialogs are logged, and replies and row
 * ticks come from vectors the test fills.
 */
#include "fake_model.h"

FakeModel::FakeModel() { params.clear(); }

void FakeModel::WarningBox(const std::string& text) { warnings.push_back(text); }

int FakeModel::ShowMessageDlg(const std::string& text, int buttons) {
    dialogs.push_back({text, buttons});
    if (onDialog) onDialog(dialogs.back());
    // The dialog just stored is counted, so the first one takes answers[0].
    size_t turn = dialogs.size() - 1;
    return turn < answers.size() ? answers[turn] : 1;
}

bool FakeModel::IsRowTicked(int row) { return row >= 0 && row < static_cast<int>(ticks.size()) && ticks[row]; }

std::string FakeModel::ProgramFolder() const {
    return programFolder.empty() ? TFormZKModel::ProgramFolder() : programFolder;
}
