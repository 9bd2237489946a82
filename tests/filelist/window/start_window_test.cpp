// Tabulon.exe's start and end: the default files it extracts and deletes, the
// source-folder dialog with its preset and its ways out, the date edits.
#include <gtest/gtest.h>

#include "sysutils.h"
#include "tabulon_fixture.h"

using namespace testing_support;

namespace {

enum class End { Generate, ClosePreview, Cancel };

struct DefaultFilesCase {
    const char* name;
    bool supportThere, rulesThere;
    End end;
    // What the current folder holds after the program ended.
    bool supportAfter, rulesAfter;
};

void PrintTo(const DefaultFilesCase& c, std::ostream* os) { *os << c.name; }

class DefaultFiles : public TabulonTest, public ::testing::WithParamInterface<DefaultFilesCase> {};

TEST_P(DefaultFiles, AreWrittenOnlyWhenMissingAndDeletedOnlyWhenThisRunWroteThem) {
    const DefaultFilesCase& c = GetParam();
    MakeCd(cd);
    const std::string support = work / "TECHSUPP.ini";
    const std::string rules = work / "FileList_Exp.ini";
    if (c.supportThere) WriteFileBytes(support, "Our own support text\r\n");
    if (c.rulesThere) WriteFileBytes(rules, std::string(kDefaultRules) + "\r\n; our own\r\n");
    auto program = Start();
    ASSERT_TRUE(program->WaitFor("SCDSelector.Visible", "True"));
    // Both exist while the program runs; an extracted rules file is the default.
    EXPECT_TRUE(PathExists(support));
    ASSERT_TRUE(PathExists(rules));
    if (!c.rulesThere) {
        EXPECT_EQ(ReadFileBytes(rules), kDefaultRules);
    }
    switch (c.end) {
    case End::Generate:
        program->Choose(kGenerate, cd.Root());
        break;
    case End::ClosePreview:
        program->Preview(cd.Root());
        PostMessageA(program->Window("Tabulon"), WM_CLOSE, 0, 0);
        break;
    case End::Cancel:
        program->Choose(kCancel);
        break;
    }
    ASSERT_TRUE(program->Ended());
    EXPECT_EQ(PathExists(support), c.supportAfter);
    EXPECT_EQ(PathExists(rules), c.rulesAfter);
    if (c.supportThere) {
        EXPECT_EQ(ReadFileBytes(support), "Our own support text\r\n");
    }
    if (c.rulesThere) {
        EXPECT_EQ(ReadFileBytes(rules), std::string(kDefaultRules) + "\r\n; our own\r\n");
    }
    EXPECT_EQ(PathExists(cd.Path("FILELIST.TXT")), c.end == End::Generate);
}

const std::vector<DefaultFilesCase> kDefaultFilesCases = {
    {"BothThereGenerate", true, true, End::Generate, true, true},
    {"BothThereClosePreview", true, true, End::ClosePreview, true, true},
    {"RulesMissingGenerate", true, false, End::Generate, true, false},
    {"SupportMissingClosePreview", false, true, End::ClosePreview, false, true},
    {"BothMissingGenerate", false, false, End::Generate, false, false},
    {"BothMissingClosePreview", false, false, End::ClosePreview, false, false},
    {"BothMissingCancelKeepsThem", false, false, End::Cancel, true, true},
    {"RulesMissingCancelKeepsIt", true, false, End::Cancel, true, true},
};

INSTANTIATE_TEST_SUITE_P(Tabulon, DefaultFiles, ::testing::ValuesIn(kDefaultFilesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The parent of the program's folder, with a trailing backslash.
std::string ProgramParent() {
    std::string bin = DeliverablesDir();
    bin.pop_back();
    return ExtractFilePath(bin);
}

class SourceDialog : public TabulonTest {};

TEST_F(SourceDialog, OffersTheParentOfTheProgramsFolderAndTheDateWithoutLeadingZeros) {
    WriteDefaultFiles();
    auto program = Start();
    ASSERT_TRUE(program->WaitFor("SCDSelector.Visible", "True"));
    EXPECT_EQ(program->Get("SCDSelector.Caption"), "Select a SCD");
    EXPECT_EQ(program->Get("SCDSelector.edtSCD.Text"), ProgramParent());
    std::vector<std::string> today = TodaysDate();
    EXPECT_EQ(program->Get("Tabulon.edtMonth.Text"), today[0]);
    EXPECT_EQ(program->Get("Tabulon.edtDay.Text"), today[1]);
    EXPECT_EQ(program->Get("Tabulon.edtYear.Text"), today[2]);
    EXPECT_EQ(program->Get("Tabulon.edtMonth.MaxLength"), "2");
    EXPECT_EQ(program->Get("Tabulon.edtDay.MaxLength"), "2");
    EXPECT_EQ(program->Get("Tabulon.edtYear.MaxLength"), "4");
    // The main window waits hidden behind the dialog.
    EXPECT_EQ(program->Get("Tabulon.Visible"), "False");
    program->Choose(kCancel);
}

TEST_F(SourceDialog, PresetOnTheCdAnalysesTheCdsRoot) {
    // On the CD the program lives in "Bin", so the preset is the CD's root.
    MakeCd(cd);
    WriteDefaultFiles();
    const std::string copy = cd.Path("Bin\\Tabulon.exe");
    ASSERT_TRUE(CopyFileA((DeliverablesDir() + "Tabulon.exe").c_str(), copy.c_str(), FALSE));
    Tabulon program(work.Path(), copy);
    ASSERT_TRUE(program.WaitFor("SCDSelector.Visible", "True"));
    EXPECT_EQ(program.Get("SCDSelector.edtSCD.Text"), cd.Root() + "\\");
    program.Choose(kPreview);
    ASSERT_TRUE(program.WaitFor("Tabulon.Visible", "True"));
    // Analysed without the backslash: the root row is named after the folder.
    EXPECT_EQ(program.Get("Tabulon.tvFileList.Text[0]"), "CD");
    EXPECT_EQ(program.Lines("Tabulon.ListBox1.Lines"), Listing());
}

TEST_F(SourceDialog, ScansSixLevelsWhateverTheSearchDepthBoxSays) {
    WriteDefaultFiles();
    cd.Folder("L1\\L2\\L3\\L4\\L5\\L6\\L7");
    auto program = Start();
    ASSERT_TRUE(program->WaitFor("SCDSelector.Visible", "True"));
    program->SetText("Tabulon.edtDepth", "1");
    program->Preview(cd.Root());
    std::vector<std::string> rows = program->RowTexts();
    EXPECT_EQ(rows, (std::vector<std::string>{"CD", "L1", "L2", "L3", "L4", "L5", "L6"}));
    EXPECT_EQ(program->Get("Tabulon.tvFileList.Level[6]"), "6");
}

struct WayOutCase {
    const char* name;
    bool closeFrame;  // else the Cancel button
};

void PrintTo(const WayOutCase& c, std::ostream* os) { *os << c.name; }

class SourceDialogWayOut : public TabulonTest, public ::testing::WithParamInterface<WayOutCase> {};

TEST_P(SourceDialogWayOut, EndsTheProgramWithoutShowingTheMainWindow) {
    WriteDefaultFiles();
    auto program = Start();
    ASSERT_TRUE(program->WaitFor("SCDSelector.Visible", "True"));
    if (GetParam().closeFrame)
        PostMessageA(program->Window("SCDSelector"), WM_SYSCOMMAND, SC_CLOSE, 0);
    else
        program->Press("SCDSelector.btnCancel");
    unsigned long exitCode = 99;
    ASSERT_TRUE(program->Ended(10000, exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_FALSE(PathExists(cd.Path("FILELIST.TXT")));
}

INSTANTIATE_TEST_SUITE_P(Tabulon, SourceDialogWayOut,
                         ::testing::ValuesIn(std::vector<WayOutCase>{{"Cancel", false}, {"CloseFrame", true}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

enum class Fault { ExpandNotANumber, SupportTextGone, ListNotWritable };

struct FirstHandOverCase {
    const char* name;
    const char* button;
    Fault fault;
};

void PrintTo(const FirstHandOverCase& c, std::ostream* os) { *os << c.name; }

class FirstHandOverError : public TabulonTest, public ::testing::WithParamInterface<FirstHandOverCase> {};

// The first analysis runs while the main window is still hidden: after its
// error has been shown, the program must not stay on as a process that the
// user can neither see nor end. A "Generate" run that failed says so in its
// exit code; either run removes the default files it wrote.
TEST_P(FirstHandOverError, IsShownAndLeavesNoInvisibleProgram) {
    const FirstHandOverCase& c = GetParam();
    MakeCd(cd);
    // The current folder empty: the program writes its default files.
    auto program = Start();
    ASSERT_TRUE(program->WaitFor("SCDSelector.Visible", "True"));
    if (c.fault == Fault::ExpandNotANumber) program->SetText("Tabulon.edtExpand", "x");
    if (c.fault == Fault::SupportTextGone) {
        ASSERT_TRUE(DeleteFileA((work / "TECHSUPP.ini").c_str()));
    }
    // A folder that is not there analyses to its root alone, whose list
    // cannot be written.
    program->Choose(c.button, c.fault == Fault::ListNotWritable ? cd.Path("Missing") : cd.Root());
    ShownDialog box = program->WaitForBox();
    ASSERT_NE(box.window, nullptr) << "no error shown";
    if (c.fault == Fault::ExpandNotANumber) {
        EXPECT_EQ(box.text, "'x' is not a valid integer value");
    }
    AnswerDialog(box, IDOK);
    // Ended, or its main window shown: either way not hidden and running.
    bool settled = false;
    const DWORD start = GetTickCount();
    while (!settled && GetTickCount() - start < 5000) {
        std::string visible, error;
        settled = program->Ended(0) || (program->Probe().TryGet("Tabulon.Visible", visible, error) && visible == "True");
        Sleep(50);
    }
    EXPECT_TRUE(settled) << "the program runs on with no window";
    std::string loading, error;
    if (program->Probe().TryGet("Loading.Visible", loading, error)) {
        EXPECT_EQ(loading, "False");
    }
    EXPECT_FALSE(PathExists(cd.Path("Missing")));
    if (std::string(c.button) == kPreview) {
        PostMessageA(program->Window("Tabulon"), WM_CLOSE, 0, 0);
    }
    unsigned long exitCode = 99;
    ASSERT_TRUE(program->Ended(15000, exitCode));
    EXPECT_EQ(exitCode, std::string(c.button) == kGenerate ? 1u : 0u);
    EXPECT_EQ(FolderEntries(ExcludeTrailingBackslash(work.Path())), std::vector<std::string>{});
    EXPECT_FALSE(PathExists(cd.Path("FILELIST.TXT")));
}

INSTANTIATE_TEST_SUITE_P(Tabulon, FirstHandOverError,
                         ::testing::ValuesIn(std::vector<FirstHandOverCase>{
                             {"PreviewExpandNotANumber", kPreview, Fault::ExpandNotANumber},
                             {"GenerateExpandNotANumber", kGenerate, Fault::ExpandNotANumber},
                             {"PreviewSupportTextGone", kPreview, Fault::SupportTextGone},
                             {"GenerateSupportTextGone", kGenerate, Fault::SupportTextGone},
                             {"GenerateListNotWritable", kGenerate, Fault::ListNotWritable},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct UnwritableCase {
    const char* name;
    const char* blocked;  // a folder stands where this default file would go
};

void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

class UnwritableDefaultFile : public TabulonTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableDefaultFile, IsReportedAndEndsTheProgramWithoutAWindow) {
    const UnwritableCase& c = GetParam();
    ASSERT_TRUE(CreateDirectoryA((work / c.blocked).c_str(), nullptr));
    auto program = Start();
    std::vector<ShownDialog> boxes;
    for (int i = 0; i < 2; ++i) {
        ShownDialog box = program->WaitForBox();
        ASSERT_NE(box.window, nullptr) << "box " << i << " did not show";
        for (HWND window : ProcessWindows(program->ProcessId()))
            EXPECT_FALSE(IsWindowVisible(window) && WindowClass(window) != "#32770") << WindowText(window);
        if (i == 1) {
            EXPECT_EQ(GetWindow(box.window, GW_OWNER), nullptr) << "not ownerless";
        }
        boxes.push_back(box);
        AnswerDialog(box, IDOK);
    }
    const std::string liberating = "An error occurred when liberating file ";
    EXPECT_EQ(boxes[0].text.compare(0, liberating.size(), liberating), 0) << boxes[0].text;
    EXPECT_EQ(boxes[0].text.substr(boxes[0].text.size() - std::string(c.blocked).size()), c.blocked);
    EXPECT_EQ(boxes[1].caption, "Tabulon");
    EXPECT_EQ(boxes[1].text, std::string(c.blocked) + " not found !");
    unsigned long exitCode = 99;
    ASSERT_TRUE(program->Ended(15000, exitCode));
    EXPECT_EQ(exitCode, 1u);
    // The support text written before is removed again; the folder that
    // blocked the other file stays.
    EXPECT_EQ(FolderEntries(ExcludeTrailingBackslash(work.Path())), std::vector<std::string>{c.blocked});
}

INSTANTIATE_TEST_SUITE_P(Tabulon, UnwritableDefaultFile,
                         ::testing::ValuesIn(std::vector<UnwritableCase>{
                             {"SupportText", "TECHSUPP.ini"},
                             {"RulesAfterTheSupportText", "FileList_Exp.ini"},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
