// The directory tree of one analysed support-CD folder: a node for every
// folder down to the search depth, and file nodes that the rules add. Built and
// completed on the analysis thread, then handed to the main thread; it has no
// locking of its own, so only one thread may use it at a time.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "descr_struct.h"
#include "dir_tree_view.h"
#include "error_reporter.h"

// The two files that the analysis reads in a folder, as the scan saw them,
// so that it asks for neither when the folder's listing showed it missing.
struct SeenFiles {
    // The scan listed the folder, or the node is a file, which holds none.
    bool Listed = false;
    bool SetupFile = false;     // "TavoSetup.ini" is there
    bool LanguageFile = false;  // "English.ini" is there
    bool MayHoldSetupFile() const { return !Listed || SetupFile; }
    bool MayHoldLanguageFile() const { return !Listed || LanguageFile; }
};

struct DirNode {
    std::string FullPath;  // without trailing backslash
    std::string Name;      // the last component of the path
    // Sub-folders in the order the file system gave them, then file nodes in
    // the order they were added.
    std::vector<std::unique_ptr<DirNode>> Children;
    DirNode* Parent = nullptr;  // none for the root
    int Level = 0;              // 0 for the root
    std::unique_ptr<DescrStruct> Data;
    bool Checked = false;  // listed; a node is in the listing only when all its ancestors are too
    TTreeNode* TreeNode = nullptr;  // the row that shows the node, once the tree view is filled
    SeenFiles Seen;
};

class DirStructure {
public:
    // Makes the root node of `path` and scans its folders down to `depth`
    // levels (none for 0). A negative depth is reported ("SearchDepth must be
    // bigger than or equal to 0.") and gives a structure without root. A folder
    // that cannot be enumerated simply has no children. The reporter must
    // outlive the structure.
    DirStructure(const std::string& path, DirNode* parent, int depth, ErrorReporter& reporter = MessageBoxReporter());
    DirStructure(const DirStructure&) = delete;
    DirStructure& operator=(const DirStructure&) = delete;

    int SearchDepth = 0;
    std::string RootPath;  // the folder exactly as given
    std::unique_ptr<DirNode> RootDir;
    // The folders that the scan met but the file functions of the system
    // code page cannot read, in UTF-16, in the order of the scan (a folder
    // before the folders below it): a folder whose name has characters the
    // code page cannot hold (it gets no node), and one whose path is too
    // long to reach what the analysis reads in it (its sub-folders, its
    // setup file), when it holds any of that.
    std::vector<std::wstring> UnreadableFolders;

    // Replaces the node's children by its sub-folders, recursively below
    // SearchDepth; hidden and system folders included, files left out.
    // Folders it cannot read go to UnreadableFolders.
    void ScanSubDirs(DirNode* node);
    // A new last child of `parent`, inheriting its tick.
    DirNode* AddChild(const std::string& path, DirNode* parent);
    void DeleteChildren(DirNode* node);

    // Shows the structure below `row`, or below a new top-level row when `row`
    // is null: every row's data is its node and every node's TreeNode its row;
    // rows below the root start with the unticked image. No view: nothing.
    void FillTreeView(DirTreeView* treeView, TTreeNode* row);
    void AddTreeChildren(DirTreeView* treeView, TTreeNode* row, DirNode* node);

    // The node whose FullPath is `path` without its trailing backslash,
    // compared byte for byte; null when none.
    DirNode* FindNode(const std::string& path) const;
    // The first node below `node`, in depth-first pre-order, whose FullPath is
    // `path`; null when none.
    static DirNode* FindInSubtree(const DirNode* node, const std::string& path);

    // A file node for an existing file (or the first match of a pattern, when
    // that is a file) as the last child of its folder's node. Null when there
    // is no such file or its folder has no node; a path without a folder part
    // is reported ("FullPath error: ") and gives null too.
    DirNode* AddFileChild(const std::string& path);

    ErrorReporter& Reporter() const { return m_reporter; }

private:
    void Index(DirNode* node);
    void Unindex(const DirNode* node);

    ErrorReporter& m_reporter;
    // Every node below the root by FullPath, so that a look-up costs no walk
    // of the tree. A path that two nodes share maps to null and is searched
    // for in the tree, where the first in pre-order wins.
    std::unordered_map<std::string, DirNode*> m_byPath;
};
