// The controls of the installer's message dialog: a scroll box around a
// wrapping label, a group box with radio buttons and the labels beside them.
#include <gtest/gtest.h>

#include <memory>

#include "sample_form.h"

namespace {

const char* kDialog =
    "object DialogForm: TDialogForm\n"
    "  ClientWidth = 430\n"
    "  ClientHeight = 200\n"
    "  object ScrollBox1: TScrollBox\n"
    "    Left = 20\n"
    "    Top = 36\n"
    "    Width = 380\n"
    "    Height = 65\n"
    "    BorderStyle = bsNone\n"
    "    HorzScrollBar.Visible = False\n"
    "    Color = $00EBEBEB\n"
    "    object lblMessage: TLabel\n"
    "      Width = 356\n"
    "      Alignment = taCenter\n"
    "      WordWrap = True\n"
    "      Transparent = True\n"
    "      Font.Name = 'Arial'\n"
    "      Font.Size = 8\n"
    "    end\n"
    "  end\n"
    "  object gbConfig: TGroupBox\n"
    "    Left = 25\n"
    "    Top = 30\n"
    "    Width = 370\n"
    "    Height = 76\n"
    "    Color = $00EBEBEB\n"
    "    Caption = 'Please select your action'\n"
    "    object rbConfig1: TRadioButton\n"
    "      Left = 10\n"
    "      Top = 18\n"
    "      Width = 16\n"
    "      Height = 17\n"
    "      Checked = True\n"
    "    end\n"
    "    object rbConfig2: TRadioButton\n"
    "      Left = 10\n"
    "      Top = 45\n"
    "      Width = 16\n"
    "      Height = 17\n"
    "    end\n"
    "    object lblConfig1: TLabel\n"
    "      Left = 31\n"
    "      Top = 19\n"
    "      Caption = 'Install automatically'\n"
    "      OnClick = Clicked\n"
    "    end\n"
    "  end\n"
    "end\n";

class Dialog : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TControlsForm>(nullptr, kDialog);
        box = dynamic_cast<TScrollBox*>(form->FindComponent("ScrollBox1"));
        message = dynamic_cast<TLabel*>(form->FindComponent("lblMessage"));
        group = dynamic_cast<TGroupBox*>(form->FindComponent("gbConfig"));
        radio1 = dynamic_cast<TRadioButton*>(form->FindComponent("rbConfig1"));
        radio2 = dynamic_cast<TRadioButton*>(form->FindComponent("rbConfig2"));
        ASSERT_TRUE(box && message && group && radio1 && radio2);
        form->Show();
    }
    bool HasVerticalBar() const { return (GetWindowLongA(box->Handle(), GWL_STYLE) & WS_VSCROLL) != 0; }

    std::unique_ptr<TControlsForm> form;
    TScrollBox* box = nullptr;
    TLabel* message = nullptr;
    TGroupBox* group = nullptr;
    TRadioButton* radio1 = nullptr;
    TRadioButton* radio2 = nullptr;
};

std::string LongText() {
    std::string text;
    for (int i = 0; i < 60; ++i) text += "word" + IntToStr(i) + " ";
    return text;
}

}  // namespace

TEST_F(Dialog, AScrollBoxShowsAVerticalBarOnlyWhileItsContentIsHigher) {
    message->SetCaption("A short message.");
    EXPECT_LE(message->Height(), 65);
    EXPECT_FALSE(HasVerticalBar());
    EXPECT_EQ(ProbeValue("DialogForm.ScrollBox1.VertScrollBarVisible"), "False");

    message->SetCaption(LongText());
    EXPECT_GT(message->Height(), 65);
    EXPECT_EQ(message->Width(), 356);
    EXPECT_TRUE(HasVerticalBar());
    EXPECT_EQ(ProbeValue("DialogForm.ScrollBox1.VertScrollBarVisible"), "True");
    EXPECT_FALSE(GetWindowLongA(box->Handle(), GWL_STYLE) & WS_HSCROLL);

    SendMessageA(box->Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(box->ScrollPosition(), 8);
    EXPECT_EQ(message->Top(), -8);
    SendMessageA(box->Handle(), WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(message->Top() + message->Height(), box->ClientHeight());

    // A text that fits again: the bar goes and the text is back at the top.
    message->SetCaption("Short again.");
    EXPECT_FALSE(HasVerticalBar());
    EXPECT_EQ(message->Top(), 0);
    EXPECT_EQ(box->ScrollPosition(), 0);
}

TEST_F(Dialog, CheckingARadioButtonUnchecksTheOthersWhoeverChecksIt) {
    EXPECT_TRUE(radio1->Checked());
    EXPECT_FALSE(radio2->Checked());
    radio2->SetChecked(true);
    EXPECT_FALSE(radio1->Checked());
    EXPECT_EQ(ProbeValue("DialogForm.rbConfig2.Checked"), "True");
    // The user's click.
    SendMessageA(radio1->Handle(), BM_CLICK, 0, 0);
    EXPECT_TRUE(radio1->Checked());
    EXPECT_FALSE(radio2->Checked());
    EXPECT_TRUE(form->log.empty());
}

TEST_F(Dialog, AGroupBoxHoldsItsCaptionAndGivesItsColourToItsButtons) {
    EXPECT_EQ(ProbeValue("DialogForm.gbConfig.Caption"), "Please select your action");
    EXPECT_EQ(radio1->Color(), 0x00EBEBEB);
    TWindowDC dc(radio1->Handle());
    auto brush = reinterpret_cast<HBRUSH>(SendMessageA(group->Handle(), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc.Get()),
                                                       reinterpret_cast<LPARAM>(radio1->Handle())));
    LOGBRUSH info{};
    ASSERT_EQ(GetObjectA(brush, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.lbColor, 0x00EBEBEBu);
}

TEST_F(Dialog, ALabelBesideARadioButtonTakesClicks) {
    auto* label = dynamic_cast<TLabel*>(form->FindComponent("lblConfig1"));
    int x = label->Left() + 2;
    int y = label->Top() + 2;
    SendMessageA(group->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(group->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    EXPECT_EQ(form->log, (std::vector<std::string>{"click lblConfig1"}));
}
