// What the directory tree asks of the tree view that shows it. The window
// implements this over its tree view; tests implement it with a fake.
#pragma once

#include <string>

// A row of the window library's tree view. The model keeps and passes row
// pointers but never looks inside one.
class TTreeNode;
struct DirNode;

// The two state images of a row.
constexpr int kStateUnticked = 1;
constexpr int kStateTicked = 2;

class DirTreeView {
public:
    virtual ~DirTreeView() = default;
    // Adds a row with `text` as the last child of `parent`, or as a new
    // top-level row when `parent` is null; the row's data refers to `node`.
    virtual TTreeNode* AddChildRow(TTreeNode* parent, const std::string& text, DirNode* node) = 0;
    // Gives an existing row its text and the node it shows.
    virtual void SetRow(TTreeNode* row, const std::string& text, DirNode* node) = 0;
    // kStateUnticked or kStateTicked.
    virtual void SetStateImage(TTreeNode* row, int stateIndex) = 0;
};
