// The installer's dialog alone, without the main window, for the tests that
// drive it through the probe. It runs from a folder with the language module,
// shows the dialog (named "dialog") and writes how it ended into a file:
//
//   dialog_probe <file> message <buttons 0|1> [wizard]
//   dialog_probe <file> chooser <tab>
//
// The file then holds one line "answer=<modal result> choice=<choice>", the
// choice being what OnChoice reported last ("none" when it was not raised);
// the chooser ends at its first choice. Exit code 0, or 1 after an error.
#include <windows.h>

#include <cstdio>
#include <string>

#include "dorvane_dialog.h"
#include "language.h"
#include "sysutils.h"

namespace {

const char* ChoiceName(DialogChoice choice) {
    switch (choice) {
        case DialogChoice::acknowledged: return "acknowledged";
        case DialogChoice::installAll: return "installAll";
        case DialogChoice::customise: return "customise";
        case DialogChoice::closed: return "closed";
    }
    return "?";
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        const std::string file = ParamStr(1);
        const std::string mode = ParamStr(2);
        Application->Initialize();
        LoadMultiLang();
        auto* dialog = new TDorvaneDialog(Application, ParamStr(4) == "wizard");
        dialog->SetName("dialog");
        std::string choice = "none";
        dialog->OnChoice = [&](DialogChoice c) {
            choice = ChoiceName(c);
            if (mode == "chooser") Application->Terminate();
        };
        TModalResult answer = mrNone;
        if (mode == "message") {
            answer = dialog->ShowMessageDlg("Install now?", StrToInt(ParamStr(3)) == 1 ? DialogButtons::yesNo
                                                                                         : DialogButtons::ok);
        } else {
            dialog->ShowConfig(StrToInt(ParamStr(3)));
            while (!Application->Terminated()) Application->HandleMessage();
        }
        FILE* out = std::fopen(file.c_str(), "w");
        if (!out) return 1;
        std::fprintf(out, "answer=%d choice=%s\n", answer, choice.c_str());
        return std::fclose(out) == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        Application->ShowException(e.what());
        return 1;
    }
}
