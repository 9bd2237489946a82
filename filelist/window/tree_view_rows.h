// The directory tree's rows in the window's tree view: what the model asks of
// the tree (DirTreeView), over TTreeView. A row's data is its DirNode.
// Main thread only.
#pragma once

#include "dir_tree_view.h"
#include "forms/treeview.h"

class TreeViewRows : public DirTreeView {
public:
    // The view is bound once the form's layout has made it.
    void SetView(TTreeView* view) { m_view = view; }

    TTreeNode* AddChildRow(TTreeNode* parent, const std::string& text, DirNode* node) override;
    void SetRow(TTreeNode* row, const std::string& text, DirNode* node) override;
    void SetStateImage(TTreeNode* row, int stateIndex) override;

    // The node a row shows; null for none.
    static DirNode* NodeOf(const TTreeNode* row) { return row ? static_cast<DirNode*>(row->Data()) : nullptr; }

private:
    TTreeView* m_view = nullptr;
};
