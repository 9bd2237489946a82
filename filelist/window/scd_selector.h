// TSCDSelector: the source-folder dialog. It offers the parent of the
// program's folder (on the support CD, the CD's root) and a folder browser;
// its modal result is the run mode (TRunMode). Its layout is the resource
// TSCDSELECTOR (scd_selector.layout). Main thread only.
#pragma once

#include "forms/button.h"
#include "forms/edit.h"
#include "forms/forms.h"

class TSCDSelector : public TForm {
public:
    explicit TSCDSelector(TComponent* owner);

    TLabel* Label1 = nullptr;
    TEdit* edtSCD = nullptr;
    TButton* btnBrowse = nullptr;
    TButton* Button2 = nullptr;
    TButton* btnGen = nullptr;
    TButton* btnCancel = nullptr;

    void btnBrowseClick(TObject* Sender);

private:
    static const TFormBinding<TSCDSelector> Binding;
};

extern TSCDSelector* SCDSelector;
