/*
 * Makes real folders and files for the tests and keeps the rows of a fake tree view in memory. A
 * fixture makes its root folder when constructed; Folder and File then add what is absent below it
 * and return the fixture, so that calls can be chained. Narrow paths go through the code page's
 * file functions, wide ones through LongForm and the W functions. A folder that cannot be made
 * throws, which ends the test before it runs on half a tree.
 */
#include "cd_fixture.h"

#include <windows.h>

#include <stdexcept>

#include "handles.h"
#include "sysutils.h"

namespace testing_support {

namespace {

// Makes each level from the top down, as CreateDirectoryA makes only the last component of a path.
// The search starts at index 3, past the drive's "C:\": for C:\a\b it makes C:\a, then C:\a\b when
// no further backslash is found.
void MakeFolders(const std::string& path) {
    for (size_t p = path.find('\\', 3); ; p = path.find('\\', p + 1)) {
        const std::string prefix = path.substr(0, p);
        // Levels made by an earlier call are accepted, so overlapping paths can be given in any
        // order.
        if (!CreateDirectoryA(prefix.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            throw std::runtime_error("cannot create " + prefix);
        if (p == std::string::npos) return;
    }
}

void MakeFolders(const std::wstring& path) {
    for (size_t p = path.find(L'\\', 3); ; p = path.find(L'\\', p + 1)) {
        // LongForm is applied after the cut, so index 3 still counts from the plain drive path.
        const std::wstring prefix = LongForm(path.substr(0, p));
        // The exception text is narrow and might not hold the name, so it gives the length.
        if (!CreateDirectoryW(prefix.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            throw std::runtime_error("cannot create a folder of " + std::to_string(prefix.size()) + " characters");
        if (p == std::string::npos) return;
    }
}

}  // namespace

// m_dir is declared before m_root and so already exists when the root path is built from it.
FixtureCD::FixtureCD() : m_root(m_dir / "CD") { MakeFolders(m_root); }

const FixtureCD& FixtureCD::Folder(const std::string& relative) const {
    MakeFolders(Path(relative));
    return *this;
}

const FixtureCD& FixtureCD::File(const std::string& relative, const std::string& bytes) const {
    const std::string path = Path(relative);
    MakeFolders(path.substr(0, path.find_last_of('\\')));
    WriteFileBytes(path, bytes);
    return *this;
}

std::wstring FixtureCD::Path(const std::wstring& relative) const { return AnsiToWide(m_root) + L"\\" + relative; }

const FixtureCD& FixtureCD::Folder(const std::wstring& relative) const {
    MakeFolders(Path(relative));
    return *this;
}

const FixtureCD& FixtureCD::File(const std::wstring& relative, const std::string& bytes) const {
    const std::wstring path = Path(relative);
    MakeFolders(path.substr(0, path.find_last_of(L'\\')));
    // CREATE_ALWAYS empties a file that is already there, so a second call replaces the contents.
    THandle file(CreateFileW(LongForm(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD written = 0;
    if (!file || !WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
        throw std::runtime_error("cannot write a file of " + std::to_string(path.size()) + " characters");
    return *this;
}

std::string CRLF(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

TTreeNode* FakeTreeView::AddChildRow(TTreeNode* parent, const std::string& text, DirNode* node) {
    // Rows are held by pointer, so the addresses handed out stay valid when the vector grows.
    m_rows.push_back(std::make_unique<TTreeNode>());
    TTreeNode* row = m_rows.back().get();
    row->Text = text;
    row->Node = node;
    row->Parent = parent;
    (parent ? parent->Children : TopRows).push_back(row);
    return row;
}

void FakeTreeView::SetRow(TTreeNode* row, const std::string& text, DirNode* node) {
    row->Text = text;
    row->Node = node;
}

void FakeTreeView::SetStateImage(TTreeNode* row, int stateIndex) {
    // Setting the same index again still counts as a change.
    row->StateIndex = stateIndex;
    ++StateChanges;
}

TTreeNode* FakeTreeView::NewTopRow(const std::string& text) { return AddChildRow(nullptr, text, nullptr); }

}  // namespace testing_support
