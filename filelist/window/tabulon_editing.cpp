// The editing controls: the tree's ticks and popup menu, the spinners, the
// listing's selection in step with the tree's, the regeneration and Compact,
// and the stretching of the lists with the window.
#include <windows.h>

#include <algorithm>

#include "descr_struct.h"
#include "sysutils.h"
#include "tabulon.h"
#include "tick_rules.h"

// Rebuilds title and listing from the present ticks and boxes. The handlers that change ticks or
// spacing click this button instead of refilling the lists themselves.
void TTabulon::btnGenerateClick(TObject*) {
    GenerateTitle(Indent());
    lbxFileTitle->Items().Assign(TitleLines);
    GenerateListing(Indent(), GroupDepth());
    ListBox1->Items().Assign(Lines);
    // The width and the selected line both depend on the new lines, so these two steps come after
    // the refill.
    UpdateHorizontalExtent();
    SyncListSelection();
}

void TTabulon::tvFileListChange(TObject*, TTreeNode* Node) {
    if (!Node) return;
    const DirNode* node = TreeViewRows::NodeOf(Node);
    const DescrStruct* record = node ? node->Data.get() : nullptr;
    // A row without a record empties the boxes, so they don't go on showing the row selected
    // before.
    edtTitle->SetText(record ? record->Title : "");
    edtVersion->SetText(record ? record->Version : "");
    edtOS->SetText(record ? GetOSList(record) : "");
    SyncListSelection();
}

void TTabulon::tvFileListMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    if (Button == mbRight) {
        TTreeNode* row = tvFileList->GetNodeAt(X, Y);
        if (!row) return;
        // The menu's two commands act on the selected row, so the row under the pointer has to be
        // selected before the menu opens.
        tvFileList->SetSelected(row);
        PopupMenu1->Popup(Left() + tvFileList->Left() + X, Top() + tvFileList->Top() + Y);
        return;
    }
    if (!(tvFileList->GetHitTestInfoAt(X, Y) & htOnStateIcon)) return;
    // The row whose image was pressed. The press selects it as a press on
    // its text would (the system's tree view leaves the selection where it
    // was for a press on a state image), so the description boxes and the
    // listing's selection follow it.
    TTreeNode* row = tvFileList->GetNodeAt(X, Y);
    if (!row) row = tvFileList->Selected();
    if (row && tvFileList->Selected() != row) tvFileList->SetSelected(row);
    DirNode* node = TreeViewRows::NodeOf(row);
    if (!node) return;
    // A refused toggle leaves the ticks as they were, and the listing is then not regenerated.
    if (ToggleStateImage(node, row->StateIndex(), m_rows)) btnGenerate->Click();
}

void TTabulon::SetNodeState(TTreeNode* row, bool recursive, int state) {
    // The leading :: calls the tick rule; without it the member of the same name would hide that
    // function.
    if (DirNode* node = TreeViewRows::NodeOf(row)) ::SetNodeState(node, recursive, state, m_rows);
}

void TTabulon::SyncStateImages(TTreeNode* row) {
    if (DirNode* node = TreeViewRows::NodeOf(row)) ::SyncStateImages(node, m_rows);
}

// With n = 2, rows of levels below 2 are expanded and rows of level 2 and deeper are collapsed.
void TTabulon::ExpandToLevel(TTreeNode* row, int n) {
    if (!row) return;
    if (row->Level() < n)
        row->Expand(false);
    else
        row->Collapse(false);
    // Goes on below collapsed rows too, so that their subtrees are already closed when the user
    // opens them.
    for (int i = 0; i < row->Count(); ++i) ExpandToLevel(row->Item(i), n);
}

void TTabulon::CheckAll1Click(TObject*) {
    TTreeNode* row = tvFileList->Selected();
    if (!row) return;
    // This also ticks the row's ancestors, but not their other children.
    SetNodeState(row, true, kStateTicked);
    btnGenerate->Click();
}

void TTabulon::UncheckAll1Click(TObject*) {
    TTreeNode* row = tvFileList->Selected();
    if (!row) return;
    // Does not go through ToggleStateImage, so ticked children do not hold the node back: the
    // whole subtree is unticked, while the ancestors keep their ticks.
    SetNodeState(row, true, kStateUnticked);
    btnGenerate->Click();
}

void TTabulon::UpDown1ChangingEx(TObject*, bool&, short, TUpDownDirection) {
    SyncStateImages(tvFileList->Items().GetFirstNode());
    btnGenerate->Click();
}

void TTabulon::UpDown2ChangingEx(TObject*, bool&, short NewValue, TUpDownDirection) {
    // An empty tree has no first node; ExpandToLevel then returns at once.
    ExpandToLevel(tvFileList->Items().GetFirstNode(), NewValue);
}

void TTabulon::UpDown3ChangingEx(TObject*, bool&, short NewValue, TUpDownDirection) {
    if (NewValue < 0) return;
    // The event comes before the spinner's change takes effect. btnGenerateClick reads the number
    // from the box, so the new value must be there before the click, or the listing would use the
    // old indent.
    edtIndent->SetText(IntToStr(static_cast<int>(NewValue)));
    btnGenerate->Click();
}

void TTabulon::UpDown4ChangingEx(TObject*, bool&, short NewValue, TUpDownDirection) {
    if (NewValue < 0) return;
    // Written before the click for the same reason as the indent: GroupDepth() reads this box.
    edtGpDepth->SetText(IntToStr(static_cast<int>(NewValue)));
    btnGenerate->Click();
}

void TTabulon::btnCompactClick(TObject*) {
    // CompactNode changes only the nodes' flags. The images are brought into line next, and the
    // listing is made from the new ticks last.
    if (Dirs && Dirs->RootDir) CompactNode(Dirs->RootDir.get());
    SyncStateImages(tvFileList->Items().GetFirstNode());
    btnGenerate->Click();
}

void TTabulon::ListBox1MouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) { ListBox1Click(Sender); }

void TTabulon::ListBox1Click(TObject*) {
    const int line = ListBox1->ItemIndex();
    // The index is checked against LineNodes, a list separate from the box's items; -1 means that
    // no line is selected.
    if (line < 0 || line >= static_cast<int>(LineNodes.size())) return;
    const DirNode* node = LineNodes[static_cast<size_t>(line)];
    TTreeNode* row = node ? node->TreeNode : nullptr;
    // Selecting another row leads through tvFileListChange back to SyncListSelection, which sets
    // the list's line from the row. When the row is already selected this is skipped, and the
    // clicked line stays selected.
    if (row && tvFileList->Selected() != row) tvFileList->SetSelected(row);
}

void TTabulon::SyncListSelection() {
    ListBox1->SetItemIndex(ListLineOfNode(TreeViewRows::NodeOf(tvFileList->Selected())));
}

void TTabulon::UpdateHorizontalExtent() {
    TCanvas& canvas = ListBox1->Canvas();
    // Measured in the font the listing is shown in.
    canvas.Font().Assign(ListBox1->Font());
    int widest = 0;
    // The added "x" leaves about one letter of room after the longest line. Without lines the
    // extent is 0.
    for (const std::string& line : Lines) widest = std::max(widest, canvas.TextWidth(line + "x"));
    // A list box does not measure its own items: without this message, the ends of lines wider
    // than the box could not be scrolled into view.
    SendMessageA(ListBox1->Handle(), LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest), 0);
}

void TTabulon::FormResize(TObject*) {
    const int w = Width();
    const int h = Height();
    // Left and top stay fixed, and the size takes up the rest less a margin. In a window 800 wide,
    // a list starting at 300 becomes 800 - 300 - 8 = 492 wide.
    ListBox1->SetBounds(ListBox1->Left(), ListBox1->Top(), w - ListBox1->Left() - 8, h - ListBox1->Top() - 23);
    lbxFileTitle->SetBounds(lbxFileTitle->Left(), lbxFileTitle->Top(), w - lbxFileTitle->Left() - 8,
                            lbxFileTitle->Height());
    // The tree grows only in height, as the title list above grows only in width, so neither
    // spreads over its neighbours.
    tvFileList->SetBounds(tvFileList->Left(), tvFileList->Top(), tvFileList->Width(), h - tvFileList->Top() - 23);
}
