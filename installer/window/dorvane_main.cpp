// Dorvane's entry: one instance at a time, the language module, then the main
// window, whose creation runs the start mode the command line names.
#include <windows.h>

#include "formzk.h"
#include "language.h"
#include "seams.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // Unattended, nobody answers a box: each closes by itself, and a run that
    // showed one has failed (unattended_exit.h).
    const bool unattended = TFormZKModel::HasRecoverSwitch(TFormZKModel::CommandLineParameters());
    if (unattended) Application->SetBoxTimeout(UnattendedBoxTimeoutMs());
    const int failed = unattended ? static_cast<int>(UnattendedExit::errorShown) : 0;

    // Held until the process ends.
    HANDLE mutex = CreateMutexA(nullptr, FALSE, "Mutex_TAVO_Dorvane");
    if (!mutex) {
        ShowMessageBox(nullptr, "Failed to create a Mutex...", "Dorvane", MB_OK | MB_ICONERROR);
        return failed;
    }
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        ShowMessageBox(nullptr, "Dorvane is running.", "Dorvane", MB_OK | MB_ICONERROR);
        return failed;
    }
    InstallRebootRecorder();

    int exitCode = 0;
    try {
        Application->SetTitle("TAVO Dorvane");
        Application->SetShowMainForm(false);
        Application->Initialize();
        LoadMultiLang();
        Application->CreateForm(FormZK);
        Application->Run();
        exitCode = FormZK->ExitCode();
    } catch (const std::exception& e) {
        Application->ShowException(e.what());
        exitCode = 1;
    }
    // A worker may still run when the window was closed during a run: the
    // process ends without destroying what it uses.
    if (FormZK && !FormZK->WorkerEnded()) ExitProcess(static_cast<UINT>(exitCode));
    return exitCode;
}
