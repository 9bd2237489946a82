// Tabulon.exe's analyses after the first: "Read SCD" with the folder browser
// answered or cancelled, the waiting window and the main window while the
// worker runs and after a failed hand-over; the source-folder dialog's
// "Browse" button.
#include <gtest/gtest.h>

#include "sysutils.h"
#include "tabulon_fixture.h"

using namespace testing_support;

namespace {

BOOL CALLBACK MatchText(HWND window, LPARAM param) {
    auto* wanted = reinterpret_cast<std::pair<std::string, bool>*>(param);
    if (WindowText(window) != wanted->first) return TRUE;
    wanted->second = true;
    return FALSE;
}

bool HasChildWithText(HWND parent, const std::string& text) {
    std::pair<std::string, bool> wanted{text, false};
    EnumChildWindows(parent, &MatchText, reinterpret_cast<LPARAM>(&wanted));
    return wanted.second;
}

class ReadScd : public TabulonTest {
protected:
    void SetUp() override {
        program = Preview();
        other.File("Apps\\TavoSetup.ini", "[FileList]\r\nCurrentDir=Applications\r\n");
    }
    // Presses "Read SCD" and answers the browser with `folder` (cancels when
    // empty); `closeNext` as for Tabulon::AnswerBrowser.
    void Read(const std::string& folder, HWND closeNext = nullptr) {
        program->Press("Tabulon.Button1");
        HWND browser = program->WaitForBrowser();
        ASSERT_NE(browser, nullptr) << "no folder browser";
        EXPECT_TRUE(HasChildWithText(browser, "Select Working Directory!"));
        EXPECT_EQ(GetWindow(browser, GW_OWNER), program->Window("Tabulon"));
        program->AnswerBrowser(browser, folder, closeNext);
    }
    // Waits until the save has written `path`.
    void Save(const std::string& path) {
        program->Press("Tabulon.btnSave");
        const DWORD start = GetTickCount();
        while (!PathExists(path) && GetTickCount() - start < 10000) Sleep(20);
        program->Settle();
    }

    std::unique_ptr<Tabulon> program;
    FixtureCD other;
};

TEST_F(ReadScd, AnalysesTheChosenFolderShowsItMaximisedAndSavesIntoIt) {
    PostMessageA(program->Window("Tabulon"), WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_TRUE(program->WaitFor("Tabulon.WindowState", "wsNormal"));
    Read(other.Root());
    ASSERT_TRUE(program->WaitFor("Tabulon.tvFileList.Count", "2"));
    EXPECT_TRUE(program->WaitFor("Tabulon.WindowState", "wsMaximized"));
    EXPECT_EQ(program->RowTexts(), (std::vector<std::string>{"CD", "Apps"}));
    EXPECT_EQ(program->Lines("Tabulon.ListBox1.Lines"),
              (std::vector<std::string>{"-Apps" + Blanks(20) + "Applications", "", ""}));
    // A new tree has no selected row: the first blank line is selected.
    EXPECT_EQ(program->Get("Tabulon.ListBox1.ItemIndex"), "1");
    EXPECT_EQ(program->Get("Tabulon.tvFileList.SelectedIndex"), "-1");
    EXPECT_EQ(program->Get("Tabulon.lbxFileTitle.Line[0]"),
              "File list for the included support software forTAVOmotherboard");
    EXPECT_EQ(program->Get("Loading.Visible"), "False");
    Save(other.Path("FILELIST.TXT"));
    EXPECT_TRUE(PathExists(other.Path("FILELIST.TXT")));
    EXPECT_FALSE(PathExists(cd.Path("FILELIST.TXT")));
}

TEST_F(ReadScd, CancelledKeepsTheLastAnalysisAndItsFolder) {
    const std::vector<std::string> rows = program->RowTexts();
    Read("");
    program->Settle();
    EXPECT_EQ(program->RowTexts(), rows);
    EXPECT_EQ(program->Lines("Tabulon.ListBox1.Lines"), Listing());
    Save(cd.Path("FILELIST.TXT"));
    EXPECT_EQ(ReadFileBytes(cd.Path("FILELIST.TXT")), FileList());
}

TEST_F(ReadScd, EachAnalysisReplacesTheLastAndItsRowsStayUsable) {
    Read(other.Root());
    ASSERT_TRUE(program->WaitFor("Tabulon.tvFileList.Count", "2"));
    // The "Expand:" box is read anew for each analysis.
    program->SetText("Tabulon.edtExpand", "3");
    Read(cd.Root());
    ASSERT_TRUE(program->WaitFor("Tabulon.tvFileList.Count", "11"));
    EXPECT_EQ(program->Lines("Tabulon.ListBox1.Lines"), Listing());
    EXPECT_EQ(program->Get("Tabulon.tvFileList.Expanded[" + IntToStr(program->Row("Audio")) + "]"), "True");
    EXPECT_EQ(program->Get("Tabulon.tvFileList.Shown[" + IntToStr(program->Row("Deep")) + "]"), "True");
    // The rows lead to the new analysis's model.
    program->ClickStateImage(program->Row("Bin"));
    EXPECT_EQ(program->Get("Tabulon.tvFileList.StateIndex[" + IntToStr(program->Row("Bin")) + "]"), "2");
    EXPECT_EQ(program->Get("Tabulon.ListBox1.Line[0]"), "-Bin" + Blanks(21));
    program->ClickListLine(3);  // after "-Bin" and its blank line, "-Drivers"
    EXPECT_EQ(program->Number("Tabulon.tvFileList.SelectedIndex"), program->Row("Audio"));
    EXPECT_EQ(program->Get("Tabulon.edtTitle.Text"), "Audio");
}

struct HandOverCase {
    const char* name;
    const char* expandText;   // typed into "Expand:" before the analysis
    bool removeSupportText;   // "TECHSUPP.ini" gone before the analysis
    const char* boxText;      // the error shown; empty: none, "*": any
};

void PrintTo(const HandOverCase& c, std::ostream* os) { *os << c.name; }

class WaitingWindow : public ReadScd, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(WaitingWindow, BlocksTheMainWindowWhileTheWorkerRunsAndIsGoneAfterTheHandOver) {
    const HandOverCase& c = GetParam();
    HWND main = program->Window("Tabulon");
    HWND loading = program->Window("Loading");
    if (*c.expandText) program->SetText("Tabulon.edtExpand", c.expandText);
    if (c.removeSupportText) {
        ASSERT_TRUE(DeleteFileA((work / "TECHSUPP.ini").c_str()));
    }
    Read(cd.Root());
    // The worker's time is short, but the hand-over waits for the next tick.
    bool seen = false, enabledMeanwhile = false;
    const DWORD start = GetTickCount();
    while (!seen && GetTickCount() - start < 5000) {
        if (IsWindowVisible(loading)) {
            seen = true;
            EXPECT_EQ(WindowText(loading), "Tabulon ");
            enabledMeanwhile = IsWindowEnabled(main);
        }
        Sleep(1);
    }
    EXPECT_TRUE(seen) << "no waiting window";
    EXPECT_FALSE(enabledMeanwhile) << "the main window took input while the worker ran";
    if (*c.boxText) {
        ShownDialog box = program->WaitForBox();
        ASSERT_NE(box.window, nullptr) << "no error shown";
        if (std::string(c.boxText) != "*") {
            EXPECT_EQ(box.text, c.boxText);
        }
        AnswerDialog(box, IDOK);
    }
    ASSERT_TRUE(program->WaitFor("Loading.Visible", "False", 5000)) << "the waiting window stayed";
    program->Settle();
    EXPECT_FALSE(IsWindowVisible(loading));
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(program->Get("Tabulon.Visible"), "True");
    EXPECT_TRUE(VisibleDialogs(program->ProcessId()).empty());
}

INSTANTIATE_TEST_SUITE_P(Tabulon, WaitingWindow,
                         ::testing::ValuesIn(std::vector<HandOverCase>{
                             {"Analysis", "", false, ""},
                             {"ExpandNotANumber", "x", false, "'x' is not a valid integer value"},
                             {"SupportTextMissing", "", true, "*"},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

struct BrowseCase {
    const char* name;
    bool choose;  // else cancelled
};

void PrintTo(const BrowseCase& c, std::ostream* os) { *os << c.name; }

class BrowseButton : public TabulonTest, public ::testing::WithParamInterface<BrowseCase> {};

TEST_P(BrowseButton, PutsTheChosenFolderIntoTheSourceDialog) {
    WriteDefaultFiles();
    auto program = Start();
    ASSERT_TRUE(program->WaitFor("SCDSelector.Visible", "True"));
    const std::string preset = program->Get("SCDSelector.edtSCD.Text");
    program->Press("SCDSelector.btnBrowse");
    HWND browser = program->WaitForBrowser();
    ASSERT_NE(browser, nullptr) << "no folder browser";
    EXPECT_EQ(GetWindow(browser, GW_OWNER), program->Window("SCDSelector"));
    program->AnswerBrowser(browser, GetParam().choose ? cd.Root() : "");
    EXPECT_TRUE(program->WaitFor("SCDSelector.edtSCD.Text", GetParam().choose ? cd.Root() : preset, 5000))
        << program->Get("SCDSelector.edtSCD.Text");
    EXPECT_EQ(program->Get("SCDSelector.Visible"), "True");
    program->Choose(kCancel);
}

INSTANTIATE_TEST_SUITE_P(Tabulon, BrowseButton,
                         ::testing::ValuesIn(std::vector<BrowseCase>{{"Chosen", true}, {"Cancelled", false}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class WaitingWindowClosed : public ReadScd {};
class FirstWaitingWindowClosed : public TabulonTest {};

TEST_F(FirstWaitingWindowClosed, TheHandOverStillComes) {
    MakeCd(cd);
    WriteDefaultFiles();
    auto first = Start();
    ASSERT_TRUE(first->WaitFor("SCDSelector.Visible", "True"));
    // The waiting window, asked to close through its frame as soon as it
    // runs, before the hand-over.
    first->Choose(kPreview, cd.Root(), first->Window("Loading"));
    ASSERT_TRUE(first->WaitFor("Tabulon.Visible", "True"));
    EXPECT_EQ(first->Get("Tabulon.WindowState"), "wsMaximized");
    EXPECT_EQ(first->Lines("Tabulon.ListBox1.Lines"), Listing());
    EXPECT_EQ(first->Get("Loading.Visible"), "False");
}

TEST_F(WaitingWindowClosed, DuringReadScdTheMainWindowWaitsForTheHandOver) {
    HWND main = program->Window("Tabulon");
    // The waiting window, asked to close through its frame as soon as it
    // runs, before the hand-over.
    Read(other.Root(), program->Window("Loading"));
    // Once the program runs the waiting window (the main window is usable for
    // a moment between the browser and it) and until the new tree is there,
    // the main window takes no input.
    program->Settle();
    bool enabledEarly = false, refilled = false;
    const DWORD start = GetTickCount();
    while (!refilled && GetTickCount() - start < 10000) {
        const bool enabled = IsWindowEnabled(main);
        std::string count, error;
        refilled = program->Probe().TryGet("Tabulon.tvFileList.Count", count, error) && count == "2";
        enabledEarly = enabledEarly || (enabled && !refilled);
        Sleep(1);
    }
    EXPECT_TRUE(refilled);
    EXPECT_FALSE(enabledEarly) << "the main window took input before the worker's tree was there";
    EXPECT_TRUE(program->WaitFor("Loading.Visible", "False", 5000));
    program->Settle();
    EXPECT_TRUE(IsWindowEnabled(main));
}

}  // namespace
