/*
 * Each test builds a small CD tree and, where it needs one, a rules file on disk, then runs the
 * analysis and checks the nodes it leaves behind. Most go through Analyze(), which reads the disk
 * at that moment, so every folder, file and rule must be written before it. Checked() and
 * Description() then look up nodes in the shared `dirs`. A few tests call the scan,
 * CreateDescriptions and ExtractDataOfDirTree themselves, to change the disk between two steps or
 * to leave a step out.
 */
#include "exp_rules.h"

#include <gtest/gtest.h>

#include "analysis.h"
#include "cd_fixture.h"

using namespace testing_support;

namespace {

// A support CD, a rules file beside it, and the analysis of the two.
class Rules : public ::testing::Test {
protected:
    // Must stay the first member: the initializer of `rulesFile` asks it for the scratch folder,
    // and members are initialized in the order of declaration.
    FixtureCD cd;
    RecordingReporter reporter;
    // Only a path at this point. The file comes into being with WriteRules(), so a test that skips
    // that call runs without rules.
    const std::string rulesFile = cd.Scratch() / "FileList_Exp.ini";
    // Null until Analyze() or the test itself fills it; the lookups below dereference it
    // unchecked.
    std::unique_ptr<DirStructure> dirs;

    void WriteRules(const std::vector<std::string>& lines) { WriteFileBytes(rulesFile, CRLF(lines)); }
    void Analyze() { dirs = AnalyzeSCD(cd.Root(), rulesFile, reporter); }
    // An empty path stands for the root. A missing node fails the expectation but is still
    // returned as null, which Checked() and Description() would then dereference; tests for
    // absence therefore call dirs->FindNode directly.
    DirNode* Node(const std::string& relative) const {
        DirNode* node = dirs->FindNode(relative.empty() ? cd.Root() : cd.Path(relative));
        EXPECT_NE(node, nullptr) << relative;
        return node;
    }
    bool Checked(const std::string& relative) const { return Node(relative)->Checked; }
    std::string Description(const std::string& relative) const { return Node(relative)->Data->Description; }
};

// One leading ".\" is dropped and the rest is joined to the folder with a backslash. Nothing else
// is normalized: ".\" alone leaves an empty rest and so a trailing backslash, and a key that
// starts with a backslash yields two in a row.
TEST(RulePath, DotBackslashStandsForTheAnalysedFolder) {
    EXPECT_EQ(RulePath("X:\\CD", ".\\Drivers"), "X:\\CD\\Drivers");
    EXPECT_EQ(RulePath("X:\\CD", "Drivers"), "X:\\CD\\Drivers");
    EXPECT_EQ(RulePath("X:\\CD", ".\\"), "X:\\CD\\");
    EXPECT_EQ(RulePath("X:\\CD", "\\Drivers"), "X:\\CD\\\\Drivers");
    // The prefix counts only at the very start, so the ".\" inside "..\" stays.
    EXPECT_EQ(RulePath("X:", "..\\Drivers"), "X:\\..\\Drivers");
}

// The root is level 0, so A is 1, B is 2 and C is 3: a maximum of 2 gives B a record and leaves C
// with null.
TEST_F(Rules, EveryNodeDownToTheMaximumLevelGetsAFreshEmptyRecord) {
    cd.Folder("A\\B\\C");
    DirStructure scanned(cd.Root(), nullptr, 6, reporter);
    CreateDescriptions(scanned.RootDir.get(), 2);
    DirNode* b = scanned.FindNode(cd.Path("A\\B"));
    ASSERT_NE(b->Data, nullptr);
    EXPECT_EQ(b->Children[0]->Data, nullptr);
    b->Data->Description = "old";
    // With the node's own level as the maximum, the call touches that node alone. The record
    // holding "old" is replaced, not kept.
    CreateDescriptions(b, b->Level);
    EXPECT_EQ(b->Data->Description, "");
    EXPECT_EQ(b->Children[0]->Data, nullptr);
}

// The named folder keeps its own tick and only its descendants lose theirs, at every depth.
TEST_F(Rules, HideSubDirUnticksWhatLiesBelowAndShowAllDirChangesNothingAtFirst) {
    cd.Folder("Drivers\\Audio\\Old").Folder("Drivers\\LAN").Folder("Software\\Tools").Folder("Utility\\Sub");
    // ".\Drivers" and "Drivers" resolve to the same path, so this also shows that hiding a folder
    // twice does no harm.
    WriteRules({"[ShowAllDir]", ".\\Software =", "[HideSubDir]", ".\\Drivers =", "Drivers =", "utility ="});
    Analyze();
    EXPECT_TRUE(Checked(""));
    EXPECT_TRUE(Checked("Drivers"));
    EXPECT_FALSE(Checked("Drivers\\Audio"));
    EXPECT_FALSE(Checked("Drivers\\Audio\\Old"));
    EXPECT_FALSE(Checked("Drivers\\LAN"));
    EXPECT_TRUE(Checked("Software\\Tools"));
    EXPECT_TRUE(Checked("Utility\\Sub"));  // a key in another letter case names nothing
    // A key that matches no folder, as "utility" here, is passed over without a report.
    EXPECT_TRUE(reporter.entries.empty());
}

// A key that names a scanned folder sets its description. One that names a file on disk adds a
// node for it, and one that names neither leaves no trace.
TEST_F(Rules, ConstantDescribesFoldersAndAddsExistingFiles) {
    cd.Folder("Manual").Folder("Drivers\\Old\\Older").File("TECHSUPP.TXT").File("Drivers\\Old\\readme.txt");
    WriteRules({"[HideSubDir]", ".\\Drivers =", "[Constant]", ".\\Manual = User guide PDF file.",
                ".\\TECHSUPP.TXT = TECHSUPP.ini", ".\\Missing.txt = nothing", ".\\Drivers\\Old\\readme.txt = Read me",
                ".\\ = The CD itself", ".\\Drivers\\Old\\Older ="});
    // The key ".\" resolves to the CD path with a trailing backslash, and the root is still found
    // under it.
    Analyze();
    EXPECT_EQ(Description("Manual"), "User guide PDF file.");
    EXPECT_EQ(Description(""), "The CD itself");

    DirNode* techSupp = Node("TECHSUPP.TXT");
    // The new node hangs under the folder that holds the file, here the root.
    EXPECT_EQ(techSupp->Parent, dirs->RootDir.get());
    EXPECT_EQ(techSupp->Name, "TECHSUPP.TXT");
    EXPECT_EQ(techSupp->Data->Description, "TECHSUPP.ini");
    EXPECT_TRUE(techSupp->Checked);
    EXPECT_EQ(dirs->FindNode(cd.Path("Missing.txt")), nullptr);

    // Inside the cut-off subtree: ticked itself, but under an unticked folder.
    EXPECT_FALSE(Checked("Drivers\\Old"));
    EXPECT_TRUE(Checked("Drivers\\Old\\readme.txt"));
    EXPECT_EQ(Description("Drivers\\Old\\readme.txt"), "Read me");
    // [HideSubDir] had unticked this folder along with the rest below Drivers. Being named in
    // [Constant] ticks it again, even with an empty value.
    EXPECT_TRUE(Checked("Drivers\\Old\\Older"));
    EXPECT_EQ(Description("Drivers\\Old\\Older"), "");
}

TEST_F(Rules, NoRulesFileLeavesTheScanAsItIs) {
    cd.Folder("Drivers\\Audio").File("TECHSUPP.TXT");
    Analyze();
    EXPECT_TRUE(Checked("Drivers\\Audio"));
    // The scan makes nodes for folders only; a file gets one when a rule or a [FileList] names it.
    EXPECT_EQ(dirs->FindNode(cd.Path("TECHSUPP.TXT")), nullptr);
    EXPECT_EQ(Description("Drivers\\Audio"), "");
}

// Keys are relative to the folder that holds the TavoSetup.ini, and "currentdir", in any letter
// case, means that folder itself.
TEST_F(Rules, FileListDescribesTheFolderAndItsEntries) {
    cd.Folder("Drivers\\Audio\\Sub")
        .File("Drivers\\Audio\\Sub\\readme.txt")
        .File("Drivers\\Audio\\setup.exe")
        .File("Drivers\\Audio\\TavoSetup.ini",
              CRLF({"[FileList]", "currentdir = Audio driver", "setup.exe = Setup program", "Sub = Extras",
                    "Sub\\readme.txt = Read me first", "missing.txt = none", "*.exe = Programs"}));
    Analyze();
    EXPECT_EQ(Description("Drivers\\Audio"), "Audio driver");
    EXPECT_EQ(Description("Drivers\\Audio\\setup.exe"), "Setup program");
    EXPECT_EQ(Description("Drivers\\Audio\\Sub"), "Extras");
    EXPECT_EQ(Description("Drivers\\Audio\\Sub\\readme.txt"), "Read me first");
    // A key with a path hangs its node under the subfolder, not under the folder whose file named
    // it.
    EXPECT_EQ(Node("Drivers\\Audio\\Sub\\readme.txt")->Parent, Node("Drivers\\Audio\\Sub"));
    // A pattern is not expanded: it becomes one node whose name is the pattern itself.
    EXPECT_EQ(Node("Drivers\\Audio\\*.exe")->Name, "*.exe");
    EXPECT_EQ(dirs->FindNode(cd.Path("Drivers\\Audio\\missing.txt")), nullptr);
    // Folders first, then file nodes in the order they were added.
    std::vector<std::string> names;
    for (const auto& child : Node("Drivers\\Audio")->Children) names.push_back(child->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Sub", "setup.exe", "*.exe"}));
}

// The later step wins: first the rules, then the parent's [FileList], then the folder's own
// CurrentDir. Audio has no [FileList] of its own, so the parent's text stands; LAN replaces it.
TEST_F(Rules, FileListOverridesConstantAndCurrentDirOverridesBoth) {
    cd.Folder("Drivers\\Audio")
        .Folder("Drivers\\LAN")
        .File("Drivers\\TavoSetup.ini", CRLF({"[FileList]", "Audio = From the parent", "LAN = From the parent"}))
        .File("Drivers\\LAN\\TavoSetup.ini", CRLF({"[FileList]", "CurrentDir = From LAN itself"}))
        .File("Drivers\\Audio\\TavoSetup.ini",
              CRLF({"[Root]", "InstallType=0", "[DorvaneInfo]", "Version=1.0", "[OS_Language_Tag]", "WNT_5.1P="}))
        .File("Drivers\\Audio\\English.ini", CRLF({"[Default]", "Title=Audio"}));
    WriteRules({"[Constant]", "Drivers\\Audio = From the rules", "Drivers\\LAN = From the rules"});
    Analyze();
    EXPECT_EQ(Description("Drivers\\Audio"), "From the parent");
    EXPECT_EQ(Description("Drivers\\LAN"), "From LAN itself");
    // A node described before its own turn reads no title, version or tags.
    EXPECT_EQ(Node("Drivers\\Audio")->Data->Title, "");
    EXPECT_EQ(Node("Drivers\\Audio")->Data->Version, "");
    EXPECT_FALSE(Node("Drivers\\Audio")->Data->OSFlags[5]);
}

TEST_F(Rules, FolderWithoutGivenDescriptionReadsItsSources) {
    cd.File("Drivers\\Audio\\TavoSetup.ini",
            CRLF({"[Root]", "InstallType=0", "[DorvaneInfo]", "Version=1.2", "[OS_Language_Tag]", "WNT_5.1P=",
                  "WNT_5.1H="}))
        .File("Drivers\\Audio\\English.ini", CRLF({"[Default]", "Title=Audio"}));
    Analyze();
    const DescrStruct* record = Node("Drivers\\Audio")->Data.get();
    EXPECT_EQ(record->Title, "Audio");
    EXPECT_EQ(record->Version, "1.2");
    EXPECT_EQ(record->Description, "");  // composed only when listed
    // The two 5.1 tags, P and H, come out as a single "XP".
    EXPECT_EQ(GetOSList(record), "XP");
}

// Only the value 1 switches it on: "0" in B and "yes" in C leave their subfolders ticked.
TEST_F(Rules, NoMoreSearchUnlistsEverythingBelowOnceTheSubtreeIsDone) {
    cd.Folder("A\\Deep\\Deeper")
        .File("A\\file.txt")
        .File("A\\TavoSetup.ini", CRLF({"[FileList]", "nomoresearch = 1", "file.txt = A file"}))
        .File("A\\Deep\\TavoSetup.ini", CRLF({"[FileList]", "CurrentDir = Deep"}))
        .Folder("B\\Sub")
        .File("B\\TavoSetup.ini", CRLF({"[FileList]", "NOMORESEARCH = 0"}))
        .Folder("C\\Sub")
        .File("C\\TavoSetup.ini", CRLF({"[FileList]", "NOMORESEARCH = yes"}));
    // This rule ticks Deeper before the walk starts. The unticking comes after the walk of A's
    // subtree and so overrides it.
    WriteRules({"[Constant]", "A\\Deep\\Deeper = Given"});
    Analyze();
    EXPECT_TRUE(Checked("A"));
    EXPECT_FALSE(Checked("A\\file.txt"));
    EXPECT_FALSE(Checked("A\\Deep"));
    EXPECT_FALSE(Checked("A\\Deep\\Deeper"));
    // The text comes from Deep's own file, which proves that the subtree was still read before it
    // was unticked.
    EXPECT_EQ(Description("A\\Deep"), "Deep");
    EXPECT_TRUE(Checked("B\\Sub"));
    EXPECT_TRUE(Checked("C\\Sub"));
}

// The rule unticks the folders present when it is applied. readme.txt gets its node later, from
// the [FileList], and takes over the tick that Drivers itself has kept.
TEST_F(Rules, FileNodesUnderAHiddenFolderKeepItsTick) {
    cd.Folder("Drivers\\Audio")
        .File("Drivers\\readme.txt")
        .File("Drivers\\TavoSetup.ini", CRLF({"[FileList]", "readme.txt = Read me"}));
    WriteRules({"[HideSubDir]", ".\\Drivers ="});
    Analyze();
    EXPECT_FALSE(Checked("Drivers\\Audio"));
    EXPECT_TRUE(Checked("Drivers\\readme.txt"));
}

// Six is the deepest level scanned. L7 therefore has no node and its TavoSetup.ini goes unread,
// while deep.txt, named by L6, still gets a node with a record.
TEST_F(Rules, FoldersOfLevelSixAreReadAndTheirFileNodesDescribed) {
    const std::string six = "L1\\L2\\L3\\L4\\L5\\L6";
    cd.File(six + "\\deep.txt")
        .Folder(six + "\\L7")
        .File(six + "\\TavoSetup.ini", CRLF({"[FileList]", "CurrentDir = Six", "deep.txt = Level seven"}))
        .File(six + "\\L7\\TavoSetup.ini", CRLF({"[FileList]", "CurrentDir = Seven"}));
    Analyze();
    EXPECT_EQ(Description(six), "Six");
    DirNode* deep = Node(six + "\\deep.txt");
    // One more than its folder, 6 + 1, and so beyond the limit of the scan.
    EXPECT_EQ(deep->Level, 7);
    EXPECT_EQ(deep->Data->Description, "Level seven");
    EXPECT_EQ(dirs->FindNode(cd.Path(six + "\\L7")), nullptr);
}

TEST_F(Rules, FilesThatTheScanSawMissingAreNotAskedFor) {
    // Files written after the scan show which the analysis asks for.
    const std::string six = "L1\\L2\\L3\\L4\\L5\\L6";
    cd.Folder("Missing")
        .File("Upper\\TAVOSETUP.INI", CRLF({"[FileList]", "CurrentDir = upper"}))
        .File("Titled\\TavoSetup.ini", CRLF({"[Root]", "InstallType = 0", "[DorvaneInfo]", "Version = 1"}))
        .Folder(six);
    // The scan has to run between the two batches of files: it notes what exists now, and the
    // second batch must be absent from its notes.
    DirStructure scanned(cd.Root(), nullptr, 6, reporter);
    CreateDescriptions(scanned.RootDir.get(), 6);
    cd.File("Missing\\TavoSetup.ini", CRLF({"[FileList]", "CurrentDir = late"}))
        .File("Titled\\English.ini", CRLF({"[Default]", "Title = late"}))
        // Level six is not listed: its files are asked for.
        .File(six + "\\TavoSetup.ini", CRLF({"[FileList]", "CurrentDir = six"}));
    ExtractDataOfDirTree(scanned, scanned.RootDir.get(), 6);
    const auto record = [&](const std::string& relative) { return scanned.FindNode(cd.Path(relative))->Data.get(); };
    EXPECT_EQ(record("Missing")->Description, "");
    EXPECT_EQ(record("Upper")->Description, "upper");  // names match as the file system matches them
    EXPECT_EQ(record("Titled")->Version, "1");
    // TavoSetup.ini was there during the scan, so the version is read; English.ini came later, so
    // its title is not.
    EXPECT_EQ(record("Titled")->Title, "");
    EXPECT_EQ(record(six)->Description, "six");
    EXPECT_TRUE(reporter.entries.empty());
}

TEST_F(Rules, ReadSectionFolderGivesKeysAndValuesSideBySide) {
    cd.File("TavoSetup.ini", CRLF({"[FileList]", "b = two", "a =", "c=three", "[Other]", "x=y"}));
    TStringList keys, values;
    // Values are appended behind what the list already holds. With this entry in place keys[0]
    // belongs to values[1], so a caller that pairs them by index has to pass an empty list.
    values.Add("kept");
    ReadSectionFolder(cd.Path("TavoSetup.ini"), keys, values);
    ASSERT_EQ(keys.Count(), 3);
    EXPECT_EQ(keys[0], "b");
    EXPECT_EQ(keys[1], "a");
    EXPECT_EQ(keys[2], "c");
    ASSERT_EQ(values.Count(), 4);
    EXPECT_EQ(values[1], "two");
    EXPECT_EQ(values[2], "");
    EXPECT_EQ(values[3], "three");
}

// CreateDescriptions is left out on purpose, so no node has a record. The walk stops at the root:
// going on to A, which lacks one too, would add a second report.
TEST_F(Rules, NodeWithoutRecordIsReportedAndSkipped) {
    cd.Folder("A").File("A\\TavoSetup.ini", CRLF({"[FileList]", "CurrentDir = A"}));
    DirStructure scanned(cd.Root(), nullptr, 6, reporter);
    ExtractDataOfDirTree(scanned, scanned.RootDir.get(), 6);
    ASSERT_EQ(reporter.entries.size(), 1u);
    EXPECT_EQ(reporter.entries[0].text, "RootDir->Data should be initialized first");
    EXPECT_EQ(reporter.entries[0].caption, "TTabulon::ExtractDataOfDirTree");
    EXPECT_EQ(scanned.FindNode(cd.Path("A"))->Data, nullptr);
}

// The root node and its record exist even without a folder on disk, so a rule for ".\" still
// describes it.
TEST_F(Rules, MissingCDFolderGivesTheRootAloneWithoutReport) {
    WriteRules({"[Constant]", ".\\ = x"});
    dirs = AnalyzeSCD(cd.Path("Nowhere"), rulesFile, reporter);
    EXPECT_TRUE(dirs->RootDir->Children.empty());
    EXPECT_EQ(dirs->RootDir->Data->Description, "x");
    EXPECT_TRUE(reporter.entries.empty());
}

}  // namespace
