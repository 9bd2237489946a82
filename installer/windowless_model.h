// The model without a screen, for programs that run its operations alone
// (probes, benchmarks): the window's hooks do nothing, no row is ticked, each
// question is answered OK, and every box, dialog and warning text goes to
// `report` (nowhere when it is empty).
#pragma once

#include <functional>
#include <string>

#include "formzk_model.h"

class TWindowlessModel : public TFormZKModel {
public:
    std::function<void(const std::string& text)> report;

protected:
    void WarningBox(const std::string& text) override { Report(text); }
    TModalResult ShowMessageDlg(const std::string& text, DialogButtons) override {
        Report(text);
        return mrOk;
    }
    void SystemBox(const std::string& text, const std::string&, unsigned, bool) override { Report(text); }
    bool IsRowTicked(int) override { return false; }
    void SetRowTicked(int, bool) override {}
    void SetRowStatus(int, const std::string&) override {}
    void SetRowInstalledVersion(int, const std::string&) override {}
    void ShowWorkingRow(int) override {}
    void RepaintList() override {}
    void ShowProgress(bool) override {}
    void ShowMessageText(const std::string&) override {}

private:
    void Report(const std::string& text) const {
        if (report) report(text);
    }
};
