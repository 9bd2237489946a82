// Fixtures for Tabulon's model: a support CD in a scratch folder, a tree view
// that records what the model puts in it, and a reporter that records instead
// of showing message boxes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dir_tree_view.h"
#include "error_reporter.h"
#include "support/test_support.h"

// The fake view's rows. The model only passes row pointers around; the tests
// look inside.
class TTreeNode {
public:
    std::string Text;
    DirNode* Node = nullptr;
    TTreeNode* Parent = nullptr;
    std::vector<TTreeNode*> Children;
    int StateIndex = 0;  // 0 until the model sets one
};

namespace testing_support {

// A folder "CD" in a scratch folder. Paths given to it are relative to the CD
// and use "\"; missing parent folders are made.
class FixtureCD {
public:
    FixtureCD();
    // The CD folder, without trailing backslash.
    std::string Root() const { return m_root; }
    std::string Path(const std::string& relative) const { return m_root + "\\" + relative; }
    const FixtureCD& Folder(const std::string& relative) const;
    const FixtureCD& File(const std::string& relative, const std::string& bytes = "") const;
    // The same through the wide file functions, for names that the code page
    // cannot hold and paths of any length.
    std::wstring Path(const std::wstring& relative) const;
    const FixtureCD& Folder(const std::wstring& relative) const;
    const FixtureCD& File(const std::wstring& relative, const std::string& bytes = "") const;
    // The scratch folder around the CD, for files that are not on it.
    const TempDir& Scratch() const { return m_dir; }

private:
    TempDir m_dir;
    std::string m_root;
};

// The lines joined by CR LF, with one after the last.
std::string CRLF(const std::vector<std::string>& lines);

class FakeTreeView : public DirTreeView {
public:
    TTreeNode* AddChildRow(TTreeNode* parent, const std::string& text, DirNode* node) override;
    void SetRow(TTreeNode* row, const std::string& text, DirNode* node) override;
    void SetStateImage(TTreeNode* row, int stateIndex) override;

    // A top-level row made by the test, as the window's own.
    TTreeNode* NewTopRow(const std::string& text);
    std::vector<TTreeNode*> TopRows;
    int StateChanges = 0;

private:
    std::vector<std::unique_ptr<TTreeNode>> m_rows;
};

class RecordingReporter : public ErrorReporter {
public:
    struct Entry {
        std::string text, caption;
        ReportIcon icon;
    };
    void Report(const std::string& text, const std::string& caption, ReportIcon icon) override {
        entries.push_back({text, caption, icon});
    }
    std::vector<Entry> entries;
};

}  // namespace testing_support
