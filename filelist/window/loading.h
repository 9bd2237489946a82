// TLoading: the waiting window "Analyzing SCD...", shown modally while the
// analysis worker runs. It closes only when the main window allows it (once
// the worker's model has been handed over): closing it through its frame
// earlier does nothing, so the main window is never usable while the worker
// still builds the model. Its layout is the resource TLOADING
// (loading.layout). Main thread only.
#pragma once

#include "forms/forms.h"

class TLoading : public TForm {
public:
    explicit TLoading(TComponent* owner);

    TLabel* Label1 = nullptr;

    // Closes the window (ending its modal loop).
    void CloseNow();
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    bool m_closeAllowed = false;

    static const TFormBinding<TLoading> Binding;
};

extern TLoading* Loading;
