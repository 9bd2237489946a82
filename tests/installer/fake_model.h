// The installer's model without a window: records what it would show and
// answers its questions from a script.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "formzk_model.h"

class FakeModel : public TFormZKModel {
public:
    FakeModel();

    std::vector<std::string> warnings;
    struct Dialog {
        std::string text;
        int buttons;
    };
    std::vector<Dialog> dialogs;
    // Answers of ShowMessageDlg in turn; 1 (OK) once they run out.
    std::vector<int> answers;
    // Called before a dialog returns, e.g. to insert the support CD.
    std::function<void(const Dialog&)> onDialog;
    // Row ticks as IsRowTicked reports them; rows beyond the end are unticked.
    std::vector<bool> ticks;
    // Replaces the program's folder when not empty.
    std::string programFolder;

protected:
    void WarningBox(const std::string& text) override;
    int ShowMessageDlg(const std::string& text, int buttons) override;
    bool IsRowTicked(int row) override;
    std::string ProgramFolder() const override;
};
