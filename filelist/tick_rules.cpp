/*
 * Changes ticks by recursion down the Children lists and by walks up the Parent links. The Checked
 * flag of each node is the data, and a row's image is only set to match it. A node without a
 * TreeNode still gets its flag changed, with no image to draw, so the same rules work before the
 * rows exist.
 */
#include "tick_rules.h"

namespace {

void ShowState(DirTreeView& view, const DirNode* node, int state) {
    if (node->TreeNode) view.SetStateImage(node->TreeNode, state);
}

}  // namespace

void SetChecked(DirNode* node, bool ticked) {
    if (ticked)
        for (DirNode* up = node->Parent; up; up = up->Parent) up->Checked = true;
    node->Checked = ticked;
    for (const auto& child : node->Children) SetChecked(child.get(), ticked);
}

bool HasCheckedChild(const DirNode* node) {
    for (const auto& child : node->Children)
        if (child->Checked) return true;
    return false;
}

void CompactNode(DirNode* node) {
    for (const auto& child : node->Children) CompactNode(child.get());
    // The children were compacted just before this test, so a branch whose leaves all lose their
    // ticks is unticked up to its top in one pass.
    if (HasCheckedChild(node)) return;
    if (!node->Data || node->Data->Description.empty()) node->Checked = false;
}

void SetNodeState(DirNode* node, bool recursive, int state, DirTreeView& view) {
    ShowState(view, node, state);
    if (state == kStateTicked)
        for (DirNode* up = node->Parent; up; up = up->Parent) {
            up->Checked = true;
            ShowState(view, up, kStateTicked);
        }
    node->Checked = state == kStateTicked;
    if (recursive)
        for (const auto& child : node->Children) SetNodeState(child.get(), recursive, state, view);
}

void SyncStateImages(DirNode* node, DirTreeView& view) {
    ShowState(view, node, node->Checked ? kStateTicked : kStateUnticked);
    for (const auto& child : node->Children) SyncStateImages(child.get(), view);
}

bool ToggleStateImage(DirNode* node, int currentState, DirTreeView& view) {
    // Swaps the two states: 1 % 2 + 1 gives 2, and 2 % 2 + 1 gives 1.
    const int state = currentState % 2 + 1;
    if (state == kStateUnticked && HasCheckedChild(node)) return false;
    SetNodeState(node, false, state, view);
    return true;
}
