// Binds the language module beside this program, then locates the support CD
// as a start does, on the model without a window, and prints the text of each
// dialog it showed, one a line. Exits with 0 when a CD root was found, 3 when
// none was. The CD tests copy it beside the language stand-in.
#include <cstdio>

#include "fake_model.h"
#include "language.h"

int main() {
    LoadMultiLang();
    FakeModel model;
    const bool found = model.LocateSourceRoot();
    for (const FakeModel::Dialog& dialog : model.dialogs) std::printf("%s\n", dialog.text.c_str());
    return found ? 0 : 3;
}
