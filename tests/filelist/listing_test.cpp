// The listing of an analysed CD, line by line, and the file saved from it.
#include "tabulon_model.h"

#include <gtest/gtest.h>

#include "analysis.h"
#include "cd_fixture.h"
#include "exp_rules.h"
#include "save_file_list.h"
#include "sysutils.h"
#include "tick_rules.h"

using namespace testing_support;

namespace {

// `left` with its description starting in column 25.
std::string At25(const std::string& left, const std::string& description = "") {
    EXPECT_LT(left.size(), 25u) << left;
    return left + std::string(25 - left.size(), ' ') + description;
}

std::vector<std::string> Items(const TStringList& list) { return {list.begin(), list.end()}; }

class Listing : public ::testing::Test {
protected:
    FixtureCD cd;
    RecordingReporter reporter;
    FakeTreeView view;
    TTabulonModel model{TabulonFiles::InFolder(cd.Scratch().Path())};

    void SetUp() override { model.SCDPath = cd.Root(); }
    void WriteRules(const std::vector<std::string>& lines) { WriteFileBytes(model.Files.Rules, CRLF(lines)); }
    void WriteSupport(const std::string& text) { WriteFileBytes(model.Files.TechSupp, text); }
    // The hand-over: the analysis, the tree filled, a first listing, Compact
    // and the listing anew.
    void AnalyzeAndCompact(int indent = 25, int groupDepth = 2) {
        model.Dirs = AnalyzeSCD(model.SCDPath, model.Files.Rules, reporter);
        model.Dirs->FillTreeView(&view, nullptr);
        model.GenerateListing(indent, groupDepth);
        CompactNode(model.Dirs->RootDir.get());
        model.GenerateListing(indent, groupDepth);
    }
    DirNode* Node(const std::string& relative) const { return model.Dirs->FindNode(cd.Path(relative)); }
};

TEST_F(Listing, AnalysedCDIsLaidOutAndSavedColumnByColumn) {
    WriteRules({"[HideSubDir]", ".\\Utility =", "", "[Title]", "FileTitle = File list for <%1> CD", "",
                "[Constant]", ".\\Manual = User guide PDF file.", ".\\TECHSUPP.TXT = TECHSUPP.ini"});
    WriteSupport("Call us:\r\n  +1 555 0100\n\rMail us\r\n");
    cd.File("Bin\\English.ini", CRLF({"[Default]", "<%1> = X58 "}))
        .File("Drivers\\Audio\\TavoSetup.ini",
              CRLF({"[Root]", "InstallType = 0", "[DorvaneInfo]", "Version = 2.1", "[OS_Language_Tag]", "WNT_5.1P=1",
                    "WNT_5.1H=1", "WNT_5.0=1", "WNT_5.0P=1"}))
        .File("Drivers\\Audio\\English.ini", CRLF({"[Default]", "Title = Onboard Audio"}))
        .File("Drivers\\Chip Set\\TavoSetup.ini",
              CRLF({"[FileList]", "CurrentDir = Chipset driver", "readme.txt = Read me first"}))
        .File("Drivers\\Chip Set\\readme.txt")
        .File("Drivers\\LAN \xDCn\xEF\\TavoSetup.ini", CRLF({"[InstallPath]", "1 = Setup, lan.ini"}))
        .File("Drivers\\LAN \xDCn\xEF\\lan.ini", CRLF({"[DorvaneInfo]", "Version=1.0"}))
        .File("Drivers\\LAN \xDCn\xEF\\English.ini", CRLF({"[Default]", "Title=LAN \xC4"}))
        .Folder("Empty")
        .File("L1\\L2\\L3\\L4\\L5\\L6\\TavoSetup.ini", CRLF({"[FileList]", "CurrentDir = Level six"}))
        .File("L1\\L2\\L3\\L4\\L5\\L6\\L7\\TavoSetup.ini", CRLF({"[FileList]", "CurrentDir = Level seven"}))
        .File("Manual\\guide.pdf")
        .File("Utility\\TavoSetup.ini", CRLF({"[FileList]", "CurrentDir = Tools", "tool.exe = Tool"}))
        .File("Utility\\tool.exe")
        .Folder("Utility\\Old")
        .File("TECHSUPP.TXT");
    AnalyzeAndCompact();
    EXPECT_TRUE(reporter.entries.empty());

    TStringList title;
    model.BuildTitleLines(title, 25);
    const std::vector<std::string> titleBlock = {
        "File list for X58 CD",
        "====================",
        "File Name                Description",
        "--------------------",
    };
    EXPECT_EQ(Items(title), titleBlock);

    const std::string blank25(25, ' ');
    const std::vector<std::string> listing = {
        At25("-Drivers"),
        At25("  -Audio", "Onboard Audio V2.1 for Windows 2000/XP"),
        "",
        At25("  -Chip Set", "Chipset driver"),
        At25("    -readme.txt", "Read me first"),
        "",
        At25("  -LAN \xDCn\xEF", "LAN \xC4 V1.0 for Windows "),
        "",
        "",
        At25("-L1"),
        At25("  -L2"),
        At25("    -L3"),
        At25("      -L4"),
        At25("        -L5"),
        At25("          -L6", "Level six"),
        "",
        "",
        At25("-Manual", "User guide PDF file."),
        "",
        At25("-Utility", "Tools"),
        At25("  -tool.exe", "Tool"),
        "",
        "",
        "-TECHSUPP.TXT            Call us:",
        blank25 + "  +1 555 0100",
        blank25,
        blank25 + "Mail us",
        "",
        "",
    };
    EXPECT_EQ(Items(model.Lines), listing);

    // Each line's row: its node's, the support lines the entry's, none for blanks.
    ASSERT_EQ(model.LineNodes.size(), listing.size());
    EXPECT_EQ(model.LineNodes[0], Node("Drivers"));
    EXPECT_EQ(model.LineNodes[2], nullptr);
    for (size_t i = 23; i <= 26; ++i) EXPECT_EQ(model.LineNodes[i], Node("TECHSUPP.TXT")) << i;
    EXPECT_EQ(model.ListLineOfNode(Node("Utility")), 19);
    EXPECT_EQ(model.ListLineOfNode(nullptr), 2);
    EXPECT_EQ(model.ListLineOfNode(Node("Empty")), -1);
    EXPECT_FALSE(Node("Empty")->Checked);

    const std::string target = FileListTarget(model.SCDPath);
    EXPECT_EQ(target, cd.Path("FILELIST.TXT"));
    model.GenerateTitle(25);
    SaveFileList(target, model.FileListLines(25, {"7", "5", "2005"}));
    std::vector<std::string> file = titleBlock;
    file.insert(file.end(), listing.begin(), listing.end());
    file.push_back("-FILELIST.TXT            The file you are now reading.");
    file.push_back(blank25 + "7/5/2005");
    EXPECT_EQ(ReadFileBytes(target), CRLF(file));
}

TEST_F(Listing, ARegenerationThatFailsKeepsTheListingThatWasThere) {
    WriteRules({"[Title]", "FileTitle = Title", "", "[Constant]", ".\\TECHSUPP.TXT = TECHSUPP.ini"});
    WriteSupport("Call us\r\n");
    cd.File("TECHSUPP.TXT").File("A\\TavoSetup.ini", CRLF({"[FileList]", "CurrentDir = a"}));
    AnalyzeAndCompact(20, 0);
    model.GenerateTitle(20);
    const std::vector<std::string> before = {"-A" + std::string(18, ' ') + "a", "-TECHSUPP.TXT       Call us", ""};
    ASSERT_EQ(Items(model.Lines), before);

    // The support text gone, at another indent: the title block is new, the
    // listing and its nodes stay as they were.
    ASSERT_TRUE(DeleteFileA(model.Files.TechSupp.c_str()));
    model.GenerateTitle(25);
    EXPECT_THROW(model.GenerateListing(25, 0), EFOpenError);
    EXPECT_EQ(Items(model.Lines), before);
    EXPECT_EQ(model.LineNodes, (std::vector<DirNode*>{Node("A"), Node("TECHSUPP.TXT"), nullptr}));
    const std::vector<std::string> file = {
        "Title", "=====", "File Name                Description", "-----", before[0], before[1], before[2],
        "-FILELIST.TXT            The file you are now reading.", std::string(25, ' ') + "1/2/2003"};
    EXPECT_EQ(Items(model.FileListLines(25, {"1", "2", "2003"})), file);
}

TEST_F(Listing, GroupDepthPutsBlankLinesAfterEachShallowSubtree) {
    cd.Folder("A\\B\\B1").Folder("A\\C");
    model.Dirs = AnalyzeSCD(model.SCDPath, model.Files.Rules, reporter);
    model.GenerateListing(6, 2);
    EXPECT_EQ(Items(model.Lines),
              (std::vector<std::string>{"-A    ", "  -B  ", "    -B1  ", "", "  -C  ", "", "", ""}));
    model.GenerateListing(6, 0);
    EXPECT_EQ(Items(model.Lines), (std::vector<std::string>{"-A    ", "  -B  ", "    -B1  ", "  -C  ", ""}));
    model.GenerateListing(6, 3);
    EXPECT_EQ(Items(model.Lines),
              (std::vector<std::string>{"-A    ", "  -B  ", "    -B1  ", "", "", "  -C  ", "", "", ""}));
}

TEST_F(Listing, UntickedFolderHidesItsWholeSubtree) {
    cd.Folder("A\\B\\C").Folder("D");
    model.Dirs = AnalyzeSCD(model.SCDPath, model.Files.Rules, reporter);
    Node("A")->Checked = false;
    model.GenerateListing(4, 0);
    EXPECT_EQ(Items(model.Lines), (std::vector<std::string>{"-D  ", ""}));

    // "Uncheck All" on the root: not a single line.
    model.Dirs->FillTreeView(&view, nullptr);
    SetNodeState(model.Dirs->RootDir.get(), true, kStateUnticked, view);
    model.GenerateListing(25, 2);
    EXPECT_EQ(model.Lines.Count(), 0);
    EXPECT_TRUE(model.LineNodes.empty());
}

TEST_F(Listing, NothingDescribedCompactsToAnEmptyListing) {
    WriteRules({"[Title]"});
    cd.Folder("A\\B").Folder("C");
    AnalyzeAndCompact();
    EXPECT_FALSE(model.Dirs->RootDir->Checked);
    EXPECT_EQ(model.Lines.Count(), 0);

    model.GenerateTitle(25);
    const TStringList file = model.FileListLines(25, {"1", "2", "2003"});
    EXPECT_EQ(Items(file), (std::vector<std::string>{"File list forTAVO", "=================",
                                                     "File Name                Description", "-----------------",
                                                     "-FILELIST.TXT            The file you are now reading.",
                                                     std::string(25, ' ') + "1/2/2003"}));
}

TEST_F(Listing, TitleBlockNeedsTheRulesFileAndReplacesTheFirstPlaceholderOnly) {
    TStringList title;
    model.BuildTitleLines(title, 25);
    EXPECT_EQ(title.Count(), 0);

    WriteRules({"[Title]", "FileTitle = <%1> and <%1>", "LabelForName = Name", "LabelForDescription = What"});
    cd.File("Bin\\English.ini", CRLF({"[Default]", "<%1>=Board"}));
    model.BuildTitleLines(title, 10);
    EXPECT_EQ(Items(title), (std::vector<std::string>{"Board and <%1>", "==============", "Name      What",
                                                      "--------------"}));
}

TEST_F(Listing, SupportTextGoesUnderTheLastEntryOnly) {
    WriteSupport("first\r\nsecond");
    model.AddListLine("  -TECHSUPP.TXT  old one", nullptr, -1);
    DirNode entry;
    model.AddListLine("    -TECHSUPP.TXT   old two", &entry, -1);
    model.AddListLine("", nullptr, -1);
    model.InsertTechSupport(10);
    EXPECT_EQ(Items(model.Lines), (std::vector<std::string>{"  -TECHSUPP.TXT  old one", "-TECHSUPP.TXT    first",
                                                            "          second", ""}));
    EXPECT_EQ(model.LineNodes, (std::vector<DirNode*>{nullptr, &entry, &entry, nullptr}));
}

TEST_F(Listing, EmptySupportTextLeavesTheBareEntry) {
    WriteSupport("");
    model.AddListLine("-TECHSUPP.TXT  x", nullptr, -1);
    model.InsertTechSupport(25);
    EXPECT_EQ(Items(model.Lines), (std::vector<std::string>{"-TECHSUPP.TXT"}));
}

TEST_F(Listing, MissingSupportTextIsAnErrorAfterTheEntryIsShortened) {
    model.AddListLine("-TECHSUPP.TXT  x", nullptr, -1);
    EXPECT_THROW(model.InsertTechSupport(25), EFOpenError);
    EXPECT_EQ(Items(model.Lines), (std::vector<std::string>{"-TECHSUPP.TXT"}));

    // Without an entry the file is not needed.
    model.Lines.Clear();
    model.LineNodes.clear();
    model.AddListLine("-TECHSUPP.TX", nullptr, -1);
    EXPECT_NO_THROW(model.InsertTechSupport(25));
}

TEST_F(Listing, AddListLineInsertsLineAndRowTogether) {
    DirNode a, b;
    model.AddListLine("one", &a, -1);
    model.AddListLine("three", nullptr, -1);
    model.AddListLine("two", &b, 1);
    model.AddListLine("zero", nullptr, 0);
    EXPECT_EQ(Items(model.Lines), (std::vector<std::string>{"zero", "one", "two", "three"}));
    EXPECT_EQ(model.LineNodes, (std::vector<DirNode*>{nullptr, &a, &b, nullptr}));
    EXPECT_EQ(model.ListLineOfNode(&b), 2);
    EXPECT_EQ(model.ListLineOfNode(nullptr), 0);
}

TEST_F(Listing, DefaultFilesAreDeletedOnlyWhenThisRunWroteThem) {
    WriteRules({"[Title]"});
    WriteSupport("text");
    model.ExpExtracted = true;
    model.DeleteExtractedDefaults();
    EXPECT_FALSE(PathExists(model.Files.Rules));
    EXPECT_TRUE(PathExists(model.Files.TechSupp));
    model.TechSuppExtracted = true;
    model.DeleteExtractedDefaults();
    EXPECT_FALSE(PathExists(model.Files.TechSupp));
}

}  // namespace
