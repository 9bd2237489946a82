// Tabulon.exe's "Preview" mode: the main window after an analysis, and what
// the user does in it: state-image clicks, the popup menu, the spinners, the
// selections of the tree and the listing, saving, resizing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "sysutils.h"
#include "tabulon_fixture.h"

using namespace testing_support;

namespace {

class Editing : public TabulonTest {
protected:
    void SetUp() override { program = Preview(); }
    std::string State(const std::string& row) {
        return program->Get("Tabulon.tvFileList.StateIndex[" + IntToStr(program->Row(row)) + "]");
    }
    std::vector<std::string> Shown() { return program->Lines("Tabulon.ListBox1.Lines"); }
    // The listing's lines from the first that begins with `first` on.
    std::vector<std::string> LinesFrom(const std::string& first) {
        std::vector<std::string> lines = Shown();
        auto at = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& line) { return line.compare(0, first.size(), first) == 0; });
        return std::vector<std::string>(at, lines.end());
    }

    std::unique_ptr<Tabulon> program;
};

TEST_F(Editing, TheAnalysedCdShowsMaximisedTickedExpandedToLevelTwoAndCompacted) {
    HWND window = program->Window("Tabulon");
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(IsZoomed(window));
    EXPECT_EQ(program->Get("Tabulon.WindowState"), "wsMaximized");
    EXPECT_EQ(program->Get("Loading.Visible"), "False");
    EXPECT_EQ(WindowText(window), "Tabulon");
    // Only the spinners write these numbers, so they are always valid.
    EXPECT_EQ(program->Get("Tabulon.edtIndent.ReadOnly"), "True");
    EXPECT_EQ(program->Get("Tabulon.edtGpDepth.ReadOnly"), "True");
    for (const char* list : {"lbxFileTitle", "ListBox1"}) {
        EXPECT_EQ(program->Get(std::string("Tabulon.") + list + ".Font.Name"), "Fixedsys") << list;
        EXPECT_EQ(program->Get(std::string("Tabulon.") + list + ".ItemHeight"), "16") << list;
    }

    // Row: its state image, shown, expanded.
    const std::map<std::string, std::vector<std::string>> rows = {
        {"CD", {"2", "True", "True"}},           {"Bin", {"1", "True", "False"}},
        {"Drivers", {"2", "True", "True"}},      {"Audio", {"2", "True", "False"}},
        {"Sub", {"1", "False", "False"}},        {"Win", {"2", "False", "False"}},
        {"Lan", {"1", "True", "False"}},         {"Utils", {"1", "True", "True"}},
        {"Tools", {"1", "True", "False"}},       {"Deep", {"1", "False", "False"}},
        {"TECHSUPP.TXT", {"2", "True", "False"}},
    };
    std::vector<std::string> texts = program->RowTexts();
    ASSERT_EQ(texts.size(), rows.size());
    EXPECT_EQ(texts[0], "CD");
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string at = "[" + IntToStr(static_cast<int>(i)) + "]";
        ASSERT_EQ(rows.count(texts[i]), 1u) << texts[i];
        EXPECT_EQ((std::vector<std::string>{program->Get("Tabulon.tvFileList.StateIndex" + at),
                                            program->Get("Tabulon.tvFileList.Shown" + at),
                                            program->Get("Tabulon.tvFileList.Expanded" + at)}),
                  rows.at(texts[i]))
            << texts[i];
    }
    EXPECT_EQ(program->Lines("Tabulon.lbxFileTitle.Lines"), TitleBlock());
    EXPECT_EQ(Shown(), Listing());
    EXPECT_GT(program->Number("Tabulon.ListBox1.HorizontalExtent"), 0);
    // No row selected: the first blank line is.
    EXPECT_EQ(program->Get("Tabulon.tvFileList.SelectedIndex"), "-1");
    EXPECT_EQ(program->Get("Tabulon.ListBox1.ItemIndex"), "3");
}

TEST_F(Editing, TheListsAndTheTreeStretchWithTheWindowMaximisedOrNot) {
    auto value = [&](const std::string& q) { return program->Number("Tabulon." + q); };
    HWND window = program->Window("Tabulon");
    for (const char* state : {"wsMaximized", "wsNormal", "shrunk"}) {
        SCOPED_TRACE(state);
        if (std::string(state) == "wsNormal") {
            PostMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
            ASSERT_TRUE(program->WaitFor("Tabulon.WindowState", state));
            program->Settle();
        }
        if (std::string(state) == "shrunk") {
            // Made smaller than its minimum size: it keeps the minimum.
            SetWindowPos(window, nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            program->Settle();
            RECT now{};
            GetWindowRect(window, &now);
            EXPECT_EQ(now.right - now.left, 722);
            EXPECT_EQ(now.bottom - now.top, 590);
        }
        RECT outer{};
        GetWindowRect(window, &outer);
        const int w = outer.right - outer.left;
        const int h = outer.bottom - outer.top;
        if (std::string(state) == "wsNormal") {
            // The design size, as far as the minimum outer size allows.
            EXPECT_EQ(value("ClientWidth"), 746);
            EXPECT_GE(value("ClientHeight"), 563);
            EXPECT_GE(h, 590);
        }
        EXPECT_EQ(value("ListBox1.Width"), w - value("ListBox1.Left") - 8);
        EXPECT_EQ(value("ListBox1.Height"), h - value("ListBox1.Top") - 23);
        EXPECT_EQ(value("lbxFileTitle.Width"), w - value("lbxFileTitle.Left") - 8);
        EXPECT_EQ(value("lbxFileTitle.Height"), 71);
        EXPECT_EQ(value("tvFileList.Height"), h - value("tvFileList.Top") - 23);
        EXPECT_EQ(value("tvFileList.Width"), 191);
        // Nothing else moves.
        EXPECT_EQ(value("Button1.Left"), 630);
        EXPECT_EQ(value("btnSave.Top"), 78);
        EXPECT_EQ(value("ListBox1.Left"), 200);
        EXPECT_EQ(value("ListBox1.Top"), 240);
        // The controls themselves, not only their recorded sizes.
        RECT list{};
        GetWindowRect(program->Window("Tabulon.ListBox1"), &list);
        EXPECT_EQ(list.right - list.left, value("ListBox1.Width"));
        EXPECT_EQ(list.bottom - list.top, value("ListBox1.Height"));
    }
}

TEST_F(Editing, StateImageClicksTickAncestorsAndNeverUntickAParentOfATickedRow) {
    program->PressSpinner("UpDown2", true);  // Expand 3: Deep shows
    ASSERT_EQ(program->Get("Tabulon.edtExpand.Text"), "3");
    program->ClickStateImage(program->Row("Deep"));
    // The click selects its row, and the listing its line.
    EXPECT_EQ(program->Number("Tabulon.tvFileList.SelectedIndex"), program->Row("Deep"));
    EXPECT_EQ(State("Deep"), "2");
    EXPECT_EQ(State("Tools"), "2");
    EXPECT_EQ(State("Utils"), "2");
    const std::vector<std::string> ticked = {"-Utils" + Blanks(19), "  -Tools" + Blanks(17), "    -Deep" + Blanks(16),
                                             "", ""};
    std::vector<std::string> fromUtils = LinesFrom("-Utils");
    ASSERT_GE(fromUtils.size(), ticked.size());
    EXPECT_EQ(std::vector<std::string>(fromUtils.begin(), fromUtils.begin() + 5), ticked);
    const int deepLine = static_cast<int>(Shown().size() - fromUtils.size()) + 2;
    EXPECT_EQ(program->Number("Tabulon.ListBox1.ItemIndex"), deepLine);

    // Utils has a ticked child: its click is refused.
    const std::vector<std::string> before = Shown();
    program->ClickStateImage(program->Row("Utils"));
    EXPECT_EQ(State("Utils"), "2");
    EXPECT_EQ(State("Deep"), "2");
    EXPECT_EQ(program->Number("Tabulon.tvFileList.SelectedIndex"), program->Row("Utils"));
    EXPECT_EQ(Shown(), before);

    // "Uncheck All" on Tools unticks it and Deep, not Utils; then Utils unticks.
    ASSERT_TRUE(program->ChooseRowMenuItem(program->Row("Tools"), 1)) << "no popup menu took the choice";
    EXPECT_EQ(State("Tools"), "1");
    EXPECT_EQ(State("Deep"), "1");
    EXPECT_EQ(State("Utils"), "2");
    fromUtils = LinesFrom("-Utils");
    ASSERT_GE(fromUtils.size(), 2u);
    EXPECT_EQ(fromUtils[1], "");
    program->ClickStateImage(program->Row("Utils"));
    EXPECT_EQ(State("Utils"), "1");
    EXPECT_EQ(Shown(), Listing());

    // "Check All" on a deep row ticks its ancestors too.
    ASSERT_TRUE(program->ChooseRowMenuItem(program->Row("Deep"), 0)) << "no popup menu took the choice";
    for (const char* row : {"Deep", "Tools", "Utils"}) EXPECT_EQ(State(row), "2") << row;
    fromUtils = LinesFrom("-Utils");
    ASSERT_GE(fromUtils.size(), ticked.size());
    EXPECT_EQ(std::vector<std::string>(fromUtils.begin(), fromUtils.begin() + 5), ticked);
}

TEST_F(Editing, CheckAllTicksEverythingAndUncheckAllOnTheRootEmptiesTheListing) {
    EXPECT_EQ(program->Get("Tabulon.PopupMenu1.Caption[0]"), "Check All");
    EXPECT_EQ(program->Get("Tabulon.PopupMenu1.Caption[1]"), "Uncheck All");
    ASSERT_TRUE(program->ChooseRowMenuItem(0, 0)) << "no popup menu took the choice";
    for (const std::string& row : program->RowTexts()) EXPECT_EQ(State(row), "2") << row;
    const std::vector<std::string> all = Shown();
    EXPECT_NE(std::find(all.begin(), all.end(), "-Bin" + Blanks(21)), all.end());

    ASSERT_TRUE(program->ChooseRowMenuItem(0, 1)) << "no popup menu took the choice";
    for (const std::string& row : program->RowTexts()) EXPECT_EQ(State(row), "1") << row;
    EXPECT_EQ(program->Number("Tabulon.ListBox1.Count"), 0);

    // Saved: the title block, the file-list line and the date line alone.
    program->Press("Tabulon.btnSave");
    std::vector<std::string> lines = TitleBlock();
    std::vector<std::string> date = TodaysDate();
    lines.push_back("-FILELIST.TXT" + Blanks(12) + "The file you are now reading.");
    lines.push_back(Blanks(25) + date[0] + "/" + date[1] + "/" + date[2]);
    const std::string target = cd.Path("FILELIST.TXT");
    const DWORD start = GetTickCount();
    while (!PathExists(target) && GetTickCount() - start < 10000) Sleep(20);
    program->Settle();
    EXPECT_EQ(ReadFileBytes(target), CRLF(lines));
}

TEST_F(Editing, CompactUnticksAgainWhatHasNothingToSay) {
    ASSERT_TRUE(program->ChooseRowMenuItem(0, 0)) << "no popup menu took the choice";
    ASSERT_EQ(State("Lan"), "2");
    // A new listing alone keeps every tick; only Compact takes them away.
    program->PressSpinner("UpDown4", true);
    EXPECT_EQ(State("Lan"), "2");
    EXPECT_NE(LinesFrom("  -Lan").size(), 0u);
    program->PressSpinner("UpDown4", false);
    program->Press("Tabulon.btnCompact");
    program->Settle();
    for (const char* row : {"Bin", "Sub", "Lan", "Utils", "Tools", "Deep"}) EXPECT_EQ(State(row), "1") << row;
    for (const char* row : {"CD", "Drivers", "Audio", "Win", "TECHSUPP.TXT"}) EXPECT_EQ(State(row), "2") << row;
    EXPECT_EQ(Shown(), Listing());
}

TEST_F(Editing, ARightClickSelectsItsRowAndOpensTheMenuThereButNotBelowTheRows) {
    const int audio = program->Row("Audio");
    const RECT text = program->RowTextRect(audio);
    POINT at{text.left + 3, text.top + 2};
    HWND menu = program->RightClickRow(audio, &at);
    ASSERT_NE(menu, nullptr) << "no popup menu";
    EXPECT_EQ(program->Number("Tabulon.tvFileList.SelectedIndex"), audio);
    // At the form's outer corner plus the tree's place plus the click point.
    RECT form{}, shown{};
    GetWindowRect(program->Window("Tabulon"), &form);
    GetWindowRect(menu, &shown);
    EXPECT_EQ(shown.left, form.left + program->Number("Tabulon.tvFileList.Left") + at.x);
    EXPECT_EQ(shown.top, form.top + program->Number("Tabulon.tvFileList.Top") + at.y);
    program->CloseMenu(menu);

    // A right click on a state image opens the menu and ticks nothing.
    const int lan = program->Row("Lan");
    const RECT lanText = program->RowTextRect(lan);
    POINT image{lanText.left - 7, (lanText.top + lanText.bottom) / 2};
    menu = program->RightClickRow(lan, &image);
    ASSERT_NE(menu, nullptr) << "no popup menu";
    program->CloseMenu(menu);
    EXPECT_EQ(program->Get("Tabulon.tvFileList.StateIndex[" + IntToStr(lan) + "]"), "1");
    EXPECT_EQ(Shown(), Listing());

    RECT tree{};
    GetClientRect(program->Window("Tabulon.tvFileList"), &tree);
    POINT below{20, tree.bottom - 10};
    EXPECT_EQ(program->RightClickRow(0, &below), nullptr);
    EXPECT_EQ(program->Number("Tabulon.tvFileList.SelectedIndex"), lan);
}

TEST_F(Editing, TheExpandSpinnerOpensTheRowsAboveItsLevel) {
    auto expanded = [&](const std::string& row) {
        return program->Get("Tabulon.tvFileList.Expanded[" + IntToStr(program->Row(row)) + "]");
    };
    // 1, 0, then a proposal of -1: everything closed, the box stays at 0.
    for (int i = 0; i < 3; ++i) program->PressSpinner("UpDown2", false);
    EXPECT_EQ(program->Get("Tabulon.edtExpand.Text"), "0");
    for (const char* row : {"CD", "Drivers", "Utils", "Audio"}) EXPECT_EQ(expanded(row), "False") << row;
    // 1, 2, 3: the rows of levels 0 to 2 open.
    for (int i = 0; i < 3; ++i) program->PressSpinner("UpDown2", true);
    EXPECT_EQ(program->Get("Tabulon.edtExpand.Text"), "3");
    for (const char* row : {"CD", "Drivers", "Utils", "Audio", "Tools"}) EXPECT_EQ(expanded(row), "True") << row;
    EXPECT_EQ(program->Get("Tabulon.tvFileList.Shown[" + IntToStr(program->Row("Deep")) + "]"), "True");
    EXPECT_EQ(Shown(), Listing());
}

struct SpinnerCase {
    const char* name;
    const char* upDown;
    const char* edit;
    std::vector<bool> presses;  // true: up
    const char* text;           // the edit's text after them
    int position;               // the spinner's after them
    int wider;                  // the listing's extent grows (1), shrinks (-1) or stays (0)
    std::vector<std::string> listing;
};

void PrintTo(const SpinnerCase& c, std::ostream* os) { *os << c.name; }

class Spinner : public Editing, public ::testing::WithParamInterface<SpinnerCase> {};

TEST_P(Spinner, SetsItsBoxAndRebuildsTheListingWithIt) {
    const SpinnerCase& c = GetParam();
    const int extent = program->Number("Tabulon.ListBox1.HorizontalExtent");
    for (bool up : c.presses) program->PressSpinner(c.upDown, up);
    EXPECT_EQ(program->Get(std::string("Tabulon.") + c.edit + ".Text"), c.text);
    EXPECT_EQ(program->Number(std::string("Tabulon.") + c.upDown + ".Position"), c.position);
    EXPECT_EQ(Shown(), c.listing);
    const int now = program->Number("Tabulon.ListBox1.HorizontalExtent");
    EXPECT_EQ((now > extent) - (now < extent), c.wider) << extent << " then " << now;
}

const std::vector<SpinnerCase> kSpinnerCases = {
    {"IndentUp", "UpDown3", "edtIndent", {true}, "30", 30, 1,
     {"-Drivers" + Blanks(22) + "All drivers", "  -Audio" + Blanks(22) + "Audio V1.2 for Windows XP",
      "    -Win" + Blanks(22) + "For Windows", "", "", "-TECHSUPP.TXT" + Blanks(17) + "Call us",
      Blanks(30) + "Mail us", "", ""}},
    // Five steps down reach 0; a sixth proposes -5 and changes nothing.
    {"IndentDownStopsAtZero", "UpDown3", "edtIndent", {false, false, false, false, false, false}, "0", 0, -1,
     {"-Drivers  All drivers", "  -Audio  Audio V1.2 for Windows XP", "    -Win  For Windows", "", "",
      "-TECHSUPP.TXT    Call us", "Mail us", "", ""}},
    {"GroupDepthUp", "UpDown4", "edtGpDepth", {true}, "3", 3, 0,
     {"-Drivers" + Blanks(17) + "All drivers", "  -Audio" + Blanks(17) + "Audio V1.2 for Windows XP",
      "    -Win" + Blanks(17) + "For Windows", "", "", "", "-TECHSUPP.TXT" + Blanks(12) + "Call us",
      Blanks(25) + "Mail us", "", ""}},
    {"GroupDepthDownStopsAtZero", "UpDown4", "edtGpDepth", {false, false, false}, "0", 0, 0,
     {"-Drivers" + Blanks(17) + "All drivers", "  -Audio" + Blanks(17) + "Audio V1.2 for Windows XP",
      "    -Win" + Blanks(17) + "For Windows", "-TECHSUPP.TXT" + Blanks(12) + "Call us", Blanks(25) + "Mail us",
      ""}},
    // Pressed up at its top, a spinner still proposes a step more, and the
    // box and the listing take it.
    {"IndentAboveItsMaximum", "UpDown3", "edtIndent", std::vector<bool>(16, true), "105", 100, 1,
     {"-Drivers" + Blanks(97) + "All drivers", "  -Audio" + Blanks(97) + "Audio V1.2 for Windows XP",
      "    -Win" + Blanks(97) + "For Windows", "", "", "-TECHSUPP.TXT" + Blanks(92) + "Call us",
      Blanks(105) + "Mail us", "", ""}},
    {"GroupDepthAboveItsMaximum", "UpDown4", "edtGpDepth", std::vector<bool>(9, true), "11", 10, 0,
     {"-Drivers" + Blanks(17) + "All drivers", "  -Audio" + Blanks(17) + "Audio V1.2 for Windows XP",
      "    -Win" + Blanks(17) + "For Windows", "", "", "", "-TECHSUPP.TXT" + Blanks(12) + "Call us",
      Blanks(25) + "Mail us", "", ""}},
};

INSTANTIATE_TEST_SUITE_P(Tabulon, Spinner, ::testing::ValuesIn(kSpinnerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Editing, TheListingAndTheTreeSelectEachOthersRows) {
    // A listing line selects its row, whose record fills the boxes.
    program->ClickListLine(1);
    EXPECT_EQ(program->Number("Tabulon.tvFileList.SelectedIndex"), program->Row("Audio"));
    EXPECT_EQ(program->Get("Tabulon.edtTitle.Text"), "Audio");
    EXPECT_EQ(program->Get("Tabulon.edtVersion.Text"), "1.2");
    EXPECT_EQ(program->Get("Tabulon.edtOS.Text"), "XP");
    EXPECT_EQ(program->Get("Tabulon.edtLanguage.Text"), "");
    EXPECT_EQ(program->Get("Tabulon.edtLanguage.Enabled"), "False");
    EXPECT_EQ(program->Get("Tabulon.ListBox1.ItemIndex"), "1");

    // The arrow keys move through the listing as the clicks do.
    HWND list = program->Window("Tabulon.ListBox1");
    PostMessageA(list, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(list, WM_KEYUP, VK_DOWN, 0);
    program->Settle();
    EXPECT_EQ(program->Get("Tabulon.ListBox1.ItemIndex"), "2");
    EXPECT_EQ(program->Number("Tabulon.tvFileList.SelectedIndex"), program->Row("Win"));
    EXPECT_EQ(program->Get("Tabulon.edtTitle.Text"), "");

    // A tree row selects its line.
    program->ClickRowText(program->Row("Drivers"));
    EXPECT_EQ(program->Number("Tabulon.tvFileList.SelectedIndex"), program->Row("Drivers"));
    EXPECT_EQ(program->Get("Tabulon.ListBox1.ItemIndex"), "0");
    EXPECT_EQ(program->Get("Tabulon.edtTitle.Text"), "");

    // A press on a row's text selects it and ticks nothing.
    program->ClickRowText(program->Row("Lan"));
    EXPECT_EQ(program->Number("Tabulon.tvFileList.SelectedIndex"), program->Row("Lan"));
    EXPECT_EQ(State("Lan"), "1");
    EXPECT_EQ(Shown(), Listing());
    EXPECT_EQ(program->Get("Tabulon.ListBox1.ItemIndex"), "-1");
    program->ClickRowText(program->Row("Drivers"));

    // A blank line, or the room below the lines, leaves the tree alone.
    program->ClickListLine(3);
    EXPECT_EQ(program->Number("Tabulon.tvFileList.SelectedIndex"), program->Row("Drivers"));
    program->ClickListLine(static_cast<int>(Listing().size()) + 2);
    EXPECT_EQ(program->Number("Tabulon.tvFileList.SelectedIndex"), program->Row("Drivers"));

    // A new listing keeps the selected row's line selected.
    program->ClickRowText(program->Row("Audio"));
    EXPECT_EQ(program->Get("Tabulon.ListBox1.ItemIndex"), "1");
    program->PressSpinner("UpDown3", true);
    EXPECT_EQ(program->Get("Tabulon.ListBox1.ItemIndex"), "1");
    program->PressSpinner("UpDown3", false);

    // A support line selects the entry's row, and the listing then its first line.
    const int entry = 5;
    ASSERT_EQ(Shown()[entry + 1], Blanks(25) + "Mail us");
    program->ClickListLine(entry + 1);
    EXPECT_EQ(program->Number("Tabulon.tvFileList.SelectedIndex"), program->Row("TECHSUPP.TXT"));
    EXPECT_EQ(program->Number("Tabulon.ListBox1.ItemIndex"), entry);
    // Its row selected already, the click stays on the support line...
    program->ClickListLine(entry + 1);
    EXPECT_EQ(program->Number("Tabulon.ListBox1.ItemIndex"), entry + 1);
    // ...and the Expand spinner does not rebuild the listing, which would move it.
    program->PressSpinner("UpDown2", false);
    EXPECT_EQ(program->Get("Tabulon.edtExpand.Text"), "1");
    EXPECT_EQ(program->Number("Tabulon.ListBox1.ItemIndex"), entry + 1);
    EXPECT_EQ(program->Get("Tabulon.tvFileList.Expanded[0]"), "True");
    EXPECT_EQ(program->Get("Tabulon.tvFileList.Expanded[" + IntToStr(program->Row("Drivers")) + "]"), "False");
    EXPECT_EQ(program->Get("Tabulon.tvFileList.Shown[" + IntToStr(program->Row("Audio")) + "]"), "False");
}

}  // namespace
