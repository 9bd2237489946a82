#include "tree_view_rows.h"

TTreeNode* TreeViewRows::AddChildRow(TTreeNode* parent, const std::string& text, DirNode* node) {
    return m_view->Items().AddChildObject(parent, text, node);
}

void TreeViewRows::SetRow(TTreeNode* row, const std::string& text, DirNode* node) {
    row->SetText(text);
    row->SetData(node);
}

void TreeViewRows::SetStateImage(TTreeNode* row, int stateIndex) { row->SetStateIndex(stateIndex); }
