/*
 * Connects the main window's members to its layout and reports the window's state. LoadOwnLayout
 * applies the binding table, after which the component pointers can be used, and then gives the
 * tree view to the row wrapper that the tick rules draw through. The numbers for the listing are
 * read from the edit boxes on demand, so there is no second copy to keep in step. ProbeProperty
 * gives the same state as text, by name. The destructor is defined here because destroying the
 * worker needs its complete class, which the header only declares.
 */
#include "tabulon.h"

#include <windows.h>

#include "analyze_scd.h"
#include "sysutils.h"

TTabulon* Tabulon = nullptr;

// Each entry pairs a name used by the layout with the member that receives the component or
// handles the event. Renaming one side alone breaks the pair.
const TFormBinding<TTabulon> TTabulon::Binding = {
    {"GroupBox1", &TTabulon::GroupBox1},
    {"Label1", &TTabulon::Label1},
    {"edtDepth", &TTabulon::edtDepth},
    {"Label2", &TTabulon::Label2},
    {"edtExpand", &TTabulon::edtExpand},
    {"UpDown2", &TTabulon::UpDown2},
    {"tvFileList", &TTabulon::tvFileList},
    {"GroupBox3", &TTabulon::GroupBox3},
    {"Label4", &TTabulon::Label4},
    {"edtTitle", &TTabulon::edtTitle},
    {"Label5", &TTabulon::Label5},
    {"edtVersion", &TTabulon::edtVersion},
    {"Label7", &TTabulon::Label7},
    {"edtLanguage", &TTabulon::edtLanguage},
    {"Label6", &TTabulon::Label6},
    {"edtOS", &TTabulon::edtOS},
    {"GroupBox2", &TTabulon::GroupBox2},
    {"Label8", &TTabulon::Label8},
    {"edtIndent", &TTabulon::edtIndent},
    {"UpDown3", &TTabulon::UpDown3},
    {"Label9", &TTabulon::Label9},
    {"edtGpDepth", &TTabulon::edtGpDepth},
    {"UpDown4", &TTabulon::UpDown4},
    {"Button1", &TTabulon::Button1},
    {"btnCompact", &TTabulon::btnCompact},
    {"btnSave", &TTabulon::btnSave},
    {"lblDate", &TTabulon::lblDate},
    {"edtMonth", &TTabulon::edtMonth},
    {"Label10", &TTabulon::Label10},
    {"edtDay", &TTabulon::edtDay},
    {"Label11", &TTabulon::Label11},
    {"edtYear", &TTabulon::edtYear},
    {"lbxFileTitle", &TTabulon::lbxFileTitle},
    {"ListBox1", &TTabulon::ListBox1},
    {"btnGenerate", &TTabulon::btnGenerate},
    {"Label3", &TTabulon::Label3},
    {"edtCheckDepth", &TTabulon::edtCheckDepth},
    {"UpDown1", &TTabulon::UpDown1},
    {"PopupMenu1", &TTabulon::PopupMenu1},
    {"CheckAll1", &TTabulon::CheckAll1},
    {"UncheckAll1", &TTabulon::UncheckAll1},
    {"SaveDialog1", &TTabulon::SaveDialog1},
    {"tmrWaitingForThread", &TTabulon::tmrWaitingForThread},
    {"ImageList1", &TTabulon::ImageList1},
    // Handlers, in the order of the form's method table.
    {"Button1Click", &TTabulon::Button1Click},
    {"tvFileListChange", &TTabulon::tvFileListChange},
    {"tvFileListMouseDown", &TTabulon::tvFileListMouseDown},
    {"btnGenerateClick", &TTabulon::btnGenerateClick},
    {"FormResize", &TTabulon::FormResize},
    {"UpDown1ChangingEx", &TTabulon::UpDown1ChangingEx},
    {"CheckAll1Click", &TTabulon::CheckAll1Click},
    {"UncheckAll1Click", &TTabulon::UncheckAll1Click},
    {"UpDown2ChangingEx", &TTabulon::UpDown2ChangingEx},
    {"btnCompactClick", &TTabulon::btnCompactClick},
    {"btnSaveClick", &TTabulon::btnSaveClick},
    {"ListBox1MouseDown", &TTabulon::ListBox1MouseDown},
    {"ListBox1Click", &TTabulon::ListBox1Click},
    {"UpDown3ChangingEx", &TTabulon::UpDown3ChangingEx},
    {"UpDown4ChangingEx", &TTabulon::UpDown4ChangingEx},
    {"FormClose", &TTabulon::FormClose},
    {"tmrWaitingForThreadTimer", &TTabulon::tmrWaitingForThreadTimer},
};

void TTabulon::LoadOwnLayout() {
    LoadLayout("TTABULON", Binding);
    // Must follow LoadLayout: before it tvFileList is still null, and m_rows would be given no
    // view.
    m_rows.SetView(tvFileList);
}

// The tree view goes with the form; the model's rows must not outlive it, and
// the worker (if the program ends during an analysis) is waited for first.
TTabulon::~TTabulon() = default;

// Having no worker counts as ended, so this is true before the first analysis as well. The null
// test must come first, as it guards the call.
bool TTabulon::WorkerEnded() const { return !Worker || Worker->Finished(); }

int TTabulon::Indent() const { return StrToInt(edtIndent->Text()); }

int TTabulon::GroupDepth() const { return StrToInt(edtGpDepth->Text()); }

// Compares the name with the window's own properties one by one and passes an unknown name on to
// TForm, whose answer is returned as it is.
bool TTabulon::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    const std::string& n = query.name;
    const auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    if (n == "SCDPath") {
        value = SCDPath;
    } else if (n == "RunMode") {
        // The enum's number is reported: 1 for Preview, 2 for Cancel, 6 for Generate.
        value = IntToStr(static_cast<int>(RunMode));
    } else if (n == "TechSuppExtracted") {
        value = flag(TechSuppExtracted);
    } else if (n == "ExpExtracted") {
        value = flag(ExpExtracted);
    } else if (n == "Analysing") {
        value = flag(!WorkerEnded());
    } else if (n == "LineCount") {
        value = IntToStr(static_cast<int>(LineNodes.size()));
    } else if (n == "LineNode") {
        // A listing line may belong to no node, and a node may have no row. In both cases `row` is
        // null, the loop below is skipped and the answer is -1.
        const DirNode* node = LineNodes[static_cast<size_t>(query.Index(0, static_cast<int>(LineNodes.size())))];
        const TTreeNode* row = node ? node->TreeNode : nullptr;
        int index = -1;
        const TTreeNodes& rows = tvFileList->Items();
        // A row is identified by its pointer, and its index is its place in the whole tree's item
        // list, not among its siblings. If the fourth item matches, the value is 3.
        for (int i = 0; row && i < rows.Count(); ++i)
            if (rows.Item(i) == row) index = i;
        value = IntToStr(index);
    } else {
        return TForm::ProbeProperty(query, value);
    }
    return true;
}
