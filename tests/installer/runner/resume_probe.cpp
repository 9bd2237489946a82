// Registers or withdraws the restart as the installer does, from the folder it
// runs in, and prints what it left: for the branch before Windows 6, which
// only a prefix that reports such a version can show.
//
//   resume_probe version                 prints "version=<major>.<minor>"
//   resume_probe register|withdraw ARGS  ARGS are the installer's parameters;
//                                        prints "box=<text>" for each box shown,
//                                        then "runonce=<value or <none>>"
#include <windows.h>

#include <cstdio>
#include <string>

#include "formzk_model.h"
#include "registry.h"

namespace {

class ProbeModel : public TFormZKModel {
protected:
    void WarningBox(const std::string& text) override { Box(text); }
    int ShowMessageDlg(const std::string& text, int) override {
        Box(text);
        return 1;
    }
    void SystemBox(const std::string& text, const std::string&, unsigned, bool) override { Box(text); }
    bool IsRowTicked(int) override { return false; }
    void SetRowTicked(int, bool) override {}
    void SetRowStatus(int, const std::string&) override {}
    void SetRowInstalledVersion(int, const std::string&) override {}
    void ShowWorkingRow(int) override {}
    void RepaintList() override {}
    void ShowProgress(bool) override {}
    void ShowMessageText(const std::string&) override {}

private:
    static void Box(const std::string& text) { std::printf("box=%s\n", text.c_str()); }
};

std::string RunOnceValue() {
    TRegistry key;
    key.SetRootKey(HKEY_CURRENT_USER);
    if (!key.OpenKey("Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce", false) ||
        !key.ValueExists("TavoDorvane"))
        return "<none>";
    return key.ReadString("TavoDorvane");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "version") {
        OSVERSIONINFOA info{};
        info.dwOSVersionInfoSize = sizeof info;
        GetVersionExA(&info);
        std::printf("version=%lu.%lu\n", info.dwMajorVersion, info.dwMinorVersion);
        return 0;
    }
    if (command != "register" && command != "withdraw") return 2;
    ProbeModel model;
    model.params.assign(argv + 2, argv + argc);
    model.RegisterResume(command == "register" ? 'w' : 'd');
    std::printf("runonce=%s\n", RunOnceValue().c_str());
    return 0;
}
