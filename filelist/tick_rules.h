// The tick rules of the directory tree. A node is listed only when it and all
// its ancestors are ticked; ticking a node ticks its ancestors, and a click may
// not untick a node while one of its direct children is ticked. The functions
// that take a DirTreeView keep the rows' state images in step with the ticks.
// Main thread only once the tree is shown; nothing here fails.
#pragma once

#include "dir_structure.h"
#include "dir_tree_view.h"

// Ticking: the node, its ancestors and its whole subtree become ticked.
// Unticking: the node and its subtree; the ancestors stay as they are.
void SetChecked(DirNode* node, bool ticked);

// Some direct child of the node is ticked (grandchildren do not count).
bool HasCheckedChild(const DirNode* node);

// Post-order: a node none of whose direct children is ticked and that has no
// description is unticked. Only ever unticks.
void CompactNode(DirNode* node);

// The row's image and the node's tick become `state` (kStateTicked or
// kStateUnticked); ticking also ticks every ancestor and its row. With
// `recursive` the same for the whole subtree.
void SetNodeState(DirNode* node, bool recursive, int state, DirTreeView& view);

// Every row of the subtree shows its node's tick.
void SyncStateImages(DirNode* node, DirTreeView& view);

// A click on a row's state image, which shows `currentState`: the other state,
// except that a node with a ticked child is not unticked. True when the tick
// changed (and the listing must be regenerated).
bool ToggleStateImage(DirNode* node, int currentState, DirTreeView& view);
