/*
 * Checks the tree of folder nodes that DirStructure builds from disk, its lookup by path, its
 * changes after the scan and its copy into a tree view. The tests lay out folders first, because
 * the constructor scans at once; nodes made later come from AddChild, AddFileChild or another
 * ScanSubDirs. Node pointers belong to the tree and are good only until DeleteChildren removes
 * them. Wrong arguments go to the reporter, whereas folders that cannot be read are collected in
 * UnreadableFolders.
 */
#include "dir_structure.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "cd_fixture.h"
#include "sysutils.h"

using namespace testing_support;

namespace {

// Every node of the tree, in pre-order.
void ForEach(const DirNode* node, const std::function<void(const DirNode*)>& visit) {
    // The node comes before its children, so a visitor sees a parent first.
    visit(node);
    for (const auto& child : node->Children) ForEach(child.get(), visit);
}

std::vector<std::string> ChildNames(const DirNode* node) {
    std::vector<std::string> names;
    for (const auto& child : node->Children) names.push_back(child->Name);
    return names;
}

class DirTree : public ::testing::Test {
protected:
    FixtureCD cd;
    RecordingReporter reporter;
};

TEST_F(DirTree, ScanTakesFolderNodesDownToTheSearchDepth) {
    // Eight levels against a depth of 6, so that the scan has something to leave out.
    cd.Folder("L1\\L2\\L3\\L4\\L5\\L6\\L7\\L8").File("L1\\L2\\file.txt").File("top.txt");
    // RootPath keeps the backslash given here, while the root node's FullPath drops it.
    DirStructure dirs(cd.Root() + "\\", nullptr, 6, reporter);

    EXPECT_EQ(dirs.RootPath, cd.Root() + "\\");
    EXPECT_EQ(dirs.SearchDepth, 6);
    const DirNode* root = dirs.RootDir.get();
    EXPECT_EQ(root->FullPath, cd.Root());
    EXPECT_EQ(root->Name, "");  // the last component of a path that ends in "\"
    EXPECT_EQ(root->Level, 0);
    EXPECT_TRUE(root->Checked);
    EXPECT_EQ(root->Parent, nullptr);

    std::string path = cd.Root();
    const DirNode* node = root;
    for (int level = 1; level <= 6; ++level) {
        // L2 also holds file.txt and the root top.txt, so a count of one proves that files were
        // passed over.
        ASSERT_EQ(node->Children.size(), 1u) << "level " << level - 1;  // files never enter the tree
        node = node->Children[0].get();
        path += "\\L" + std::to_string(level);
        EXPECT_EQ(node->FullPath, path);
        EXPECT_EQ(node->Name, "L" + std::to_string(level));
        EXPECT_EQ(node->Level, level);
        EXPECT_TRUE(node->Checked);
        EXPECT_EQ(node->Data, nullptr);
        // Child and parent must point at each other; each level has one child, so index 0 is the
        // node itself.
        EXPECT_EQ(node->Parent->Children[0].get(), node);
    }
    EXPECT_TRUE(node->Children.empty());  // L7 lies below the search depth
    EXPECT_TRUE(reporter.entries.empty());
}

TEST_F(DirTree, DepthZeroIsTheRootAloneAndANegativeDepthIsReported) {
    cd.Folder("Drivers");
    DirStructure alone(cd.Root(), nullptr, 0, reporter);
    ASSERT_NE(alone.RootDir, nullptr);
    EXPECT_EQ(alone.RootDir->Name, "CD");
    // Drivers exists on disk, but depth 0 ends the scan before the first level.
    EXPECT_TRUE(alone.RootDir->Children.empty());
    // The reporter is shared with the second tree, so it must be empty here for the count of one
    // below to mean anything.
    EXPECT_TRUE(reporter.entries.empty());

    // The constructor does not throw. It leaves a tree without a root, in which lookups still work
    // and find nothing.
    DirStructure negative(cd.Root(), nullptr, -1, reporter);
    EXPECT_EQ(negative.RootDir, nullptr);
    EXPECT_EQ(negative.RootPath, "");
    EXPECT_EQ(negative.FindNode(cd.Root()), nullptr);
    ASSERT_EQ(reporter.entries.size(), 1u);
    EXPECT_EQ(reporter.entries[0].text, "SearchDepth must be bigger than or equal to 0.");
    EXPECT_EQ(reporter.entries[0].caption, "DirStructure");
    EXPECT_EQ(reporter.entries[0].icon, ReportIcon::Error);
}

TEST_F(DirTree, HiddenSystemBlankAndEightBitFoldersAreTakenInListingOrder) {
    cd.Folder("Hidden").Folder("System").Folder("With Blanks").Folder("Treiber \xC4\xF6\xFC").Folder("empty");
    // The attributes are set after the folders are made and before the scan, which must not skip
    // either of them.
    SetFileAttributesA(cd.Path("Hidden").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY);
    SetFileAttributesA(cd.Path("System").c_str(), FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY);
    DirStructure dirs(cd.Root(), nullptr, 6, reporter);
    // The expected names come from a listing of the same folder, so the test does not assume an
    // order of its own.
    EXPECT_EQ(ChildNames(dirs.RootDir.get()), FolderEntries(cd.Root(), true));
    EXPECT_EQ(dirs.RootDir->Children.size(), 5u);
    DirNode* eightBit = dirs.FindNode(cd.Path("Treiber \xC4\xF6\xFC"));
    ASSERT_NE(eightBit, nullptr);
    EXPECT_EQ(eightBit->Name, "Treiber \xC4\xF6\xFC");
    EXPECT_TRUE(dirs.FindNode(cd.Path("empty"))->Children.empty());
}

TEST_F(DirTree, MissingOrEmptyPathGivesTheRootAlone) {
    // A path that does not exist is no error: the root node is made from the text and the scan
    // adds nothing.
    DirStructure missing(cd.Path("Nowhere"), nullptr, 6, reporter);
    EXPECT_EQ(missing.RootDir->Name, "Nowhere");
    EXPECT_TRUE(missing.RootDir->Children.empty());

    DirStructure empty("", nullptr, 6, reporter);
    EXPECT_EQ(empty.RootDir->FullPath, "");
    EXPECT_EQ(empty.RootDir->Name, "");
    EXPECT_TRUE(empty.RootDir->Children.empty());
    EXPECT_TRUE(reporter.entries.empty());
}

TEST_F(DirTree, DriveRootHasNoNameAndItsChildrenOneBackslash) {
    // Depth 1 keeps the scan to the top level of a real drive, whose contents the test cannot
    // know.
    DirStructure dirs("C:", nullptr, 1, reporter);
    EXPECT_EQ(dirs.RootDir->Name, "");
    // Without a child the loop would check nothing and still pass.
    ASSERT_FALSE(dirs.RootDir->Children.empty());
    for (const auto& child : dirs.RootDir->Children) {
        // Joining the root and a child's name must neither drop the backslash nor double it.
        EXPECT_EQ(child->FullPath, "C:\\" + child->Name);
        EXPECT_TRUE(child->Children.empty());
    }
    EXPECT_NE(dirs.FindNode("C:\\"), nullptr);
    EXPECT_EQ(dirs.FindNode("C:\\"), dirs.RootDir.get());
}

TEST_F(DirTree, FindNodeIsExactButForOneTrailingBackslash) {
    cd.Folder("Drivers\\Audio").Folder("Manual");
    DirStructure dirs(cd.Root(), nullptr, 6, reporter);
    DirNode* audio = dirs.FindNode(cd.Path("Drivers\\Audio"));
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->Name, "Audio");
    EXPECT_EQ(dirs.FindNode(cd.Path("Drivers\\Audio\\")), audio);
    EXPECT_EQ(dirs.FindNode(cd.Root() + "\\"), dirs.RootDir.get());
    // Lookup compares text: another case, a doubled backslash or a ".." that would lead to the
    // same folder on disk finds no node.
    EXPECT_EQ(dirs.FindNode(cd.Path("drivers\\Audio")), nullptr);
    EXPECT_EQ(dirs.FindNode(cd.Path("Drivers\\\\Audio")), nullptr);
    EXPECT_EQ(dirs.FindNode(cd.Path("Manual\\..\\Drivers")), nullptr);
    // The search stays within the given node's branch, so the same path is found from Drivers and
    // not from Manual.
    EXPECT_EQ(DirStructure::FindInSubtree(dirs.FindNode(cd.Path("Drivers")), cd.Path("Drivers\\Audio")), audio);
    EXPECT_EQ(DirStructure::FindInSubtree(dirs.FindNode(cd.Path("Manual")), cd.Path("Drivers\\Audio")), nullptr);
}

TEST_F(DirTree, FindNodeSeesNodesAddedAndForgetsNodesDeleted) {
    cd.Folder("A\\B\\C");
    DirStructure dirs(cd.Root(), nullptr, 6, reporter);
    DirNode* a = dirs.FindNode(cd.Path("A"));
    // AddChild does not need the folder on disk; Extra exists only as a node. Its level is one
    // more than that of A, which is 1.
    DirNode* added = dirs.AddChild(cd.Path("A\\Extra\\"), a);
    EXPECT_EQ(added->FullPath, cd.Path("A\\Extra"));
    EXPECT_EQ(added->Name, "");  // the last component of the path as given
    EXPECT_EQ(added->Level, 2);
    EXPECT_EQ(dirs.FindNode(cd.Path("A\\Extra")), added);

    // The pointer in added must not be used after this, so the checks below look up paths instead.
    dirs.DeleteChildren(a);
    EXPECT_TRUE(a->Children.empty());
    EXPECT_EQ(dirs.FindNode(cd.Path("A\\B\\C")), nullptr);
    EXPECT_EQ(dirs.FindNode(cd.Path("A\\Extra")), nullptr);

    // The scan reads the disk again, which brings back B and C with new nodes.
    dirs.ScanSubDirs(a);
    EXPECT_NE(dirs.FindNode(cd.Path("A\\B\\C")), nullptr);
}

TEST_F(DirTree, SharedPathIsFoundFirstInPreOrder) {
    cd.Folder("A").Folder("B");
    DirStructure dirs(cd.Root(), nullptr, 6, reporter);
    DirNode* b = dirs.FindNode(cd.Path("B"));
    DirNode* a = dirs.FindNode(cd.Path("A"));
    // The twin under B is added first on purpose: a lookup that went by order of insertion would
    // return this one.
    DirNode* underB = dirs.AddChild(cd.Path("Twin"), b);
    DirNode* underA = dirs.AddChild(cd.Path("Twin"), a);
    EXPECT_EQ(dirs.FindNode(cd.Path("Twin")), underA);
    // With the first holder gone the path must lead to the other one and not be lost.
    dirs.DeleteChildren(a);
    EXPECT_EQ(dirs.FindNode(cd.Path("Twin")), underB);
}

TEST_F(DirTree, FileChildIsAddedForAnExistingFileUnderItsFoldersNode) {
    // deep.txt lies in L7, one level below the search depth, so its folder has no node to hang it
    // on.
    cd.File("Manual\\guide.pdf").File("Manual\\other.pdf").Folder("Drivers").File("L1\\L2\\L3\\L4\\L5\\L6\\L7\\deep.txt");
    DirStructure dirs(cd.Root(), nullptr, 6, reporter);
    DirNode* manual = dirs.FindNode(cd.Path("Manual"));
    // Scanned nodes start ticked; only an unticked folder can show that the tick is copied.
    manual->Checked = false;

    DirNode* guide = dirs.AddFileChild(cd.Path("Manual\\guide.pdf"));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->Parent, manual);
    EXPECT_EQ(guide->Name, "guide.pdf");
    EXPECT_EQ(guide->Level, 2);
    EXPECT_FALSE(guide->Checked);  // copies its folder's tick
    EXPECT_EQ(guide->Data, nullptr);
    EXPECT_EQ(dirs.FindNode(cd.Path("Manual\\guide.pdf")), guide);

    // A pattern is accepted if it matches a file, and the node keeps the pattern as its name, not
    // the name of the match.
    DirNode* pattern = dirs.AddFileChild(cd.Path("Manual\\*.pdf"));
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->Name, "*.pdf");
    EXPECT_EQ(manual->Children.back().get(), pattern);

    // Windows itself resolves the "..", so the file is found on disk and the refusal can only come
    // from the lookup of its folder.
    DirNode* top = dirs.AddFileChild(cd.Path("Drivers\\..\\Manual\\other.pdf"));
    EXPECT_EQ(top, nullptr);  // ".." is not resolved: its folder has no node
    // The path exists but is a folder, and only files are added this way.
    EXPECT_EQ(dirs.AddFileChild(cd.Path("Drivers")), nullptr);
    EXPECT_EQ(dirs.AddFileChild(cd.Path("Drivers\\missing.txt")), nullptr);
    EXPECT_EQ(dirs.AddFileChild(cd.Path("L1\\L2\\L3\\L4\\L5\\L6\\L7\\deep.txt")), nullptr);
    EXPECT_EQ(dirs.AddFileChild(cd.Path("Manual\\*")), nullptr);  // the first match is "."
    // All these refusals are silent; the caller learns of them only through the null result.
    EXPECT_TRUE(reporter.entries.empty());
}

TEST_F(DirTree, FileWithoutFolderPartIsReported) {
    // A bare name is looked for in the current folder.
    const std::string name = "tabulon_bare_" + std::to_string(GetCurrentProcessId()) + ".txt";
    WriteFileBytes(name, "x");
    DirStructure dirs(cd.Root(), nullptr, 6, reporter);
    EXPECT_EQ(dirs.AddFileChild(name), nullptr);
    // Deleted before the ASSERT below, which would leave the test early and the file behind.
    DeleteFileA(name.c_str());
    ASSERT_EQ(reporter.entries.size(), 1u);
    // The file exists, so the missing folder part is the only reason for the warning.
    EXPECT_EQ(reporter.entries[0].text, "FullPath error: " + name);
    EXPECT_EQ(reporter.entries[0].caption, "AddFileChild");
    EXPECT_EQ(reporter.entries[0].icon, ReportIcon::Warning);
}

TEST_F(DirTree, FillTreeViewMirrorsTheNodesWithUntickedImagesBelowTheRoot) {
    cd.Folder("A\\A1").Folder("A\\A2").Folder("B").File("B\\f.txt");
    DirStructure dirs(cd.Root(), nullptr, 6, reporter);
    // Added before the filling, so that a file node gets a row like the folders.
    dirs.AddFileChild(cd.Path("B\\f.txt"));
    FakeTreeView view;
    dirs.FillTreeView(&view, nullptr);

    ASSERT_EQ(view.TopRows.size(), 1u);
    TTreeNode* rootRow = view.TopRows[0];
    EXPECT_EQ(rootRow->Text, "CD");
    EXPECT_EQ(rootRow->Node, dirs.RootDir.get());
    EXPECT_EQ(rootRow->StateIndex, 0);  // left to the tick images
    // A failed ASSERT in here leaves only the visit of that node; the walk goes on with the
    // others.
    ForEach(dirs.RootDir.get(), [&](const DirNode* node) {
        ASSERT_NE(node->TreeNode, nullptr) << node->FullPath;
        EXPECT_EQ(node->TreeNode->Node, node);
        EXPECT_EQ(node->TreeNode->Text, node->Name);
        ASSERT_EQ(node->TreeNode->Children.size(), node->Children.size());
        for (size_t i = 0; i < node->Children.size(); ++i) {
            // Rows must stand in the order of the nodes, since they are compared index by index.
            EXPECT_EQ(node->TreeNode->Children[i], node->Children[i]->TreeNode);
            EXPECT_EQ(node->Children[i]->TreeNode->StateIndex, kStateUnticked);
        }
    });

    // Under a row of the window's own: that row takes the root's place.
    FakeTreeView other;
    TTreeNode* own = other.NewTopRow("old text");
    dirs.FillTreeView(&other, own);
    EXPECT_EQ(other.TopRows.size(), 1u);
    EXPECT_EQ(own->Text, "CD");
    EXPECT_EQ(own->Node, dirs.RootDir.get());
    // A second filling replaces the row pointers in the nodes, so they no longer lead to the first
    // view.
    EXPECT_EQ(dirs.RootDir->TreeNode, own);
    // The rows for A and B.
    EXPECT_EQ(own->Children.size(), 2u);

    // The nodes still point at rows of the other view, and this call must not touch them.
    dirs.FillTreeView(nullptr, nullptr);  // no view: nothing happens
}

}  // namespace

namespace {

class UnreadableFolders : public ::testing::Test {
protected:
    FixtureCD cd;
    RecordingReporter reporter;
    // The folder of `name` under `parent` (relative to the CD) whose full
    // path is `length` characters long.
    std::string OfLength(const std::string& parent, char name, size_t length) const {
        // The 1 is for the backslash before the new name. If the parent's path has 45 characters,
        // taken is 46 and a length of 258 leaves 212 letters for the name.
        const size_t taken = (parent.empty() ? cd.Root() : cd.Path(parent)).size() + 1;
        // The subtraction below is unsigned and would wrap to a huge count if the scratch folder's
        // own path were too long.
        EXPECT_LT(taken, length);
        return (parent.empty() ? "" : parent + "\\") + std::string(length - taken, name);
    }
    std::wstring Wide(const std::string& relative) const { return AnsiToWide(cd.Path(relative)); }
};

TEST_F(UnreadableFolders, AreReportedAndTheRestIsScanned) {
    // 259 characters are the most that the code page's file functions take.
    const std::string deep = OfLength("Long", 'd', 258);    // "\*" too long, holds a folder
    // Listing needs 258 + 2 = 260 characters, one too many, but an empty folder loses nothing and
    // must not be reported.
    const std::string empty = OfLength("Long", 'e', 258);   // the same, holds nothing
    // "\TavoSetup.ini" has 14 characters, so 246 gives 260, one over the limit, while 245 below
    // gives 259. Listing still works at 248, which is how the folder inside this one is found.
    const std::string setup = OfLength("Long", 's', 246);   // "\TavoSetup.ini" too long
    const std::string nearly = OfLength("Long", 'n', 245);  // "\TavoSetup.ini" just fits
    // At level 6 the scan goes no deeper, so only the setup file can make a folder unreadable: 250
    // + 14 = 264. The folder "bare" is just as long but has no such file, so it must not be
    // reported.
    const std::string six = OfLength("L1\\L2\\L3\\L4\\L5", 'x', 250);   // level 6, with a setup file
    const std::string bare = OfLength("L1\\L2\\L3\\L4\\L5", 'y', 250);  // level 6, none
    // From the second call on the wide overloads are needed, as the narrow ones cannot make these
    // names or lengths. One setup file is written in capitals and must be noticed all the same.
    cd.Folder("Plain\\Sub")
        .Folder(L"\u4E2D\u6587\\Inner")  // CJK
        .Folder(L"T\u0101b")             // a letter with only a look-alike ("Tab")
        .Folder(L"X\uFFFDY")             // bytes that are no character
        .Folder(AnsiToWide(deep) + L"\\Below")
        .Folder(AnsiToWide(empty))
        .File(AnsiToWide(setup) + L"\\TAVOSETUP.INI", "[FileList]\r\nCurrentDir=x\r\n")
        .Folder(AnsiToWide(setup) + L"\\\u4E2D")
        .File(AnsiToWide(nearly) + L"\\TavoSetup.ini")
        .File(AnsiToWide(six) + L"\\TavoSetup.ini")
        .Folder(AnsiToWide(bare));
    DirStructure dirs(cd.Root(), nullptr, 6, reporter);

    // A copy, because it is sorted below after the order of the original has been checked.
    std::vector<std::wstring> reported = dirs.UnreadableFolders;
    // A folder comes before the folders below it.
    const auto at = [&](const std::wstring& path) { return std::find(reported.begin(), reported.end(), path); };
    // A path that is absent gives the end of the list. If only the inner one were absent this
    // would still pass, but the full comparison below would fail.
    EXPECT_LT(at(Wide(setup)), at(Wide(setup) + L"\\\u4E2D"));
    std::sort(reported.begin(), reported.end());
    const std::wstring root = AnsiToWide(cd.Root());
    // Below is not in the list: its parent could not be listed, so the parent stands for
    // everything in it. "empty", "nearly" and "bare" are left out as well.
    std::vector<std::wstring> expected = {root + L"\\\u4E2D\u6587", root + L"\\T\u0101b", root + L"\\X\uFFFDY",
                                          Wide(deep), Wide(setup), Wide(setup) + L"\\\u4E2D", Wide(six)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(reported, expected);

    // The names the code page cannot hold get no node; the rest are scanned.
    std::vector<std::string> top = ChildNames(dirs.RootDir.get());
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<std::string>{"L1", "Long", "Plain"}));
    EXPECT_NE(dirs.FindNode(cd.Path("Plain\\Sub")), nullptr);
    // All four long folders get nodes, whether they could be read or not, because their names fit
    // the code page.
    EXPECT_EQ(dirs.FindNode(cd.Path("Long"))->Children.size(), 4u);
    ASSERT_NE(dirs.FindNode(cd.Path(deep)), nullptr);
    // The folder Below exists on disk but could not be seen.
    EXPECT_TRUE(dirs.FindNode(cd.Path(deep))->Children.empty());
    EXPECT_NE(dirs.FindNode(cd.Path(bare)), nullptr);
    // Unreadable folders are left to the caller in the list and raise no message of their own.
    EXPECT_TRUE(reporter.entries.empty());
}

TEST_F(UnreadableFolders, ARootTooLongToListIsOneOfThem) {
    // The root's own path just fits in 259 characters, but "\*" would make it 261.
    const std::string root = OfLength("", 'r', 259);
    // The root needs something in it, since an empty folder that cannot be listed is not reported.
    cd.Folder(AnsiToWide(root) + L"\\Sub");
    DirStructure dirs(cd.Path(root), nullptr, 6, reporter);
    EXPECT_EQ(dirs.UnreadableFolders, std::vector<std::wstring>{Wide(root)});
    EXPECT_TRUE(dirs.RootDir->Children.empty());
}

}  // namespace
