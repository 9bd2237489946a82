/*
 * Scans a folder into a tree of nodes and keeps an index by path beside it. The constructor makes
 * the root and ScanSubDirs descends from there; AddChild creates the nodes below the root and
 * enters them in the index, while DeleteChildren takes them out before freeing them. FindNode and
 * AddFileChild then serve the rules that name paths, and FillTreeView ties nodes to rows. Folders
 * are listed through the wide functions but stored in the system code page, and those that do not
 * fit go to UnreadableFolders.
 */
#include "dir_structure.h"

#include <windows.h>

#include <cwchar>

#include "file_name.h"
#include "folder_file.h"
#include "handles.h"
#include "sysutils.h"

namespace {

bool IsDotEntry(const wchar_t* name) { return std::wcscmp(name, L".") == 0 || std::wcscmp(name, L"..") == 0; }

// The file functions of the system code page take paths shorter than this.
bool Reachable(const std::string& path) { return path.size() < MAX_PATH; }

// The folder in the form that the wide file functions take at any length.
std::wstring LongPath(const std::string& folder) {
    const std::wstring wide = AnsiToWide(folder);
    // With no buffer the call returns the size including the terminating null; the second call
    // returns the length without it, and resize cuts the string to that.
    std::wstring full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), &full[0], nullptr));
    // "C:\cd" becomes "\\?\C:\cd", and the share "\\srv\cd" becomes "\\?\UNC\srv\cd", its two
    // leading backslashes dropped.
    return full.compare(0, 2, L"\\\\") == 0 ? L"\\\\?\\UNC\\" + full.substr(2) : L"\\\\?\\" + full;
}

// The folder holds a setup file or, with `folders`, a sub-folder: something
// the analysis would read there. (Its language file is read only when its
// setup file is, and the setup file's name is the longer.)
bool HoldsWhatTheAnalysisReads(const std::string& folder, bool folders) {
    WIN32_FIND_DATAW entry;
    TFindHandle find(FindFirstFileW((LongPath(folder) + L"\\*").c_str(), &entry));
    if (!find) return false;
    do {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // The "." and ".." entries must not count, or a folder without sub-folders would seem
            // to hold one.
            if (folders && !IsDotEntry(entry.cFileName)) return true;
        } else if (SameFileName(entry.cFileName, kSetupFileNameW)) {
            return true;
        }
    } while (FindNextFileW(find.Get(), &entry));
    return false;
}

}  // namespace

DirStructure::DirStructure(const std::string& path, DirNode* parent, int depth, ErrorReporter& reporter)
    : m_reporter(reporter) {
    // RootDir stays null on this path, which FindNode and FillTreeView check for.
    if (depth < 0) {
        m_reporter.Report("SearchDepth must be bigger than or equal to 0.", "DirStructure", ReportIcon::Error);
        return;
    }
    RootPath = path;
    SearchDepth = depth;
    RootDir = std::make_unique<DirNode>();
    RootDir->Level = 0;
    RootDir->Parent = parent;
    // The root is not entered in the index; FindNode compares its path directly. Its tick is set
    // before the scan because AddChild copies the parent's tick to each child.
    RootDir->FullPath = ExcludeTrailingBackslash(path);
    RootDir->Name = ExtractFileName(path);
    RootDir->Checked = true;
    if (depth > 0) ScanSubDirs(RootDir.get());
}

void DirStructure::ScanSubDirs(DirNode* node) {
    if (node->FullPath.empty() || node->Level < 0) return;
    DeleteChildren(node);
    const std::string prefix = IncludeTrailingBackslash(node->FullPath);
    // The folder comes before those below it in the report.
    const size_t reportAt = UnreadableFolders.size();
    // The search pattern itself must fit: with MAX_PATH at 260, a prefix of 258 characters passes
    // and one of 259 does not.
    if (!Reachable(prefix + "*")) {
        if (HoldsWhatTheAnalysisReads(node->FullPath, true)) UnreadableFolders.push_back(AnsiToWide(node->FullPath));
        return;
    }
    // Listed in UTF-16, so that a name the code page cannot hold shows as such.
    const std::wstring widePrefix = AnsiToWide(prefix);
    WIN32_FIND_DATAW entry;
    TFindHandle find(FindFirstFileW((widePrefix + L"*").c_str(), &entry));
    if (!find) return;
    // Set only once the listing has opened. After a failure Listed stays false, so both MayHold
    // questions still answer yes and the files are tried.
    node->Seen = {true, false, false};
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            if (SameFileName(entry.cFileName, kSetupFileNameW)) node->Seen.SetupFile = true;
            if (SameFileName(entry.cFileName, kLanguageFileNameW)) node->Seen.LanguageFile = true;
            continue;
        }
        if (IsDotEntry(entry.cFileName)) continue;
        std::string name;
        if (!WideToExactAnsi(entry.cFileName, name)) {
            UnreadableFolders.push_back(widePrefix + entry.cFileName);
            continue;
        }
        // A child at SearchDepth is not scanned, so its setup file is checked for here if the path
        // to it is too long. Its sub-folders do not matter at that depth.
        DirNode* child = AddChild(prefix + name, node);
        // Depth first: the child's folders come before its next sibling.
        if (child->Level < SearchDepth)
            ScanSubDirs(child);
        else if (!Reachable(FileInFolder(child->FullPath, kSetupFileName)) &&
                 HoldsWhatTheAnalysisReads(child->FullPath, false))
            UnreadableFolders.push_back(AnsiToWide(child->FullPath));
    } while (FindNextFileW(find.Get(), &entry));
    // The pattern fitted but the longer setup file name does not. The scan below may have added
    // entries by now, so the folder is inserted at the remembered place: with reportAt 2 and two
    // entries added since, it becomes entry 2 and they move to 3 and 4.
    if (node->Seen.SetupFile && !Reachable(prefix + kSetupFileName))
        UnreadableFolders.insert(UnreadableFolders.begin() + reportAt, AnsiToWide(node->FullPath));
}

DirNode* DirStructure::AddChild(const std::string& path, DirNode* parent) {
    auto child = std::make_unique<DirNode>();
    child->Level = parent->Level + 1;
    child->Parent = parent;
    child->FullPath = ExcludeTrailingBackslash(path);
    child->Name = ExtractFileName(path);
    child->Checked = parent->Checked;
    // The plain pointer stays valid after the move and when Children grows, since the vector holds
    // owning pointers and the nodes themselves do not move.
    DirNode* added = child.get();
    parent->Children.push_back(std::move(child));
    Index(added);
    return added;
}

void DirStructure::DeleteChildren(DirNode* node) {
    // The index holds plain pointers, so entries must go before clear() frees the nodes, or
    // FindNode could return a freed one.
    for (const auto& child : node->Children) Unindex(child.get());
    node->Children.clear();
}

void DirStructure::Index(DirNode* node) {
    auto [it, inserted] = m_byPath.emplace(node->FullPath, node);
    // A second node with the same path turns the entry to null, which sends FindNode to the tree.
    if (!inserted) it->second = nullptr;
}

void DirStructure::Unindex(const DirNode* node) {
    for (const auto& child : node->Children) Unindex(child.get());
    auto it = m_byPath.find(node->FullPath);
    // A null entry for a shared path is not erased; look-ups of that path go on walking the tree,
    // which still gives the right answer.
    if (it != m_byPath.end() && it->second == node) m_byPath.erase(it);
}

void DirStructure::FillTreeView(DirTreeView* treeView, TTreeNode* row) {
    if (!treeView || !RootDir) return;
    if (row)
        treeView->SetRow(row, RootDir->Name, RootDir.get());
    else
        row = treeView->AddChildRow(nullptr, RootDir->Name, RootDir.get());
    RootDir->TreeNode = row;
    AddTreeChildren(treeView, row, RootDir.get());
}

void DirStructure::AddTreeChildren(DirTreeView* treeView, TTreeNode* row, DirNode* node) {
    for (const auto& child : node->Children) {
        TTreeNode* childRow = treeView->AddChildRow(row, child->Name, child.get());
        child->TreeNode = childRow;
        // The root's row is given no state image here, only the rows below it.
        treeView->SetStateImage(childRow, kStateUnticked);
        AddTreeChildren(treeView, childRow, child.get());
    }
}

DirNode* DirStructure::FindNode(const std::string& path) const {
    if (!RootDir) return nullptr;
    const std::string p = ExcludeTrailingBackslash(path);
    if (p == RootDir->FullPath) return RootDir.get();
    auto it = m_byPath.find(p);
    if (it == m_byPath.end()) return nullptr;
    // A null entry means the path is shared, not absent, so the tree decides which node is meant.
    return it->second ? it->second : FindInSubtree(RootDir.get(), p);
}

DirNode* DirStructure::FindInSubtree(const DirNode* node, const std::string& path) {
    for (const auto& child : node->Children) {
        if (child->FullPath == path) return child.get();
        if (DirNode* found = FindInSubtree(child.get(), path)) return found;
    }
    return nullptr;
}

namespace {

// The file itself or, for a pattern, the first entry matching it.
bool NamesAFile(const std::string& path) {
    // Wildcards count only in the last component. For a pattern the first match alone decides: if
    // it is a folder the answer is no, even when files match after it.
    if (ExtractFileName(path).find_first_of("*?") == std::string::npos) return FileExists(path);
    WIN32_FIND_DATAA entry;
    TFindHandle find(FindFirstFileA(path.c_str(), &entry));
    return find && !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

DirNode* DirStructure::AddFileChild(const std::string& path) {
    if (!NamesAFile(path)) return nullptr;
    const std::string folder = ExtractFilePath(path);
    if (folder.empty()) {
        m_reporter.Report("FullPath error: " + path, "AddFileChild", ReportIcon::Warning);
        return nullptr;
    }
    // FindNode drops a trailing backslash, so the folder part may carry one.
    DirNode* node = FindNode(folder);
    if (!node) return nullptr;
    // For a pattern the node keeps the pattern as its path and name, not the name of the file that
    // matched.
    DirNode* file = AddChild(path, node);
    // With the other two flags false, this makes both MayHold questions answer no, so no setup or
    // language file is looked for below a file.
    file->Seen.Listed = true;
    return file;
}
