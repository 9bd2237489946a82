// Timers and the animation control.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>

#include "sample_form.h"
#include "support/avi_file.h"
#include "support/test_support.h"
#include "support/windows.h"

using testing_support::TempDir;

namespace {

// Handles messages until `done` holds or timeoutMs has passed.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > timeoutMs) return false;
        Application->ProcessMessages();
        Sleep(5);
    }
    return true;
}

}  // namespace

TEST(Timer, TicksWhileEnabledAndStopsWhenDisabled) {
    TTimer timer(nullptr);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000u);
    // The probe counts the ticks as OnTimer sees them.
    const auto probedTicks = [&] {
        std::string value;
        EXPECT_TRUE(timer.ProbeProperty(TProbeQuery::Parse("Ticks"), value));
        return value;
    };
    EXPECT_EQ(probedTicks(), "0");
    int ticks = 0;
    timer.OnTimer = [&](TObject* sender) {
        EXPECT_EQ(sender, &timer);
        ++ticks;
    };
    timer.SetInterval(20);
    ASSERT_TRUE(PumpUntil([&] { return ticks >= 3; }, 5000));
    timer.SetEnabled(false);
    int stopped = ticks;
    PumpUntil([] { return false; }, 200);
    EXPECT_EQ(ticks, stopped);
    EXPECT_EQ(probedTicks(), IntToStr(stopped));
}

TEST(Timer, AnErrorInATickIsShownAndTheTimerGoesOn) {
    testing_support::DialogAnswerer answerer;
    TTimer timer(nullptr);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) {
        if (++ticks == 1) throw Exception("tick failed");
    };
    timer.SetInterval(20);
    ASSERT_TRUE(PumpUntil([&] { return ticks >= 3; }, 10000));
    ASSERT_FALSE(answerer.Seen().empty());
    EXPECT_EQ(answerer.Seen()[0].text, "tick failed");
}

TEST(Timer, ALayoutSetsItUp) {
    TControlsForm form(nullptr,
                       "object F: TF\n"
                       "  object tmrLblMessage: TTimer\n"
                       "    Enabled = False\n"
                       "    Interval = 3000\n"
                       "    OnTimer = Clicked\n"
                       "  end\n"
                       "end\n");
    auto* timer = dynamic_cast<TTimer*>(form.FindComponent("tmrLblMessage"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->Enabled());
    EXPECT_EQ(ProbeValue("F.tmrLblMessage.Interval"), "3000");
    timer->SetInterval(10);
    timer->SetEnabled(true);
    ASSERT_TRUE(PumpUntil([&] { return !form.log.empty(); }, 5000));
    EXPECT_EQ(form.log[0], "click tmrLblMessage");
}

class Animation : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::WriteFileBytes(dir / "copy.avi",
                                        testing_support::AviFile(32, 8, 25, [](int frame, int x, int) {
                                            return x < frame ? RGB(0, 0, 255) : RGB(255, 255, 255);
                                        }));
        form = std::make_unique<TControlsForm>(nullptr,
                                               "object F: TF\n"
                                               "  object aniInstalling: TAnimate\n"
                                               "    Left = 53\n"
                                               "    Top = 233\n"
                                               "    Width = 314\n"
                                               "    Height = 44\n"
                                               "    AutoSize = False\n"
                                               "    Center = False\n"
                                               "    Transparent = False\n"
                                               "    StopFrame = 21\n"
                                               "    Visible = False\n"
                                               "  end\n"
                                               "end\n");
        animation = dynamic_cast<TAnimate*>(form->FindComponent("aniInstalling"));
        ASSERT_NE(animation, nullptr);
    }
    TempDir dir;
    std::unique_ptr<TControlsForm> form;
    TAnimate* animation = nullptr;
};

TEST_F(Animation, PlaysAnAviFileAndKeepsItsOwnSize) {
    animation->SetFileName(dir / "copy.avi");
    EXPECT_EQ(animation->Width(), 314);
    EXPECT_EQ(animation->Height(), 44);
    DWORD style = static_cast<DWORD>(GetWindowLongA(animation->Handle(), GWL_STYLE));
    EXPECT_FALSE(style & (ACS_CENTER | ACS_TRANSPARENT));
    animation->SetVisible(true);
    form->Show();
    animation->SetActive(true);
    EXPECT_EQ(ProbeValue("F.aniInstalling.Active"), "True");
    EXPECT_EQ(ProbeValue("F.aniInstalling.StopFrame"), "21");
    EXPECT_EQ(ProbeValue("F.aniInstalling.FileName"), dir / "copy.avi");
    animation->SetActive(false);
    EXPECT_FALSE(animation->Active());
}

TEST_F(Animation, AFileTheControlCannotOpenIsAnErrorAndLeavesNoFile) {
    testing_support::WriteFileBytes(dir / "junk.avi", "RIFF not an animation");
    EXPECT_THROW(animation->SetFileName(dir / "junk.avi"), Exception);
    EXPECT_EQ(animation->FileName(), "");
    EXPECT_THROW(animation->SetFileName(dir / "missing.avi"), Exception);
    // Cleared, it plays nothing and fails at nothing.
    animation->SetFileName("");
    animation->SetActive(true);
    animation->Stop();
    EXPECT_FALSE(animation->Active());
}
