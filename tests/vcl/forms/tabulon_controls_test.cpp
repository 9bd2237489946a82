// The controls of the file-list generator's windows: buttons, edits with
// up-down buttons, list boxes and the tree view.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "sample_form.h"
#include "support/test_support.h"

namespace {

// The tree's state images count from one, as index 0 means no image. State 1 therefore shows the
// second picture, SAMPLE_RED, and state 2 the third, SAMPLE_GREEN. The tests below rely on several
// numbers given here: the up-down's range and step, the list's row height and the button's modal
// result.
const char* kEditor =
    "object Editor: TEditor\n"
    "  ClientWidth = 746\n"
    "  ClientHeight = 563\n"
    "  object ImageList1: TImageList\n"
    "    Width = 4\n"
    "    Height = 3\n"
    "    Images = (SAMPLE_RED, SAMPLE_RED, SAMPLE_GREEN)\n"
    "  end\n"
    "  object tvFileList: TTreeView\n"
    "    Top = 80\n"
    "    Width = 191\n"
    "    Height = 483\n"
    "    ReadOnly = True\n"
    "    HideSelection = False\n"
    "    Indent = 19\n"
    "    StateImages = ImageList1\n"
    "    OnChange = Changed\n"
    "    OnMouseDown = MouseDown\n"
    "  end\n"
    "  object GroupBox2: TGroupBox\n"
    "    Left = 200\n"
    "    Top = 112\n"
    "    Width = 416\n"
    "    Height = 44\n"
    "    Caption = ' Format Setting '\n"
    "    object edtIndent: TEdit\n"
    "      Left = 50\n"
    "      Top = 16\n"
    "      Width = 40\n"
    "      Text = '25'\n"
    "      ReadOnly = True\n"
    "    end\n"
    "    object UpDown3: TUpDown\n"
    "      Left = 90\n"
    "      Top = 16\n"
    "      Associate = edtIndent\n"
    "      Min = 0\n"
    "      Max = 100\n"
    "      Increment = 5\n"
    "      Position = 25\n"
    "      Wrap = False\n"
    "      OnChangingEx = ChangingEx\n"
    "    end\n"
    "  end\n"
    "  object edtMonth: TEdit\n"
    "    Left = 630\n"
    "    Top = 135\n"
    "    Width = 21\n"
    "    MaxLength = 2\n"
    "  end\n"
    "  object edtLanguage: TEdit\n"
    "    Left = 630\n"
    "    Top = 200\n"
    "    Enabled = False\n"
    "    Color = clBtnFace\n"
    "  end\n"
    "  object ListBox1: TListBox\n"
    "    Left = 200\n"
    "    Top = 240\n"
    "    Width = 542\n"
    "    Height = 152\n"
    "    ItemHeight = 16\n"
    "    Font.Name = 'Fixedsys'\n"
    "    Font.Height = -16\n"
    "    OnClick = Clicked\n"
    "    OnMouseDown = MouseDown\n"
    "  end\n"
    "  object btnGenerate: TButton\n"
    "    Left = 200\n"
    "    Top = 410\n"
    "    Width = 56\n"
    "    Caption = 'Generate'\n"
    "    Visible = False\n"
    "    OnClick = Clicked\n"
    "  end\n"
    "  object btnGen: TButton\n"
    "    Left = 300\n"
    "    Top = 410\n"
    "    Caption = 'Generate'\n"
    "    ModalResult = 6\n"
    "  end\n"
    "end\n";

// Every test gets its own form, which stays hidden unless the test shows it. The controls' windows
// exist all the same and take messages through their handles.
class Editor : public ::testing::Test {
protected:
    void SetUp() override { form = std::make_unique<TControlsForm>(nullptr, kEditor); }
    template <class C>
    C* Find(const char* name) {
        // A missing component and one of another type both come out as null and fail the test with
        // the name that was asked for.
        auto* c = dynamic_cast<C*>(form->FindComponent(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Hands over the log and leaves an empty one, so each check sees just the events since the
    // last call.
    std::vector<std::string> TakeLog() { return std::exchange(form->log, {}); }
    // A press and release of the up-down's upper (up) or lower half.
    void Press(TUpDown* spinner, bool up) {
        RECT r;
        GetClientRect(spinner->Handle(), &r);
        // A client rectangle starts at 0,0, so right and bottom are its width and height. The
        // point lies in the middle of one half: with a height of 24, y is 6 for the upper button
        // and 18 for the lower.
        LPARAM at = MAKELPARAM(r.right / 2, up ? r.bottom / 4 : r.bottom * 3 / 4);
        SendMessageA(spinner->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        // The release follows at once, before the control's repeat timer can add further steps.
        SendMessageA(spinner->Handle(), WM_LBUTTONUP, 0, at);
    }

    std::unique_ptr<TControlsForm> form;
};

// The rectangle of a row's text.
RECT TextRect(TTreeView* tree, TTreeNode* node) {
    // TVM_GETITEMRECT reads the row's handle from the first bytes of the rectangle it is about to
    // fill. Copying the handle in with memcpy avoids writing to the RECT through a pointer of
    // another type.
    RECT r{};
    HTREEITEM item = node->ItemId();
    std::memcpy(&r, &item, sizeof item);
    // TRUE asks for the text alone instead of the whole row. The row must not lie inside a closed
    // parent, since the message then fails and gives no rectangle.
    SendMessageA(tree->Handle(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r));
    return r;
}

}  // namespace

TEST_F(Editor, AButtonClickedByCodeFiresOnClickEvenWhenInvisible) {
    auto* generate = Find<TButton>("btnGenerate");
    EXPECT_FALSE(IsWindowVisible(generate->Handle()));
    // The button's window exists although Visible is False, and Click() does not depend on its
    // being shown.
    generate->Click();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"click btnGenerate"}));
    EXPECT_EQ(ProbeValue("Editor.btnGenerate.Caption"), "Generate");
}

TEST_F(Editor, AButtonsModalResultEndsTheModalLoop) {
    auto* gen = Find<TButton>("btnGen");
    // Posted, so that the click waits in the queue until ShowModal's loop takes it. Sent, it would
    // be handled before there is a modal loop to end. The 6 is the ModalResult in the layout.
    PostMessageA(gen->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(form->ShowModal(), 6);
}

TEST_F(Editor, EditsHoldTheirTextAndLimits) {
    auto* indent = Find<TEdit>("edtIndent");
    auto* month = Find<TEdit>("edtMonth");
    auto* language = Find<TEdit>("edtLanguage");
    EXPECT_EQ(indent->Text(), "25");
    // The style, the limit and the enabled state are read from the windows themselves, which shows
    // that the layout's ReadOnly, MaxLength and Enabled reached them.
    EXPECT_TRUE(GetWindowLongA(indent->Handle(), GWL_STYLE) & ES_READONLY);
    EXPECT_EQ(SendMessageA(month->Handle(), EM_GETLIMITTEXT, 0, 0), 2);
    EXPECT_FALSE(IsWindowEnabled(language->Handle()));
    // What the user typed is what the edit holds.
    SetWindowTextA(month->Handle(), "7");
    // The text was set behind the component's back, so Text() has to ask the window instead of
    // giving back a stored copy.
    EXPECT_EQ(month->Text(), "7");
    EXPECT_EQ(ProbeValue("Editor.edtMonth.Text"), "7");
    month->SetText("12");
    EXPECT_EQ(ProbeValue("Editor.edtMonth.Text"), "12");
    EXPECT_EQ(ProbeValue("Editor.edtMonth.MaxLength"), "2");
}

TEST_F(Editor, AnUpDownProposesEachStepFirstAndStopsAtItsEnds) {
    auto* spinner = Find<TUpDown>("UpDown3");
    auto* indent = Find<TEdit>("edtIndent");
    // Associate in the layout makes the edit the up-down's buddy, which is why the edit's text
    // follows the position.
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(spinner->Handle(), UDM_GETBUDDY, 0, 0)), indent->Handle());
    EXPECT_EQ(indent->Text(), "25");
    Press(spinner, true);
    // The log line holds the proposed value, 25 + 5 = 30, and the direction, 1 for up and 2 for
    // down.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"changing UpDown3 30 1"}));
    EXPECT_EQ(spinner->Position(), 30);
    EXPECT_EQ(indent->Text(), "30");

    // The handler now refuses: 30 - 5 = 25 is proposed and logged, but the position stays at 30.
    form->allowChange = false;
    Press(spinner, false);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"changing UpDown3 25 2"}));
    EXPECT_EQ(spinner->Position(), 30);
    form->allowChange = true;

    // Set by code: no event. At the top end a press up still proposes.
    spinner->SetPosition(100);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(indent->Text(), "100");
    Press(spinner, true);
    // The proposal is not cut to the range: 100 + 5 = 105 reaches the handler, which allows it,
    // and the position still stays at Max because Wrap is False.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"changing UpDown3 105 1"}));
    EXPECT_EQ(spinner->Position(), 100);
    spinner->SetPosition(0);
    Press(spinner, false);
    // Below Min the proposal is negative, -5, and the position stays at 0.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"changing UpDown3 -5 2"}));
    EXPECT_EQ(spinner->Position(), 0);
    EXPECT_EQ(ProbeValue("Editor.UpDown3.Position"), "0");
}

TEST_F(Editor, AListBoxShowsItsLinesAndReportsTheUsersChoice) {
    auto* list = Find<TListBox>("ListBox1");
    TStringList lines;
    // Every third line, from the first on, is empty, so the list must keep empty lines as rows of
    // their own.
    for (int i = 0; i < 30; ++i) lines.Add(i % 3 ? "-Line " + IntToStr(i) : "");
    list->Items().Assign(lines);
    EXPECT_EQ(list->Items().Count(), 30);
    EXPECT_EQ(list->Items().Strings(1), "-Line 1");
    EXPECT_EQ(SendMessageA(list->Handle(), LB_GETITEMHEIGHT, 0, 0), 16);
    EXPECT_EQ(ProbeValue("Editor.ListBox1.Line[2]"), "-Line 2");
    EXPECT_EQ(ProbeValue("Editor.ListBox1.Font.Name"), "Fixedsys");
    std::string all = ProbeValue("Editor.ListBox1.Lines");
    // Thirty lines are joined by 29 line breaks, with none after the last.
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 29);

    // Set by code: no event.
    list->SetItemIndex(4);
    EXPECT_EQ(list->ItemIndex(), 4);
    EXPECT_TRUE(TakeLog().empty());

    // The user's click on the third line (16 pixels a line).
    LPARAM at = MAKELPARAM(10, 2 * 16 + 5);
    // y is 2 * 16 + 5 = 37, inside the row with index 2, which covers 32 to 47. It replaces the 4
    // set by code above.
    SendMessageA(list->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(list->Handle(), WM_LBUTTONUP, 0, at);
    EXPECT_EQ(list->ItemIndex(), 2);
    std::vector<std::string> log = TakeLog();
    // Counting the lines checks that each event came exactly once without fixing their order.
    EXPECT_EQ(std::count(log.begin(), log.end(), "click ListBox1"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "down ListBox1 0 10,37"), 1);

    // y = 19 lies in the second row, index 1.
    EXPECT_EQ(list->ItemAtPos(POINT{10, 16 + 3}, true), 1);
    list->Items().Assign(TStringList());
    list->Items().Add("only");
    // The single row ends at y = 16, so 100 is below it. With true such a point gives -1, and with
    // false it gives the number of rows, here 1.
    EXPECT_EQ(list->ItemAtPos(POINT{10, 100}, true), -1);
    EXPECT_EQ(list->ItemAtPos(POINT{10, 100}, false), 1);
    EXPECT_EQ(list->TopIndex(), 0);
    // A longer line measures wider in the list's canvas.
    list->Canvas().Font().SetName("Fixedsys");
    EXPECT_GT(list->Canvas().TextWidth("-Line 10x"), list->Canvas().TextWidth("-Line x"));
    // Set by a message to the window, so the probe's answer has to come from the control.
    SendMessageA(list->Handle(), LB_SETHORIZONTALEXTENT, 900, 0);
    EXPECT_EQ(ProbeValue("Editor.ListBox1.HorizontalExtent"), "900");
}

// The common controls of version 6, as the programs' manifests ask for them,
// for the windows made while the object lives. Their list box has only a
// Unicode window procedure.
class CommonControls6 {
public:
    CommonControls6() {
        // CreateActCtx reads the manifest from a file, so it is written into a temporary folder
        // first. m_dir is the first member, so the folder exists before this runs and is removed
        // after the destructor has released the context.
        testing_support::WriteFileBytes(
            m_dir / "controls.manifest",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\"><dependency>"
            "<dependentAssembly><assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" "
            "version=\"6.0.0.0\" processorArchitecture=\"x86\" publicKeyToken=\"6595b64144ccf1df\" "
            "language=\"*\"/></dependentAssembly></dependency></assembly>\n");
        // Kept in a variable because lpSource points into this string until the call below has
        // returned.
        const std::string manifest = m_dir / "controls.manifest";
        ACTCTXA context{};
        context.cbSize = sizeof context;
        context.lpSource = manifest.c_str();
        m_context = CreateActCtxA(&context);
        // The activation holds for the calling thread, so the windows must be made on the same
        // thread. The cookie identifies this activation when it is undone.
        if (m_context != INVALID_HANDLE_VALUE) ActivateActCtx(m_context, &m_cookie);
    }
    ~CommonControls6() {
        // If no context was made, nothing was activated and there is nothing to undo.
        if (m_context == INVALID_HANDLE_VALUE) return;
        // The context is deactivated before its handle is released, and on the thread that
        // activated it.
        DeactivateActCtx(0, m_cookie);
        ReleaseActCtx(m_context);
    }
    bool Active() const { return m_context != INVALID_HANDLE_VALUE; }

private:
    testing_support::TempDir m_dir;
    HANDLE m_context = INVALID_HANDLE_VALUE;
    ULONG_PTR m_cookie = 0;
};

TEST(ListBox, GivesBackLinesOfAnyLengthWhole) {
    // Wine carries a line read through the ANSI messages from a Unicode
    // list box in a buffer of 512 characters on the stack; longer lines
    // overran it.
    CommonControls6 controls;
    // The constructor has no result to give, so the test asks here. Without the context, the list
    // box below would come from the default controls and the test would pass or fail for another
    // reason.
    ASSERT_TRUE(controls.Active());
    // Made while the context is active, since the choice of control version is taken when the
    // windows are created.
    TControlsForm form(nullptr, kEditor);
    auto* list = dynamic_cast<TListBox*>(form.FindComponent("ListBox1"));
    ASSERT_NE(list, nullptr);
    TStringList lines;
    // The lengths lie just below, at and well above 512, so both sides of that limit are covered.
    for (size_t length : {511, 512, 1100, 2047, 10000}) {
        // The positions 0, 7, 14 and so on hold the 8-bit letter, and the others a letter that
        // depends on the position. A lost or shifted character therefore shows up as a difference.
        std::string line;
        // 8-bit letters of the system code page among them, one byte each.
        for (size_t i = 0; i < length; ++i) line += i % 7 ? static_cast<char>('A' + i % 26) : '\xE4';
        lines.Add(line);
    }
    list->Items().Assign(lines);
    for (int i = 0; i < lines.Count(); ++i) {
        // Each line is read back through the component and through the probe. The length is
        // printed on failure because the lines themselves are too long to tell apart.
        EXPECT_EQ(list->Items().Strings(i), lines[i]) << lines[i].size();
        EXPECT_EQ(ProbeValue("Editor.ListBox1.Line[" + IntToStr(i) + "]"), lines[i]) << lines[i].size();
    }
}

TEST_F(Editor, TheTreeHoldsRowsWithLevelsDataAndStateImages) {
    auto* tree = Find<TTreeView>("tvFileList");
    DWORD style = static_cast<DWORD>(GetWindowLongA(tree->Handle(), GWL_STYLE));
    // ReadOnly = True leaves out the style for editing labels, and HideSelection = False sets the
    // one that keeps the selection visible without the focus.
    EXPECT_FALSE(style & TVS_EDITLABELS);
    EXPECT_TRUE(style & TVS_SHOWSELALWAYS);
    EXPECT_EQ(tree->Indent(), 19);
    int data[3] = {};
    // The rows carry addresses into this array, and the test compares the address that comes back,
    // not what it points to.
    TTreeNode* root = tree->Items().AddChildObject(nullptr, "X:", &data[0]);
    TTreeNode* drivers = tree->Items().AddChildObject(root, "Drivers", &data[1]);
    TTreeNode* audio = tree->Items().AddChildObject(drivers, "Audio", &data[2]);
    TTreeNode* utils = tree->Items().AddChild(root, "Utils");
    EXPECT_EQ(tree->Items().Count(), 4);
    EXPECT_EQ(tree->Items().GetFirstNode(), root);
    EXPECT_EQ(audio->Level(), 2);
    EXPECT_EQ(audio->Parent(), drivers);
    EXPECT_EQ(audio->Data(), &data[2]);
    EXPECT_EQ(root->Count(), 2);
    // Item() of a node counts its direct children, so Utils is 1 here. Item() of the whole tree
    // counts rows from top to bottom with each child after its parent: X: is 0, Drivers 1, Audio 2
    // and Utils 3. The probe's indexes count in the second way.
    EXPECT_EQ(root->Item(1), utils);
    EXPECT_EQ(root->GetFirstChild()->GetNextSibling(), utils);
    EXPECT_EQ(utils->GetNextSibling(), nullptr);
    EXPECT_EQ(tree->Items().Item(2), audio);
    EXPECT_EQ(tree->Items().Item(3), utils);

    for (TTreeNode* n : {root, drivers, audio, utils}) n->SetStateIndex(2);
    audio->SetStateIndex(1);
    EXPECT_EQ(audio->StateIndex(), 1);
    EXPECT_EQ(ProbeValue("Editor.tvFileList.StateIndex[2]"), "1");
    EXPECT_EQ(ProbeValue("Editor.tvFileList.Text[1]"), "Drivers");
    EXPECT_EQ(ProbeValue("Editor.tvFileList.Level[2]"), "2");

    // With false, only the root opens. Drivers is then shown but still closed, so Audio below it
    // is not shown.
    root->Expand(false);
    EXPECT_TRUE(root->Expanded());
    EXPECT_FALSE(drivers->Expanded());
    EXPECT_EQ(ProbeValue("Editor.tvFileList.Shown[1]"), "True");
    EXPECT_EQ(ProbeValue("Editor.tvFileList.Shown[2]"), "False");
    // With true, the rows below open too.
    root->Expand(true);
    EXPECT_TRUE(drivers->Expanded());
    // Closing the root alone leaves Drivers marked as expanded, although it is no longer shown.
    root->Collapse(false);
    EXPECT_FALSE(root->Expanded());
    EXPECT_TRUE(drivers->Expanded());
    EXPECT_EQ(ProbeValue("Editor.tvFileList.Shown[1]"), "False");
}

TEST_F(Editor, TheTreeReportsEverySelectionAndWhereAPointLies) {
    auto* tree = Find<TTreeView>("tvFileList");
    form->Show();
    TTreeNode* root = tree->Items().AddChild(nullptr, "X:");
    TTreeNode* child = tree->Items().AddChild(root, "Drivers");
    root->SetStateIndex(2);
    child->SetStateIndex(1);
    root->Expand(false);

    // Set by code, the selection still fires OnChange.
    child->SetSelected(true);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"change tvFileList node"}));
    EXPECT_EQ(tree->Selected(), child);
    EXPECT_EQ(ProbeValue("Editor.tvFileList.SelectedIndex"), "1");

    RECT text = TextRect(tree, child);
    // The points tested below are offsets from this rectangle, so an empty one would make them
    // meaningless.
    ASSERT_GT(text.right, text.left);
    EXPECT_EQ(ProbeValue("Editor.tvFileList.TextRect[1]"),
              IntToStr(static_cast<int>(text.left)) + "," + IntToStr(static_cast<int>(text.top)) + "," +
                  IntToStr(static_cast<int>(text.right)) + "," + IntToStr(static_cast<int>(text.bottom)));
    // Halfway down the row, so that two pixels to the left or right of the text's edge decide what
    // is hit.
    int y = (text.top + text.bottom) / 2;
    // The state image lies just left of the text.
    EXPECT_TRUE(tree->GetHitTestInfoAt(text.left - 2, y) & htOnStateIcon);
    EXPECT_FALSE(tree->GetHitTestInfoAt(text.left + 2, y) & htOnStateIcon);
    EXPECT_TRUE(tree->GetHitTestInfoAt(text.left + 2, y) & htOnLabel);
    EXPECT_EQ(tree->GetNodeAt(text.left + 2, y), child);
    EXPECT_EQ(tree->GetNodeAt(text.left + 2, text.bottom + 200), nullptr);

    // The user's press on the root's text selects it before OnMouseDown.
    RECT rootText = TextRect(tree, root);
    LPARAM at = MAKELPARAM(rootText.left + 2, (rootText.top + rootText.bottom) / 2);
    // The tree view handles a press by waiting in a loop of its own for the release or a drag. The
    // release is therefore queued first, or the press sent next would not return.
    PostMessageA(tree->Handle(), WM_LBUTTONUP, 0, at);
    SendMessageA(tree->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    // Handles the messages that are still queued before the selection and the log are checked.
    Application->ProcessMessages();
    EXPECT_EQ(tree->Selected(), root);
    std::vector<std::string> log = TakeLog();
    // Guards the two index accesses below.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "change tvFileList node");
    // Only the first 18 characters, up to the space after the button number, are compared, since
    // the coordinates depend on the size of the text.
    EXPECT_EQ(log[1].compare(0, 18, "down tvFileList 0 "), 0);

    // A row inside a closed parent has no rectangle to point at.
    root->Collapse(false);
    EXPECT_EQ(ProbeValue("Editor.tvFileList.TextRect[1]"), "0,0,0,0");

    // Clearing fires nothing and leaves no selection.
    tree->Items().Clear();
    // The root was selected when the rows were cleared, so a change event could have come, but
    // none may.
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(tree->Selected(), nullptr);
    EXPECT_EQ(tree->Items().Count(), 0);
    // -1 stands for no selection, since 0 is the first row.
    EXPECT_EQ(ProbeValue("Editor.tvFileList.SelectedIndex"), "-1");
}
