/*
 * Fills the folder box with a default worked out from the program's own path and lets the browse
 * button replace it.
 */
#include "scd_selector.h"

#include "folder_browser.h"
#include "sysutils.h"
#include "tabulon_files.h"

TSCDSelector* SCDSelector = nullptr;

const TFormBinding<TSCDSelector> TSCDSelector::Binding = {
    {"Label1", &TSCDSelector::Label1},
    {"edtSCD", &TSCDSelector::edtSCD},
    {"btnBrowse", &TSCDSelector::btnBrowse},
    {"Button2", &TSCDSelector::Button2},
    {"btnGen", &TSCDSelector::btnGen},
    {"btnCancel", &TSCDSelector::btnCancel},
    {"btnBrowseClick", &TSCDSelector::btnBrowseClick},
};

TSCDSelector::TSCDSelector(TComponent* owner) : TForm(owner) {
    LoadLayout("TSCDSELECTOR", Binding);
    // Comes after LoadLayout, which sets edtSCD; the pointer is null until then.
    edtSCD->SetText(DefaultSCDFolder(ApplicationExeName()));
}

void TSCDSelector::btnBrowseClick(TObject*) {
    const std::string folder = BrowseForFolder(Handle(), "", "");
    // A cancelled browse returns an empty text, and the box then keeps the folder it had.
    if (!folder.empty()) edtSCD->SetText(folder);
}
