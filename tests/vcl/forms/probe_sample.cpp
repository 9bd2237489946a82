// A program for the probe's tests: the sample form as its main form, its
// label showing the first command-line argument. Closing the form ends it.
#include <windows.h>

#include "sample_form.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        Application->Initialize();
        Application->SetTitle("Probe sample");
        TSampleForm* form = nullptr;
        Application->CreateForm(form);
        if (ParamCount() >= 1) form->lblText->SetCaption(ParamStr(1));
        form->imgFront->SetEnabled(false);
        Application->Run();
    } catch (const std::exception& e) {
        Application->ShowException(e.what());
        return 1;
    }
    return 0;
}
