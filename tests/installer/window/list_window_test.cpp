// The main window after a normal start: what the list, the header, the
// buttons and the message line hold, and how clicks, the space key, hover,
// the header splitters and the colour-depth rules change them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dorvane_fixture.h"
#include "gdi.h"
#include "sysutils.h"
#include "test_device.h"

#include <cstdio>

using namespace testing_support;
using Cells = std::vector<std::string>;

namespace {

// Shares a catalogue of five items between the tests, with one item for each state a row can start
// in. Rows count from 0 and items from 1, so item n is row n - 1.
class ListWindow : public DorvaneTest {
protected:
    // Item 1 not installed, 2 outdated, 3 current, 4 greyed (software type 5)
    // and a prerequisite of item 5, which therefore cannot be ticked.
    void Catalogue() {
        cat.Set("Support Dorvane", "2");
        Item(1, "2.0", {{"InstallReboot", "1"}});
        Item(2, "2.0");
        Installed(2, "1.9");
        Item(3, "2.0");
        Installed(3, "2.0");
        // The title replaces the default "Item 4" in the list, and it is also the name that the
        // message of item 5 gives for its missing prerequisite.
        Item(4, "3.0", {{"SoftwareType", "5"}, {"Dependency", "0x1F"}, {"Title", "Grey"}});
        Item(5, "1.0", {{"Dependency", "0x10"}, {"Description", "Needs grey"}});
    }
    // The file may carry a subfolder, as in "16\go_n.bmp" for the 16-colour pictures.
    static std::string Skin(const std::string& file) { return DeliverablesDir() + "English\\" + file; }
    // A point in the middle of list row `row`, in the list's coordinates.
    static LPARAM RowPoint(Dorvane& dorvane, int row) {
        // The probe answers with "left,top,right,bottom". A row of "0,17,400,34" gives y = (17 +
        // 34) / 2 = 25, while x stays at 100. The rectangle is asked for at each call, so the
        // point follows the list as it is now.
        const std::string rect = dorvane.Get("FormZK.ListView1.ItemRect[" + std::to_string(row) + "]");
        int left, top, right, bottom;
        sscanf(rect.c_str(), "%d,%d,%d,%d", &left, &top, &right, &bottom);
        return MAKELPARAM(100, (top + bottom) / 2);
    }
};

}  // namespace

// Checks the untouched window in one go: cells, ticks, colours, captions, pictures, the stored
// Finish value and the window's shape, and last that the close picture ends the program with exit
// code 0.
TEST_F(ListWindow, ShowsTheCatalogueWithStatusesTicksAndTheIdleButtons) {
    Catalogue();
    auto dorvane = Start("00");
    // The texts below are read once without waiting, so the window has to be up first.
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.Count"), "5");
    // The cells are title, status, version offered, version installed and whether a reboot
    // follows. Only item 1 has InstallReboot set, hence the single "Yes".
    EXPECT_EQ(dorvane->Row(0), (Cells{"Item 1", "Not installed", "2.0", "None", "Yes"}));
    EXPECT_EQ(dorvane->Row(1), (Cells{"Item 2", "Outdated", "2.0", "1.9", "No"}));
    EXPECT_EQ(dorvane->Row(2), (Cells{"Item 3", "Updated", "2.0", "2.0", "No"}));
    EXPECT_EQ(dorvane->Row(3), (Cells{"Grey", "Not installed", "3.0", "None", "No"}));
    EXPECT_EQ(dorvane->Row(4), (Cells{"Item 5", "Not installed", "1.0", "None", "No"}));
    // Ticked from the start are the rows that need installing and can be: item 1 is missing and
    // item 2 has 1.9 where 2.0 is offered. Item 3 is current, item 4 is greyed and item 5 waits
    // for item 4.
    const Cells ticks{"True", "True", "False", "False", "False"};
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        const std::string r = "[" + std::to_string(row) + "]";
        EXPECT_EQ(dorvane->Get("FormZK.ListView1.Checked" + r), ticks[row]);
        // The row's image mirrors its tick: 1 when ticked, 0 when not.
        EXPECT_EQ(dorvane->Get("FormZK.ListView1.ImageIndex" + r), ticks[row] == "True" ? "1" : "0");
        // The colours and the ghosted tick come with the row's first drawing.
        EXPECT_TRUE(dorvane->WaitFor("FormZK.ListView1.TextColor" + r, row == 3 ? "clGray" : "clBlack"));
        EXPECT_EQ(dorvane->Get("FormZK.ListView1.Cut" + r), row == 3 ? "True" : "False");
    }
    EXPECT_EQ(dorvane->Get("FormZK.plColumn1.Caption"), "Driver");
    EXPECT_EQ(dorvane->Get("FormZK.plColumn5.Hint"), "Reboot");
    // The width with five rows. It shrinks once the list needs a scroll bar, which
    // TwelveRowsOrMoreLeaveTheLastColumnRoomForTheScrollBar checks.
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.ColumnWidth[5]"), "73");
    EXPECT_EQ(dorvane->Get("FormZK.lblMessage.Caption"),
              "Please select the items you wish to install, and click GO to start the installation.");
    EXPECT_EQ(dorvane->Get("FormZK.imgGo.Picture"), Skin("go_n.bmp"));
    EXPECT_EQ(dorvane->Get("FormZK.imgCancel.Picture"), Skin("cancel_ue.bmp"));
    EXPECT_EQ(dorvane->Get("FormZK.imgCancel.Enabled"), "False");
    EXPECT_EQ(dorvane->Get("FormZK.aniInstalling.Visible"), "False");
    // The animation comes from the program's own folder, where DorvaneFolder copied it, and not
    // from the skin's folder like the pictures.
    EXPECT_EQ(dorvane->Get("FormZK.aniInstalling.FileName"), folder->Path() + "copy.avi");
    EXPECT_EQ(dorvane->Get("FormZK.plListView.Color"), "$00EBEBEB");
    EXPECT_EQ(dorvane->Get("Application.Title"), "Dorvane");
    EXPECT_EQ(dorvane->Get("FormZK.imgLogoWB.Visible"), "True");
    // FinishValue gives -1 for a missing value, so 0 also shows that the value exists by now.
    EXPECT_EQ(FinishValue(), 0);

    // The window has the shape of its background: its corners are cut away.
    HWND window = dorvane->Probe().GetWindow("FormZK.Handle");
    // GetWindowRgn copies into a region that must already exist, so an empty one is made for it.
    // COMPLEXREGION then rules out both a window without a region and one that is a plain
    // rectangle.
    const TRegionHandle region(CreateRectRgn(0, 0, 0, 0));
    ASSERT_EQ(GetWindowRgn(window, region.Get()), COMPLEXREGION);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    RECT outer;
    GetWindowRect(window, &outer);
    // A window region counts from the window's outer corner, not from the client area. With the
    // client origin at 103,126 on the screen and the window at 100,100, dx is 3 and dy is 26;
    // adding them turns a client point into a region point.
    const int dx = client.x - outer.left, dy = client.y - outer.top;
    EXPECT_FALSE(PtInRegion(region.Get(), dx, dy));
    EXPECT_TRUE(PtInRegion(region.Get(), dx + 325, dy + 190));

    // Starts at 1 so that the 0 expected below can only come from the program.
    unsigned long exitCode = 1;
    dorvane->Click("FormZK", "imgClose");
    ASSERT_TRUE(dorvane->Ended(10000, exitCode));
    EXPECT_EQ(exitCode, 0u);
}

// One long session in which each step builds on the ticks and the selection left by the one
// before, so moving or removing a step changes what the later ones must expect.
TEST_F(ListWindow, ClicksSpaceAndHoverTickRowsAndExplainThem) {
    Catalogue();
    auto dorvane = Start("00");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    HWND list = dorvane->Probe().GetWindow("FormZK.ListView1.Handle");
    auto at = [&](int row) { return RowPoint(*dorvane, row); };
    // Every message sent, none posted: a move sent later would otherwise be
    // taken before a click posted earlier and select another row first.
    auto click = [&](int row) {
        SendMessageA(list, WM_MOUSEMOVE, 0, at(row));
        SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at(row));
        SendMessageA(list, WM_LBUTTONUP, 0, at(row));
    };

    // Hover selects the row and shows its description with the hand cursor.
    SendMessageA(list, WM_MOUSEMOVE, 0, at(1));
    EXPECT_EQ(dorvane->Get("FormZK.lblMessage.Caption"), "About item 2");
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.SelectedIndex"), "1");
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.Cursor"), "crHandPoint");
    EXPECT_EQ(dorvane->Get("FormZK.hoverActive"), "True");
    // A greyed row explains why it cannot be installed instead of showing its description, and the
    // cursor no longer invites a click.
    SendMessageA(list, WM_MOUSEMOVE, 0, at(3));
    EXPECT_EQ(dorvane->Get("FormZK.lblMessage.Caption"),
              "Dorvane does not support the installation of Grey. Please install this software from Support CD.");
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.Cursor"), "crDefault");
    SendMessageA(list, WM_MOUSEMOVE, 0, at(4));
    // The item's own description comes first, then on a new line the titles of the prerequisites
    // that are missing.
    EXPECT_EQ(dorvane->Get("FormZK.lblMessage.Caption"), "Needs grey\nPlease install the following item(s) first:Grey");

    // Row 1 starts ticked, so the first click clears it.
    click(1);
    EXPECT_TRUE(dorvane->WaitFor("FormZK.ListView1.Checked[1]", "False"));
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.ImageIndex[1]"), "0");
    // These two clicks must change nothing. Their rows are checked further down, after the space
    // key has been tried as well.
    click(3);  // greyed
    click(4);  // blocked by the greyed prerequisite
    // Space acts on the selected row, and the clicks above moved the selection to row 4, so the
    // pointer goes back to row 1 first.
    SendMessageA(list, WM_MOUSEMOVE, 0, at(1));
    SendMessageA(list, WM_CHAR, ' ', 0);
    EXPECT_TRUE(dorvane->WaitFor("FormZK.ListView1.Checked[1]", "True"));
    // Any key but space has to leave the tick alone. The message is sent, so it has been handled
    // before the value is read.
    SendMessageA(list, WM_CHAR, 'x', 0);
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.Checked[1]"), "True");
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.Checked[3]"), "False");
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.Checked[4]"), "False");

    // Nothing ticked: GO shows its disabled picture.
    click(0);
    // Rows 0 and 1 were the only ticked rows, so clearing both leaves none.
    click(1);
    EXPECT_TRUE(dorvane->WaitFor("FormZK.imgGo.Picture", Skin("go_ue.bmp")));
    EXPECT_EQ(dorvane->Get("FormZK.imgGo.Enabled"), "False");
    // A single tick is enough to bring GO back.
    click(1);
    EXPECT_TRUE(dorvane->WaitFor("FormZK.imgGo.Picture", Skin("go_n.bmp")));

    // The hover protocol: GO's over picture and text until the background.
    dorvane->MoveOver("FormZK", "imgBg", 20, 200);
    EXPECT_EQ(dorvane->Get("FormZK.hoverActive"), "False");
    dorvane->MoveOver("FormZK", "imgGo");
    EXPECT_EQ(dorvane->Get("FormZK.imgGo.Picture"), Skin("go_o.bmp"));
    EXPECT_EQ(dorvane->Get("FormZK.lblMessage.Caption"), "Start to install the selected items");
    // Going straight from GO to the minimize picture does not light it: the hover still belongs to
    // GO until the pointer has crossed the background. The same move made after that crossing
    // gives MINI_OVER below.
    dorvane->MoveOver("FormZK", "imgMini");
    EXPECT_EQ(dorvane->Get("FormZK.imgMini.Picture"), "MINI_UP");
    dorvane->MoveOver("FormZK", "imgBg", 20, 200);
    EXPECT_EQ(dorvane->Get("FormZK.imgGo.Picture"), Skin("go_n.bmp"));
    EXPECT_EQ(dorvane->Get("FormZK.lblMessage.Caption"),
              "Please select the items you wish to install, and click GO to start the installation.");
    dorvane->MoveOver("FormZK", "imgMini");
    EXPECT_EQ(dorvane->Get("FormZK.imgMini.Picture"), "MINI_OVER");
    EXPECT_EQ(dorvane->Get("FormZK.lblMessage.Caption"), "Minimize the window");
}

// Runs the two sides of the limit: 11 rows keep the last column at 73, and 12 rows bring it down
// to 56, which leaves 17 for the scroll bar.
TEST_F(ListWindow, TwelveRowsOrMoreLeaveTheLastColumnRoomForTheScrollBar) {
    struct Case {
        int rows;
        const char* lastColumn;
    };
    for (const Case& c : {Case{11, "73"}, Case{12, "56"}}) {
        SCOPED_TRACE(c.rows);
        // Item adds to the catalogue, so without a fresh one the items of the first round would
        // still be in it for the second.
        cat = CatalogueBuilder();
        // Items of software type 5 cannot be installed, which lets the list show at once without a
        // question in between.
        for (int n = 1; n <= c.rows; ++n) Item(n, "2.0", {{"SoftwareType", "5"}});
        auto dorvane = Start("00");
        ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
        ASSERT_EQ(dorvane->Get("FormZK.ListView1.Count"), std::to_string(c.rows));
        EXPECT_EQ(dorvane->Get("FormZK.ListView1.ColumnWidth[5]"), c.lastColumn);
    }
}

TEST_F(ListWindow, ADeviceOnTheWindowsDefaultDriverNeedsInstallingWhateverItsVersion) {
    // Two devices with the version the CD offers, one on the driver Windows
    // brings along.
    const std::string windowsId = "PCI\\VEN_D0A2&DEV_" + ProcessTag();
    const std::string vendorId = "PCI\\VEN_D0A3&DEV_" + ProcessTag();
    TestDevice onWindowsDriver({windowsId});
    // The provider is what separates the two cases. Both devices report version 2.0, the same as
    // the CD offers, so a comparison of versions alone would call both current.
    onWindowsDriver.SetDriverValues({{"DriverVersion", "2.0"}, {"ProviderName", "Microsoft"}});
    TestDevice onVendorDriver({vendorId});
    onVendorDriver.SetDriverValues({{"DriverVersion", "2.0"}, {"ProviderName", "Vendor"}});
    // These keys replace the registry checks that Item sets up, so presence and version are read
    // from the device with the item's HardwareID.
    const std::map<std::string, std::string> deviceChecks = {{"ExistCount", "1"}, {"Exist1Type", "3"},
                                                             {"VersionCount", "1"}, {"Version1Type", "3"}};
    std::map<std::string, std::string> keys = deviceChecks;
    keys["HardwareID"] = windowsId;
    Item(1, "2.0", keys);
    // The map is reused: only the hardware id is replaced, so both items are checked in exactly
    // the same way.
    keys["HardwareID"] = vendorId;
    Item(2, "2.0", keys);
    Item(3, "2.0", {{"SoftwareType", "5"}});  // the list shows at once
    auto dorvane = Start("00");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    // The version in use still shows as 2.0 although the status says the item is not installed,
    // and the row is ticked for installation.
    EXPECT_EQ(dorvane->Row(0), (Cells{"Item 1", "Not installed", "2.0", "2.0", "No"}));
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.Checked[0]"), "True");
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.ImageIndex[0]"), "1");
    EXPECT_EQ(dorvane->Row(1), (Cells{"Item 2", "Updated", "2.0", "2.0", "No"}));
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.Checked[1]"), "False");
    // The hover text is the usual description with the reason added in brackets, which tells the
    // user why an equal version is offered again.
    SendMessageA(dorvane->Probe().GetWindow("FormZK.ListView1.Handle"), WM_MOUSEMOVE, 0, RowPoint(*dorvane, 0));
    EXPECT_EQ(dorvane->Get("FormZK.lblMessage.Caption"),
              "About item 1 (The driver in use now for this device is Windows default driver.)");
}

TEST_F(ListWindow, TheHeaderSplittersResizeTheColumnsBeneathThem) {
    Catalogue();
    auto dorvane = Start("00");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    HWND header = dorvane->Probe().GetWindow("FormZK.plHeader.Handle");
    // Drags as a mouse would: move onto the splitter, press, move with the button held, release.
    // The messages go to the header panel because that is the window beneath the splitters.
    auto drag = [&](const std::string& splitter, int by) {
        // Read anew for each drag, since an earlier drag may have moved the splitter. One pixel in
        // from its left edge lands on it.
        const int x = StrToInt(dorvane->Get("FormZK." + splitter + ".Left")) + 1;
        SendMessageA(header, WM_MOUSEMOVE, 0, MAKELPARAM(x, 8));
        SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 8));
        SendMessageA(header, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + by, 8));
        SendMessageA(header, WM_LBUTTONUP, 0, MAKELPARAM(x + by, 8));
    };
    // Column 1 grows by 10 to 210, and the last column pays for it: 73 - 10 = 63.
    drag("sptColumn1", 10);
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.ColumnWidth[1]"), "210");
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.ColumnWidth[5]"), "63");
    // Widening column 0 to 30 is the exception: the last column keeps its 63.
    drag("sptColumn0", 10);
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.ColumnWidth[0]"), "30");
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.ColumnWidth[5]"), "63");
    // Column 2 loses 20 and ends at 60, while the last column gains them: 63 + 20 = 83.
    drag("sptColumn2", -20);  // the last column takes up what is freed
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.ColumnWidth[2]"), "60");
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.ColumnWidth[5]"), "83");
}

TEST_F(ListWindow, A16ColourDesktopTakesThe16ColourSkinAndWhitePanels) {
    Catalogue();
    // Four bits per pixel make 16 colours. The variable stands in for the desktop's real depth, so
    // the test runs the same on any desktop.
    auto dorvane = Start("00", {{"DORVANE_TEST_COLOR_BITS", "4"}});
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    EXPECT_EQ(dorvane->Get("FormZK.colorBits"), "4");
    // Skin pictures switch to the files in the "16" subfolder, while the pictures named in
    // capitals below switch to names ending in 16.
    EXPECT_EQ(dorvane->Get("FormZK.imgGo.Picture"), Skin("16\\go_n.bmp"));
    EXPECT_EQ(dorvane->Get("FormZK.imgStopUp.Picture"), Skin("16\\pause_n.bmp"));
    EXPECT_EQ(dorvane->Get("FormZK.imgBg.Picture"), "MAIN_BG16");
    EXPECT_EQ(dorvane->Get("FormZK.imgClose.Picture"), "CLOSE_UP16");
    EXPECT_EQ(dorvane->Get("FormZK.imgLblMessage.Picture"), "MESSAGE_BG16");
    EXPECT_EQ(dorvane->Get("FormZK.imgLogoWB.Picture"), "LOGO16");
    EXPECT_EQ(dorvane->Get("FormZK.aniInstalling.FileName"), folder->Path() + "16copy.avi");
    EXPECT_EQ(dorvane->Get("FormZK.plListView.Color"), "clWhite");
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.Color"), "clWhite");
    // The message dialog has pictures and panels of its own, which must follow the same rule even
    // though it has not been shown yet.
    EXPECT_EQ(dorvane->Get("msgDialog.imgOK.Picture"), Skin("16\\cfg_ok_n.bmp"));
    EXPECT_EQ(dorvane->Get("msgDialog.imgBg.Picture"), "DIALOG_BG16");
    EXPECT_EQ(dorvane->Get("msgDialog.ScrollBox1.Color"), "clWhite");
}

// Eight bits per pixel lie between the two other cases: pictures and animation stay those of a
// full-colour desktop, and only the panel colours change to white.
TEST_F(ListWindow, A256ColourDesktopKeepsTheSkinButWhitensThePanels) {
    Catalogue();
    auto dorvane = Start("00", {{"DORVANE_TEST_COLOR_BITS", "8"}});
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    EXPECT_EQ(dorvane->Get("FormZK.imgGo.Picture"), Skin("go_n.bmp"));
    EXPECT_EQ(dorvane->Get("FormZK.imgBg.Picture"), "MAIN_BG");
    EXPECT_EQ(dorvane->Get("FormZK.plColumn3.Color"), "clWhite");
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.Color"), "clWhite");
    EXPECT_EQ(dorvane->Get("FormZK.aniInstalling.FileName"), folder->Path() + "copy.avi");
    EXPECT_EQ(dorvane->Get("msgDialog.gbConfig.Color"), "clWhite");
}

TEST_F(ListWindow, AColourDepthThatDoesNotReadIsIgnoredAndTheDesktopMeasured) {
    Item(1, "2.0", {{"SoftwareType", "5"}});
    // The desktop of the machine running the test is not known beforehand, so a start without the
    // variable supplies the value to compare with. The block ends that program's object before the
    // loop starts others.
    std::string measured;
    {
        auto dorvane = Start("00");
        ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
        measured = dorvane->Get("FormZK.colorBits");
    }
    // Text, a negative number, zero, a hexadecimal form, trailing characters, a depth that is too
    // large and a number beyond 32 bits. Reading "$4" or "4x" leniently as 4 would show below as
    // another depth and as a picture from the "16" folder.
    for (const char* value : {"abc", "-4", "0", "$4", "4x", "99", "99999999999"}) {
        SCOPED_TRACE(value);
        auto dorvane = Start("00", {{"DORVANE_TEST_COLOR_BITS", value}});
        ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
        EXPECT_EQ(dorvane->Get("FormZK.colorBits"), measured);
        EXPECT_EQ(dorvane->Get("msgDialog.imgOK.Picture"), Skin("cfg_ok_n.bmp"));
    }
}

// Follows the scrolling message through its timer: a wait at the top, faster steps upwards, no
// restart for the same text, and a full reset when a text that fits takes its place.
TEST_F(ListWindow, AMessageTallerThanItsPanelScrollsUntilAShortOneReplacesIt) {
    std::string longText;
    for (int i = 0; i < 12; ++i) longText += "A description long enough to wrap over many lines of the label. ";
    // Drops the space after the last sentence, so the comparison with the caption does not depend
    // on how trailing blanks of a catalogue value are read.
    longText.pop_back();
    Item(1, "2.0", {{"Description", longText}});
    // Serves twice: its short text needs no scrolling, and as an item that cannot be installed it
    // lets the list show at once.
    Item(2, "2.0", {{"SoftwareType", "5"}, {"Description", "Short"}});
    auto dorvane = Start("00");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    HWND list = dorvane->Probe().GetWindow("FormZK.ListView1.Handle");
    auto over = [&](int row) { SendMessageA(list, WM_MOUSEMOVE, 0, RowPoint(*dorvane, row)); };

    over(0);
    ASSERT_EQ(dorvane->Get("FormZK.lblMessage.Caption"), longText);
    EXPECT_GT(StrToInt(dorvane->Get("FormZK.lblMessage.Height")), 46);
    // These three reads rely on the first wait of 3000 ms: the text is still at the top while they
    // are made.
    EXPECT_EQ(dorvane->Get("FormZK.lblMessage.Top"), "0");
    EXPECT_EQ(dorvane->Get("FormZK.tmrLblMessage.Enabled"), "True");
    EXPECT_EQ(dorvane->Get("FormZK.tmrLblMessage.Interval"), "3000");
    // After its wait at the top the text climbs two pixels a step, faster.
    // The limits only bound a failure, whatever the load: the probe asks
    // every 20 ms, the steps come 300 ms apart.
    EXPECT_TRUE(dorvane->WaitFor("FormZK.lblMessage.Top", "-2", 15000));
    EXPECT_EQ(dorvane->Get("FormZK.tmrLblMessage.Interval"), "300");
    EXPECT_TRUE(dorvane->WaitFor("FormZK.lblMessage.Top", "-4", 15000));
    // The same text again does not restart it.
    over(0);
    // Compared only with 0, because the timer keeps running and the exact position depends on how
    // much time has passed. A restart would have put the text back at 0.
    EXPECT_NE(dorvane->Get("FormZK.lblMessage.Top"), "0");

    over(1);
    // The move was sent, so the reset is complete here. The interval returns to 3000 as well,
    // which gives the next long text its full wait at the top.
    EXPECT_EQ(dorvane->Get("FormZK.lblMessage.Top"), "0");
    EXPECT_EQ(dorvane->Get("FormZK.tmrLblMessage.Enabled"), "False");
    EXPECT_EQ(dorvane->Get("FormZK.tmrLblMessage.Interval"), "3000");
}
