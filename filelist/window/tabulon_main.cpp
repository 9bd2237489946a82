// Tabulon's entry: the main window, whose construction runs the whole start
// (the default files, the source-folder dialog, the first analysis and, in a
// "Generate" run, the saving), then the message loop of a "Preview" run.
#include <windows.h>

#include "tabulon.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    int exitCode = 0;
    try {
        Application->SetTitle("Tabulon");
        Application->Initialize();
        Application->SetShowMainForm(false);
        Application->CreateForm(Tabulon);
        Application->Run();
        exitCode = Tabulon->ExitCode();
    } catch (const std::exception& e) {
        Application->ShowException(e.what());
        exitCode = 1;
    }
    // Should the program end during an analysis, it ends without destroying
    // what the worker uses.
    if (Tabulon && !Tabulon->WorkerEnded()) ExitProcess(static_cast<UINT>(exitCode));
    return exitCode;
}
