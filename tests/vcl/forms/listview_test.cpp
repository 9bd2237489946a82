// The list view as the installer's item list uses it.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

#include "sample_form.h"

namespace {

// The numbers here are the ones the tests expect back. ColumnWidths creates six columns, numbered
// 0 to 5, and the names after the On... properties are handlers of TControlsForm, which writes the
// events to its log.
const char* kList =
    "object ListForm: TListForm\n"
    "  ClientWidth = 640\n"
    "  ClientHeight = 300\n"
    "  object ImageList1: TImageList\n"
    "    Width = 4\n"
    "    Height = 3\n"
    "    Images = (SAMPLE_RED, SAMPLE_RED)\n"
    "  end\n"
    "  object plListView: TPanel\n"
    "    Left = 43\n"
    "    Top = 55\n"
    "    Width = 564\n"
    "    Height = 211\n"
    "    BevelOuter = bvNone\n"
    "    object ListView1: TListView\n"
    "      Top = 21\n"
    "      Width = 564\n"
    "      Height = 190\n"
    "      ViewStyle = vsReport\n"
    "      BorderStyle = bsNone\n"
    "      Color = $00EBEBEB\n"
    "      ShowColumnHeaders = False\n"
    "      ColumnClick = False\n"
    "      Checkboxes = True\n"
    "      RowSelect = True\n"
    "      ReadOnly = True\n"
    "      HideSelection = False\n"
    "      HoverTime = 10\n"
    "      SmallImages = ImageList1\n"
    "      ColumnWidths = (30, 200, 80, 90, 90, 50)\n"
    "      Font.Name = 'Microsoft Sans Serif'\n"
    "      OnClick = Clicked\n"
    "      OnDblClick = DoubleClicked\n"
    "      OnKeyPress = KeyPressed\n"
    "      OnMouseDown = MouseDown\n"
    "      OnCustomDrawItem = CustomDrawItem\n"
    "    end\n"
    "  end\n"
    "end\n";

class List : public ::testing::Test {
protected:
    // Each test gets a new form with three rows. Column 0 keeps an empty caption and the text goes
    // into the sub-items, whose index is one less than the column: SubItems 0 of row 1 is
    // Cell[1,1], "Item 1".
    void SetUp() override {
        form = std::make_unique<TControlsForm>(nullptr, kList);
        list = dynamic_cast<TListView*>(form->FindComponent("ListView1"));
        // A fatal failure in SetUp makes googletest skip the test's body, so no test goes on with
        // a null list.
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < 3; ++i) {
            TListItem* item = list->Items().Add();
            // One empty text for each of columns 1 to 5, so that later calls can replace a cell by
            // its index.
            for (int c = 1; c <= 5; ++c) item->SubItems().Add("");
            item->SubItems().SetStrings(0, "Item " + IntToStr(i));
        }
    }
    // Reads a property as text through the probe, by the path of form, component and property. An
    // index out of range comes back as EProbeError.
    std::string Ask(const std::string& property) { return ProbeValue("ListForm.ListView1." + property); }
    RECT RowRect(int row) {
        // LVM_GETITEMRECT takes the wanted part of the row from the left field and then overwrites
        // the structure with the rectangle, in client coordinates. Each request therefore needs a
        // freshly filled RECT.
        RECT r{LVIR_BOUNDS, 0, 0, 0};
        SendMessageA(list->Handle(), LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
        return r;
    }

    std::unique_ptr<TControlsForm> form;
    // Belongs to the form and is valid only as long as the form is.
    TListView* list = nullptr;
};

}  // namespace

TEST_F(List, TheLayoutsSettingsBecomeTheControlsStyles) {
    DWORD style = static_cast<DWORD>(GetWindowLongA(list->Handle(), GWL_STYLE));
    // The view type is a number in the low bits, not a flag: LVS_REPORT is 1 and LVS_LIST is 3, so
    // a plain bit test would accept a list view as well.
    EXPECT_EQ(style & LVS_TYPEMASK, static_cast<DWORD>(LVS_REPORT));
    EXPECT_TRUE(style & LVS_NOCOLUMNHEADER);
    EXPECT_TRUE(style & LVS_NOSORTHEADER);
    EXPECT_TRUE(style & LVS_SHOWSELALWAYS);
    EXPECT_TRUE(style & LVS_SINGLESEL);
    EXPECT_FALSE(style & LVS_EDITLABELS);
    EXPECT_FALSE(GetWindowLongA(list->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    // The list view keeps these styles apart from the window's extended style, so they are read
    // with its own message and not with GetWindowLongA.
    DWORD ex = static_cast<DWORD>(SendMessageA(list->Handle(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    EXPECT_TRUE(ex & LVS_EX_CHECKBOXES);
    EXPECT_TRUE(ex & LVS_EX_FULLROWSELECT);
    EXPECT_EQ(SendMessageA(list->Handle(), LVM_GETHOVERTIME, 0, 0), 10);
    auto* images = dynamic_cast<TImageList*>(form->FindComponent("ImageList1"));
    EXPECT_EQ(images->Count(), 2);
    // The control must use the image list's own handle, not a copy, so both sides show the same
    // images.
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessageA(list->Handle(), LVM_GETIMAGELIST, LVSIL_SMALL, 0)),
              images->Handle());
    EXPECT_EQ(SendMessageA(list->Handle(), LVM_GETBKCOLOR, 0, 0), 0x00EBEBEB);
    ASSERT_EQ(list->ColumnCount(), 6);
    EXPECT_EQ(list->Column(1).Width(), 200);
    // Replaces the 50 from the layout, which shows that a width can still be changed once the
    // control exists.
    list->Column(5).SetWidth(73);
    EXPECT_EQ(Ask("ColumnWidth[5]"), "73");
    EXPECT_EQ(ProbeValue("ListForm.ImageList1.Source[1]"), "SAMPLE_RED");
}

TEST_F(List, RowsHoldTheirCellsTicksImagesAndStates) {
    TListItem* row = list->Items().Item(1);
    // Sub-item 1 is column 2, so the text is read back below as Cell[1,2].
    row->SubItems().SetStrings(1, "Not installed");
    row->SetChecked(true);
    row->SetImageIndex(1);
    row->SetCut(true);
    EXPECT_EQ(Ask("Count"), "3");
    EXPECT_EQ(Ask("Cell[1,0]"), "");
    EXPECT_EQ(Ask("Cell[1,1]"), "Item 1");
    EXPECT_EQ(Ask("Cell[1,2]"), "Not installed");
    EXPECT_EQ(Ask("Checked[1]"), "True");
    EXPECT_EQ(Ask("Checked[0]"), "False");
    EXPECT_EQ(Ask("ImageIndex[1]"), "1");
    EXPECT_EQ(Ask("Cut[1]"), "True");
    EXPECT_EQ(Ask("Cut[2]"), "False");
    // Rows run from 0 to 2 and columns from 0 to 5, so row 3 and column 6 are the first ones
    // outside. The sub-items end one earlier, at 4, because column 0 is not among them.
    EXPECT_THROW(Ask("Cell[3,1]"), EProbeError);
    EXPECT_THROW(Ask("Cell[1,6]"), EProbeError);
    EXPECT_THROW(row->SubItems().Strings(5), Exception);
    RECT first{LVIR_BOUNDS, 0, 0, 0}, second{LVIR_BOUNDS, 0, 0, 0};
    SendMessageA(list->Handle(), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    SendMessageA(list->Handle(), LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    EXPECT_EQ(Ask("ItemRect[1]"), std::to_string(second.left) + "," + std::to_string(second.top) + "," +
                                      std::to_string(second.right) + "," + std::to_string(second.bottom));
    EXPECT_GT(second.top, first.top);
    EXPECT_THROW(Ask("ItemRect[3]"), EProbeError);

    EXPECT_EQ(list->Selected(), nullptr);
    list->Items().Item(2)->SetSelected(true);
    list->Items().Item(2)->SetFocused(true);
    EXPECT_EQ(list->Selected(), list->Items().Item(2));
    EXPECT_EQ(Ask("SelectedIndex"), "2");
    EXPECT_EQ(Ask("FocusedIndex"), "2");
    // Null clears the selection, and the probe then reports -1 for no row.
    list->SetSelected(nullptr);
    EXPECT_EQ(Ask("SelectedIndex"), "-1");

    // None of these changes made by code fired an event.
    EXPECT_TRUE(form->log.empty());
    list->Items().Clear();
    EXPECT_EQ(Ask("Count"), "0");
}

TEST_F(List, TheUsersClickOnARowSelectsItAndFiresOnClick) {
    form->Show();
    RECT r = RowRect(1);
    // 250 pixels in lies beyond the first two columns (30 + 200 = 230), so the click lands in the
    // third. It must still select the row, which RowSelect makes possible.
    LPARAM at = MAKELPARAM(r.left + 250, (r.top + r.bottom) / 2);
    EXPECT_EQ(list->GetItemAt(r.left + 250, (r.top + r.bottom) / 2), list->Items().Item(1));
    EXPECT_EQ(list->GetItemAt(5, r.bottom + 100), nullptr);
    // The control follows the press until the release, which it finds queued.
    PostMessageA(list->Handle(), WM_LBUTTONUP, 0, at);
    SendMessageA(list->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    Application->ProcessMessages();
    EXPECT_EQ(list->Selected(), list->Items().Item(1));
    ASSERT_FALSE(form->log.empty());
    // A count and not a mere search, since the press and release together must fire OnClick once
    // and not twice.
    EXPECT_EQ(std::count(form->log.begin(), form->log.end(), "click ListView1"), 1);
    EXPECT_NE(std::find(form->log.begin(), form->log.end(),
                        "down ListView1 0 " + IntToStr(static_cast<int>(r.left + 250)) + "," +
                            IntToStr(static_cast<int>((r.top + r.bottom) / 2))),
              form->log.end());
}

TEST_F(List, TypedCharactersReachOnKeyPress) {
    SendMessageA(list->Handle(), WM_CHAR, ' ', 0);
    SendMessageA(list->Handle(), WM_CHAR, 'a', 0);
    // The first entry ends in two spaces: the separator and the typed space itself.
    EXPECT_EQ(form->log, (std::vector<std::string>{"key ListView1  ", "key ListView1 a"}));
}

TEST_F(List, CustomDrawGivesEachRowItsColours) {
    // Row 1 sets both colours, while the other rows set the text colour and leave the brush alone.
    // That is why row 0 reports the list's own $00EBEBEB as its background.
    form->drawItem = [](TListView* sender, TListItem* item, bool&) {
        if (item->Index() == 1) {
            sender->Canvas().Font().SetColor(clWhite);
            sender->Canvas().Brush().SetColor(clBlue);
        } else {
            sender->Canvas().Font().SetColor(static_cast<TColor>(RGB(128, 128, 128)));
        }
    };
    form->Show();
    // Paints at once instead of waiting for the message loop, so the handler has run and the rows'
    // colours are known before they are asked for.
    UpdateWindow(list->Handle());
    EXPECT_NE(std::find(form->log.begin(), form->log.end(), "draw 1"), form->log.end());
    EXPECT_EQ(Ask("TextColor[1]"), "clWhite");
    EXPECT_EQ(Ask("BackColor[1]"), "clBlue");
    EXPECT_EQ(Ask("TextColor[0]"), "clGray");
    EXPECT_EQ(Ask("BackColor[0]"), "$00EBEBEB");
}

TEST_F(List, TheCursorIsTheListsOwn) {
    form->Show();
    list->SetCursor(crHandPoint);
    // Sent by hand, so the test does not depend on where the mouse is. The low word says the
    // pointer is in the client area; the TRUE answer means the cursor has been set and Windows
    // should look no further.
    EXPECT_EQ(SendMessageA(list->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(list->Handle()),
                           MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              TRUE);
    // LoadCursor returns the same shared handle for a system cursor each time, so the two can be
    // compared directly.
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_HAND));
    EXPECT_EQ(Ask("Cursor"), "crHandPoint");
    list->SetCursor(crDefault);
    EXPECT_EQ(Ask("Cursor"), "crDefault");
}

TEST_F(List, MakeVisibleScrollsARowIntoView) {
    form->Show();
    // Adds rows 3 to 59 to the three from SetUp, 60 in all, far more than fit in a height of 190.
    for (int i = 3; i < 60; ++i) list->Items().Add()->SetCaption(IntToStr(i));
    EXPECT_EQ(SendMessageA(list->Handle(), LVM_GETTOPINDEX, 0, 0), 0);
    list->Items().Item(59)->MakeVisible(false);
    int top = static_cast<int>(SendMessageA(list->Handle(), LVM_GETTOPINDEX, 0, 0));
    int perPage = static_cast<int>(SendMessageA(list->Handle(), LVM_GETCOUNTPERPAGE, 0, 0));
    EXPECT_GT(top, 0);
    // Row 59 is in view when the top row and the rows per page together reach 60: with 10 rows to
    // a page, the top row must be 50 or later.
    EXPECT_GE(top + perPage, 60);
    list->Repaint();
    // No update rectangle may be left, so Repaint has to finish the painting itself and not just
    // mark the list for later.
    EXPECT_FALSE(GetUpdateRect(list->Handle(), nullptr, FALSE));
}
