// Windowless images and labels: the parent's hit testing, hover, capture,
// pressed state and painting, checked by the events they log.
#include <gtest/gtest.h>

#include <memory>

#include "sample_form.h"

namespace {

// imgBack fills the left of the form; imgFront lies on top of it.
const char* kOverlapping =
    "object SampleForm: TSampleForm\n"
    "  ClientWidth = 300\n"
    "  ClientHeight = 200\n"
    "  object imgBack: TImage\n"
    "    Width = 200\n"
    "    Height = 150\n"
    "    OnMouseDown = imgMouseDown\n"
    "    OnMouseMove = imgMouseMove\n"
    "    OnMouseUp = imgMouseUp\n"
    "    OnClick = imgClick\n"
    "  end\n"
    "  object imgFront: TImage\n"
    "    Left = 10\n"
    "    Top = 10\n"
    "    Width = 40\n"
    "    Height = 30\n"
    "    OnMouseDown = imgMouseDown\n"
    "    OnMouseMove = imgMouseMove\n"
    "    OnMouseUp = imgMouseUp\n"
    "    OnClick = imgClick\n"
    "  end\n"
    "  object lblText: TLabel\n"
    "    Left = 210\n"
    "    Top = 10\n"
    "    Width = 80\n"
    "    WordWrap = True\n"
    "    Caption = 'x'\n"
    "  end\n"
    "end\n";

class Windowless : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TSampleForm>(nullptr, kOverlapping);
        form->Show();
        UpdateWindow(form->Handle());
    }
    void Send(UINT message, WPARAM keys, int x, int y) { SendMessageA(form->Handle(), message, keys, MAKELPARAM(x, y)); }
    std::vector<std::string> TakeLog() { return std::exchange(form->log, {}); }

    std::unique_ptr<TSampleForm> form;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(Windowless, AClickFiresBeforeTheReleaseAndThePressedControlKeepsTheMouse) {
    Send(WM_MOUSEMOVE, 0, 20, 20);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 20, 20);
    Send(WM_MOUSEMOVE, MK_LBUTTON, 100, 100);  // over imgBack, but imgFront holds the capture
    Send(WM_MOUSEMOVE, MK_LBUTTON, 25, 22);
    Send(WM_LBUTTONUP, 0, 25, 22);
    EXPECT_EQ(TakeLog(), (Log{"move imgFront 0 10,10", "down imgFront 0 8 10,10", "move imgFront 8 90,90",
                              "move imgFront 8 15,12", "click imgFront", "up imgFront 0 0 15,12"}));
    EXPECT_EQ(GetCapture(), nullptr);

    // Released away from the pressed control: no click.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 20, 20);
    Send(WM_LBUTTONUP, 0, 100, 100);
    EXPECT_EQ(TakeLog(), (Log{"down imgFront 0 8 10,10", "up imgFront 0 0 90,90"}));

    // The right button presses and releases, but only the left one clicks.
    Send(WM_RBUTTONDOWN, MK_RBUTTON, 100, 100);
    Send(WM_RBUTTONUP, 0, 100, 100);
    EXPECT_EQ(TakeLog(), (Log{"down imgBack 1 16 100,100", "up imgBack 1 0 100,100"}));
}

TEST_F(Windowless, ADisabledOrHiddenControlLetsThePointerThroughToWhatLiesBelow) {
    form->imgFront->SetEnabled(false);
    Send(WM_MOUSEMOVE, 0, 20, 20);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 20, 20);
    Send(WM_LBUTTONUP, 0, 20, 20);
    EXPECT_EQ(TakeLog(), (Log{"move imgBack 0 20,20", "down imgBack 0 8 20,20", "click imgBack", "up imgBack 0 0 20,20"}));
    EXPECT_TRUE(form->imgBack->MouseInControl());
    EXPECT_FALSE(form->imgFront->MouseInControl());

    form->imgFront->SetEnabled(true);
    form->imgFront->SetVisible(false);
    Send(WM_MOUSEMOVE, 0, 21, 20);
    EXPECT_EQ(TakeLog(), (Log{"move imgBack 0 21,20"}));

    // Over no child at all the form itself is under the pointer.
    Send(WM_MOUSEMOVE, 0, 250, 180);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(form->HotControl(), nullptr);
}

TEST_F(Windowless, AControlDisabledByItsClickStillGetsItsRelease) {
    form->imgFront->OnClick = [this](TObject*) {
        form->log.push_back("click, disabling");
        form->imgFront->SetEnabled(false);
    };
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 20, 20);
    Send(WM_LBUTTONUP, 0, 20, 20);
    EXPECT_EQ(TakeLog(), (Log{"down imgFront 0 8 10,10", "click, disabling", "up imgFront 0 0 10,10"}));
}

TEST_F(Windowless, LosingTheCaptureInAPressCancelsTheClick) {
    // As a window drag does: the press handler gives the mouse up.
    form->imgFront->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
        form->log.push_back("down, releasing");
        ReleaseCapture();
    };
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 20, 20);
    EXPECT_EQ(form->CapturedControl(), nullptr);
    Send(WM_LBUTTONUP, 0, 20, 20);
    EXPECT_EQ(TakeLog(), (Log{"down, releasing", "up imgFront 0 0 10,10"}));
}

TEST_F(Windowless, HoverFollowsThePointerAndEndsWhenItLeavesTheWindow) {
    Send(WM_MOUSEMOVE, 0, 20, 20);
    EXPECT_TRUE(form->imgFront->MouseInControl());
    EXPECT_EQ(form->HotControl(), form->imgFront);
    Send(WM_MOUSEMOVE, 0, 100, 100);
    EXPECT_FALSE(form->imgFront->MouseInControl());
    EXPECT_TRUE(form->imgBack->MouseInControl());
    SendMessageA(form->Handle(), WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(form->imgBack->MouseInControl());
    EXPECT_EQ(form->HotControl(), nullptr);
}

TEST_F(Windowless, AChangeInvalidatesOnlyTheControlsRectangle) {
    ValidateRect(form->Handle(), nullptr);
    EXPECT_THROW(form->imgFront->Picture().LoadFromFile("missing.bmp"), EFOpenError);  // changes nothing
    RECT update;
    EXPECT_FALSE(GetUpdateRect(form->Handle(), &update, FALSE));

    form->imgFront->Picture().Bitmap().SetSize(8, 8);
    ASSERT_TRUE(GetUpdateRect(form->Handle(), &update, FALSE));
    EXPECT_EQ(update.left, 10);
    EXPECT_EQ(update.top, 10);
    EXPECT_EQ(update.right, 50);
    EXPECT_EQ(update.bottom, 40);

    UpdateWindow(form->Handle());
    EXPECT_FALSE(GetUpdateRect(form->Handle(), &update, FALSE));
    form->lblText->SetCaption("y");
    ASSERT_TRUE(GetUpdateRect(form->Handle(), &update, FALSE));
    EXPECT_EQ(update.left, 210);
    EXPECT_EQ(update.right, 290);
}

TEST_F(Windowless, AWindowlessControlsClientOriginLiesInItsParentsWindow) {
    POINT form00{0, 0};
    ClientToScreen(form->Handle(), &form00);
    POINT origin = form->imgFront->ClientOrigin();
    EXPECT_EQ(origin.x, form00.x + 10);
    EXPECT_EQ(origin.y, form00.y + 10);
    EXPECT_EQ(form->ClientOrigin().x, form00.x);
}

TEST_F(Windowless, AnImageWithAutoSizeTakesTheSizeOfEachNewPicture) {
    form->imgFront->SetAutoSize(true);
    form->imgFront->Picture().Bitmap().SetSize(12, 7);
    EXPECT_EQ(form->imgFront->Width(), 12);
    EXPECT_EQ(form->imgFront->Height(), 7);
    form->imgBack->Picture().Bitmap().SetSize(3, 3);
    EXPECT_EQ(form->imgBack->Width(), 200);
}

TEST_F(Windowless, AWrappingLabelTakesTheHeightOfItsTextWithinItsConstraints) {
    TLabel& label = *form->lblText;
    int oneLine = label.Height();
    EXPECT_GT(oneLine, 0);
    label.SetCaption("many words that cannot all stand on one line of a label this narrow");
    EXPECT_EQ(label.Width(), 80);
    EXPECT_GT(label.Height(), 2 * oneLine);
    label.SetCaption("x");
    EXPECT_EQ(label.Height(), oneLine);

    label.SetConstraints(TSizeConstraints{0, 0, 46, 0});
    EXPECT_EQ(label.Height(), 46);

    // Without wrapping the width follows the one line.
    label.SetWordWrap(false);
    label.SetConstraints(TSizeConstraints{});
    label.SetCaption("short");
    int shortWidth = label.Width();
    label.SetCaption("a good deal longer");
    EXPECT_GT(label.Width(), shortWidth);
    EXPECT_EQ(label.Height(), oneLine);

    // No automatic size: the label keeps what it is given.
    label.SetAutoSize(false);
    label.SetBounds(210, 10, 33, 44);
    label.SetCaption("anything at all");
    EXPECT_EQ(label.Width(), 33);
    EXPECT_EQ(label.Height(), 44);
}
