// Panels and splitters: alignment, dragging a column border, hints.
#include <gtest/gtest.h>

#include <memory>

#include "sample_form.h"

namespace {

// A header row as the installer's list has: columns aligned to the left in
// the order of their left edges (declared in another order), splitters
// between them, and the last column filling the rest.
const char* kHeader =
    "object HeaderForm: THeaderForm\n"
    "  ClientWidth = 600\n"
    "  ClientHeight = 100\n"
    "  object plHeader: TPanel\n"
    "    Left = 10\n"
    "    Top = 10\n"
    "    Width = 560\n"
    "    Height = 16\n"
    "    BevelOuter = bvNone\n"
    "    Color = $00EBEBEB\n"
    "    Constraints.MaxWidth = 550\n"
    "    object sptColumn1: TSplitter\n"
    "      Left = 82\n"
    "      Width = 2\n"
    "      Beveled = True\n"
    "      MinSize = 10\n"
    "      ResizeStyle = rsUpdate\n"
    "      Tag = 1\n"
    "      OnCanResize = sptCanResize\n"
    "    end\n"
    "    object sptColumn0: TSplitter\n"
    "      Left = 30\n"
    "      Width = 2\n"
    "      MinSize = 20\n"
    "      OnCanResize = sptCanResize\n"
    "    end\n"
    "    object plColumn1: TPanel\n"
    "      Left = 32\n"
    "      Width = 50\n"
    "      Align = alLeft\n"
    "      Caption = 'Driver'\n"
    "      Alignment = taLeftJustify\n"
    "      Constraints.MinWidth = 10\n"
    "      Hint = 'Driver'\n"
    "      ShowHint = True\n"
    "    end\n"
    "    object plColumn5: TPanel\n"
    "      Align = alClient\n"
    "      Caption = 'Reboot'\n"
    "    end\n"
    "    object plColumn0: TPanel\n"
    "      Left = 0\n"
    "      Width = 30\n"
    "      Align = alLeft\n"
    "      Constraints.MinWidth = 30\n"
    "      Constraints.MaxWidth = 30\n"
    "    end\n"
    "  end\n"
    "end\n";

// Each test gets a new form built from kHeader, so a width changed by one test's drag does not
// reach the next. The control pointers are looked up by name in SetUp and are of use only while
// form lives.
class Header : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TControlsForm>(nullptr, kHeader);
        form->Show();
        header = dynamic_cast<TPanel*>(form->FindComponent("plHeader"));
        column1 = dynamic_cast<TPanel*>(form->FindComponent("plColumn1"));
        column5 = dynamic_cast<TPanel*>(form->FindComponent("plColumn5"));
        splitter1 = dynamic_cast<TSplitter*>(form->FindComponent("sptColumn1"));
        // FindComponent's result goes through dynamic_cast, so a control of another type ends up
        // null just as a missing one does. A fatal failure in SetUp makes the framework skip the
        // test body, which would otherwise use the null pointer.
        ASSERT_TRUE(header && column1 && column5 && splitter1);
    }
    // A drag of the splitter of column 1 by dx pixels.
    void Drag(int dx) {
        // The splitter is 2 pixels wide, so Left() + 1 lies on it: 83 while it stands at 82. The
        // position is read anew for each drag because the drag before may have moved the splitter.
        // The messages go to the header's window, in the header's client coordinates.
        int x = splitter1->Left() + 1;
        SendMessageA(header->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 5));
        SendMessageA(header->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + dx, 5));
        // The release carries no MK_LBUTTON, since the button is up by then, and repeats the last
        // position so that it adds no further movement.
        SendMessageA(header->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x + dx, 5));
    }

    std::unique_ptr<TControlsForm> form;
    TPanel* header = nullptr;
    TPanel* column1 = nullptr;
    TPanel* column5 = nullptr;
    TSplitter* splitter1 = nullptr;
};

}  // namespace

TEST_F(Header, AlignsTheColumnsByTheirLeftEdgesAndFillsTheRest) {
    // The layout asks for a width of 560, and Constraints.MaxWidth cuts it to 550. The sums below
    // start from 550.
    EXPECT_EQ(header->Width(), 550);
    std::vector<std::pair<std::string, int>> lefts;
    // The names stand in the expected order from left to right, while the layout declares
    // sptColumn1 first. Each left edge is the sum of the widths before it: 0, 30, 30 + 2 = 32, 32
    // + 50 = 82, 82 + 2 = 84.
    for (const char* name : {"plColumn0", "sptColumn0", "plColumn1", "sptColumn1", "plColumn5"}) {
        auto* c = dynamic_cast<TControl*>(form->FindComponent(name));
        lefts.push_back({name, c->Left()});
        EXPECT_EQ(c->Height(), 16) << name;
    }
    EXPECT_EQ(lefts, (std::vector<std::pair<std::string, int>>{
                         {"plColumn0", 0}, {"sptColumn0", 30}, {"plColumn1", 32}, {"sptColumn1", 82}, {"plColumn5", 84}}));
    EXPECT_EQ(column5->Width(), 550 - 84);
    // The layout gives the splitters neither Align nor Cursor, so these two values are the
    // defaults of a splitter.
    EXPECT_EQ(splitter1->Align(), alLeft);
    EXPECT_EQ(splitter1->Cursor(), crHSplit);
}

TEST_F(Header, DraggingASplitterResizesTheColumnOnItsLeftAfterAskingFirst) {
    // Column 1 is 50 wide and starts at 32. Ten pixels more make it 60, which puts the splitter at
    // 92, the last column at 94 and leaves that column 456 pixels.
    Drag(10);
    EXPECT_EQ(form->log, (std::vector<std::string>{"canresize sptColumn1 tag 1 60"}));
    EXPECT_EQ(column1->Width(), 60);
    EXPECT_EQ(splitter1->Left(), 92);
    EXPECT_EQ(column5->Left(), 94);
    EXPECT_EQ(column5->Width(), 550 - 94);

    // The handler may change the size, or refuse it.
    form->log.clear();
    // The handler logs the proposal, 60 - 5 = 55, before it puts 45 in its place. The log
    // therefore shows 55 while the column ends at 45.
    form->resizeTo = 45;
    Drag(-5);
    EXPECT_EQ(form->log, (std::vector<std::string>{"canresize sptColumn1 tag 1 55"}));
    EXPECT_EQ(column1->Width(), 45);
    // A negative resizeTo leaves the proposed size alone, so here the refusal by itself keeps the
    // column at 45.
    form->resizeTo = -1;
    form->acceptResize = false;
    Drag(20);
    EXPECT_EQ(column1->Width(), 45);
}

TEST_F(Header, ASplitterKeepsBetweenItsMinimumAndTheRoomLeft) {
    // The tick column's splitter cannot change its fixed-width column.
    auto* splitter0 = dynamic_cast<TSplitter*>(form->FindComponent("sptColumn0"));
    // The splitter of column 0 covers the pixels 30 and 31. Drag() serves only splitter1, so the
    // three messages are written out here.
    SendMessageA(header->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(31, 5));
    SendMessageA(header->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(41, 5));
    SendMessageA(header->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(41, 5));
    // The handler is asked about 30 + 10 = 40 and accepts, yet the column's MinWidth and MaxWidth
    // of 30 hold its width, and the splitter stays where it was.
    EXPECT_EQ(form->log, (std::vector<std::string>{"canresize sptColumn0 tag 0 40"}));
    EXPECT_EQ(splitter0->Left(), 30);
    form->log.clear();
    // 50 - 100 would be negative. The size is raised to the splitter's MinSize of 10 before the
    // handler sees it.
    Drag(-100);
    EXPECT_EQ(form->log, (std::vector<std::string>{"canresize sptColumn1 tag 1 10"}));
    EXPECT_EQ(column1->Width(), 10);
    form->log.clear();
    Drag(1000);
    // 550 minus the other left-aligned controls (30 + 2 + 2) minus MinSize
    // for the column that fills the rest.
    EXPECT_EQ(form->log, (std::vector<std::string>{"canresize sptColumn1 tag 1 506"}));
    // The columns and splitters on the left now take 30 + 2 + 506 + 2 = 540 of the 550 pixels.
    EXPECT_EQ(column5->Width(), 10);
}

TEST_F(Header, APanelShowsItsHintAsATooltipAndTellsItsCaption) {
    EXPECT_EQ(form->Hints().ToolText(column1), "Driver");
    // A tooltip needs both a hint text and ShowHint. Column 5 starts with neither, and turning
    // ShowHint off again empties the tooltip although the hint was set.
    EXPECT_EQ(form->Hints().ToolText(column5), "");
    column5->SetHint("Reboot");
    column5->SetShowHint(true);
    EXPECT_EQ(form->Hints().ToolText(column5), "Reboot");
    column5->SetShowHint(false);
    EXPECT_EQ(form->Hints().ToolText(column5), "");
    EXPECT_EQ(ProbeValue("HeaderForm.plColumn1.Caption"), "Driver");
    EXPECT_EQ(ProbeValue("HeaderForm.plColumn1.Alignment"), "taLeftJustify");
    EXPECT_EQ(ProbeValue("HeaderForm.plHeader.Color"), "$00EBEBEB");
    EXPECT_EQ(ProbeValue("HeaderForm.plHeader.BevelOuter"), "bvNone");
}

TEST(Panel, ADisabledPanelDisablesTheWindowsInIt) {
    TControlsForm form(nullptr,
                       "object F: TF\n"
                       "  object plList: TPanel\n"
                       "    object plInner: TPanel end\n"
                       "  end\n"
                       "end\n");
    auto* outer = dynamic_cast<TPanel*>(form.FindComponent("plList"));
    auto* inner = dynamic_cast<TPanel*>(form.FindComponent("plInner"));
    outer->SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(outer->Handle()));
    // The inner panel's window is a child of the outer one, and Windows gives no mouse or keyboard
    // input to the children of a disabled window. The inner panel's own Enabled can therefore stay
    // true.
    EXPECT_EQ(GetParent(inner->Handle()), outer->Handle());
    EXPECT_TRUE(inner->Enabled());
}
