// Whole runs of Dorvane.exe with stand-in setups: the rows, the progress
// count, the message line and the buttons in each run state, pause and
// continue, cancel, the completion with and without the reboot marker, the
// unattended mode, and the failures that must return the window to idle.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dorvane_fixture.h"
#include "formzk_model.h"
#include "registry.h"
#include "sysutils.h"

#include <stdexcept>

using namespace testing_support;
using Cells = std::vector<std::string>;
using Lines = std::vector<std::string>;

namespace {

std::string Skin(const std::string& file) { return DeliverablesDir() + "English\\" + file; }

void ClearRebootMarker() {
    TRegistry key;
    key.SetRootKey(HKEY_LOCAL_MACHINE);
    if (key.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce", false) && key.ValueExists("OBLU_UPDATE"))
        key.DeleteValue("OBLU_UPDATE");
}

class Run : public DorvaneTest {
protected:
    Run() { ClearRebootMarker(); }
    ~Run() override { ClearRebootMarker(); }
    std::string Folder(int n) const { return cd.Root() + "Bin\\Item" + std::to_string(n) + "\\"; }
    Lines Reboots() const { return PathExists(rebootLog) ? OutputLines(ReadFileBytes(rebootLog)) : Lines(); }
    // Starts the program on the list, presses GO and waits until list row
    // `row` is being installed.
    std::unique_ptr<Dorvane> StartRunInstalling(int row) {
        auto dorvane = Start("00");
        if (!dorvane->WaitFor("FormZK.Visible", "True")) throw std::runtime_error("the list does not show");
        dorvane->Click("FormZK", "imgGo");
        if (!dorvane->WaitFor("FormZK.ListView1.Cell[" + std::to_string(row) + ",2]", "Installing", 30000))
            throw std::runtime_error("row " + std::to_string(row) + " is not being installed");
        return dorvane;
    }
};

// Cancel during a run, during a pause while the item installs, and during a
// pause in which the worker, that item done, waits to go on.
struct CancelCase {
    const char* name;
    bool paused;
    bool itemDone;  // the item being installed has finished before Cancel
};

class CancelRun : public Run, public ::testing::WithParamInterface<CancelCase> {};

}  // namespace

TEST_F(Run, InstallsTheTickedItemsAndShowsEachStateOfTheRun) {
    // Item 1 upgrades over an old version; item 2's setup is missing; item 3
    // needs item 4, listed after it; item 4 installs once the test lets it.
    Item(1, "2.0", {{"UpgradeType", "3"}, {"UninstallFinishType", "0"}});
    Installed(1, "1.0");
    Item(2, "2.0");
    Item(3, "2.0", {{"Dependency", "0x30"}});
    Item(4, "2.0", {{"Dependency", "0x3F"}});
    StandInSetup one = Setup(1, Installs(1));
    cd.AddItem("Item2\\");
    DeleteFileA((Folder(2) + "TavoSetup.exe").c_str());
    StandInSetup three = Setup(3, Installs(3));
    StandInSetup four = Setup(4, OnRelease(4, Installs(4)));
    auto dorvane = Start("00");
    // Every item installable: the chooser; customising shows the list.
    ASSERT_TRUE(dorvane->WaitFor("actionDialog.Visible", "True"));
    EXPECT_EQ(dorvane->Get("FormZK.Visible"), "False");
    dorvane->Click("actionDialog", "lblConfig2");
    dorvane->Answer("imgOK", "actionDialog");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    EXPECT_EQ(dorvane->Get("FormZK.runControl"), "0");
    ASSERT_EQ(dorvane->Get("FormZK.selectedCount"), "4");

    dorvane->Click("FormZK", "imgGo");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.ListView1.Cell[3,2]", "Installing", 30000));
    EXPECT_EQ(dorvane->Get("FormZK.runControl"), "1");
    EXPECT_EQ(dorvane->Get("FormZK.imgGo.Picture"), Skin("pause_n.bmp"));
    EXPECT_EQ(dorvane->Get("FormZK.imgCancel.Picture"), Skin("cancel_n.bmp"));
    EXPECT_EQ(dorvane->Get("FormZK.aniInstalling.Visible"), "True");
    EXPECT_EQ(dorvane->Get("FormZK.aniInstalling.Active"), "True");
    EXPECT_EQ(dorvane->Get("FormZK.lblMessage.Visible"), "False");
    EXPECT_EQ(dorvane->Get("FormZK.plListView.Enabled"), "False");
    EXPECT_EQ(dorvane->Get("FormZK.lblPercent.Visible"), "True");
    EXPECT_EQ(dorvane->Get("FormZK.lblPercent.Caption"), "1/4");
    EXPECT_TRUE(dorvane->WaitFor("FormZK.ListView1.BackColor[3]", "clBlue"));  // once the row is drawn again

    // Pause holds the run after the current item; continue lets it go on.
    dorvane->Click("FormZK", "imgGo");
    EXPECT_TRUE(dorvane->WaitFor("FormZK.imgGo.Picture", Skin("continue_n.bmp")));
    EXPECT_EQ(dorvane->Get("FormZK.runControl"), "3");
    EXPECT_EQ(dorvane->Get("FormZK.aniInstalling.Active"), "False");
    dorvane->Click("FormZK", "imgGo");
    EXPECT_TRUE(dorvane->WaitFor("FormZK.imgGo.Picture", Skin("pause_n.bmp")));
    Release(4);

    EXPECT_EQ(dorvane->WaitForDialog("msgDialog", 30000), "All installations have been completed.");
    EXPECT_EQ(dorvane->Row(0), (Cells{"Item 1", "Completed", "2.0", "2.0", "No"}));
    EXPECT_EQ(dorvane->Row(1), (Cells{"Item 2", "Failed", "2.0", "None", "No"}));
    EXPECT_EQ(dorvane->Row(2), (Cells{"Item 3", "Failed", "2.0", "None", "No"}));
    EXPECT_EQ(dorvane->Row(3), (Cells{"Item 4", "Completed", "2.0", "2.0", "No"}));
    EXPECT_EQ(dorvane->Get("FormZK.lblPercent.Caption"), "4/4");
    EXPECT_EQ(FinishValue(), 0);
    dorvane->Answer("imgOK");

    // Back to idle with the catalogue read again.
    EXPECT_TRUE(dorvane->WaitFor("FormZK.runControl", "0"));
    EXPECT_EQ(FinishValue(), 1);
    EXPECT_EQ(dorvane->Row(0), (Cells{"Item 1", "Updated", "2.0", "2.0", "No"}));
    EXPECT_EQ(dorvane->Row(2), (Cells{"Item 3", "Not installed", "2.0", "None", "No"}));
    EXPECT_EQ(dorvane->Get("FormZK.lblPercent.Visible"), "False");
    EXPECT_EQ(dorvane->Get("FormZK.imgCancel.Picture"), Skin("cancel_ue.bmp"));
    EXPECT_EQ(one.Starts(), (Lines{"-su -a|" + Folder(1), "-s -a|" + Folder(1)}));
    EXPECT_EQ(three.Starts(), Lines{});
    EXPECT_EQ(four.Starts(), (Lines{"-s -a|" + Folder(4)}));
    EXPECT_EQ(Reboots(), Lines{});
}

TEST_P(CancelRun, AsksFirstAndYesEndsTheRunOnceTheItemBeingInstalledIsDone) {
    const bool paused = GetParam().paused;
    const bool itemDone = GetParam().itemDone;
    Item(1);
    Item(2);
    // Held for the questions and the look at the aborting state.
    StandInSetup one = Setup(1, OnRelease(1, Installs(1)));
    StandInSetup two = Setup(2, Installs(2));
    Item(3, "2.0", {{"SoftwareType", "5"}});  // the list shows at once
    auto dorvane = StartRunInstalling(0);
    if (paused) {
        dorvane->Click("FormZK", "imgGo");
        ASSERT_TRUE(dorvane->WaitFor("FormZK.runControl", "3"));
    }
    if (itemDone) {
        Release(1);
        ASSERT_TRUE(dorvane->WaitFor("FormZK.ListView1.Cell[0,2]", "Completed", 30000));
        ASSERT_TRUE(dorvane->WaitFor("FormZK.lblPercent.Caption", "1/2"));  // the worker's last word on the item
    }
    folder->Tasks().SetString("Program", "kept", "TAVODorvane");  // the restart of an earlier reboot

    // No: the run, its pause and the restart stay as they are.
    dorvane->Click("FormZK", "imgCancel");
    EXPECT_EQ(dorvane->WaitForDialog(), "There are uninstalled items, are you sure to cancel?");
    dorvane->Answer("imgNo");
    EXPECT_EQ(dorvane->Get("FormZK.runControl"), paused ? "3" : "1");
    EXPECT_EQ(dorvane->Get("FormZK.imgGo.Picture"), Skin(paused ? "continue_n.bmp" : "pause_n.bmp"));
    EXPECT_TRUE(folder->Tasks().KeyExists("TAVODorvane"));

    // Yes withdraws the restart and aborts: both run buttons disabled, the
    // message line says why it waits. The window is idle only once the
    // worker has finished the item it is installing, and nothing follows.
    dorvane->Click("FormZK", "imgCancel");
    dorvane->Answer("imgYes");
    if (!itemDone) {
        EXPECT_TRUE(dorvane->WaitFor("FormZK.lblMessage.Caption", "Finishing the last installation...please wait..."));
        ASSERT_TRUE(dorvane->WaitFor("FormZK.runControl", "2"));
        EXPECT_EQ(dorvane->Get("FormZK.imgGo.Enabled"), "False");
        EXPECT_EQ(dorvane->Get("FormZK.imgCancel.Enabled"), "False");
        EXPECT_EQ(dorvane->Get("FormZK.lblMessage.Visible"), "True");
        EXPECT_FALSE(folder->Tasks().KeyExists("TAVODorvane"));
        EXPECT_EQ(dorvane->Get("FormZK.workerState"), "1");
        EXPECT_EQ(dorvane->Get("FormZK.ListView1.Cell[0,2]"), "Installing");
        EXPECT_EQ(dorvane->Get("FormZK.runControl"), "2");
        Release(1);
    }
    EXPECT_TRUE(dorvane->WaitFor("FormZK.runControl", "0", 30000));
    EXPECT_FALSE(folder->Tasks().KeyExists("TAVODorvane"));
    EXPECT_EQ(dorvane->Row(0)[1], "Updated");
    EXPECT_EQ(dorvane->Row(1)[1], "Not installed");
    EXPECT_EQ(one.Starts(), (Lines{"-s -a|" + Folder(1)}));
    EXPECT_EQ(two.Starts(), Lines{});
    EXPECT_EQ(dorvane->Get("FormZK.imgGo.Picture"), Skin("go_n.bmp"));
    EXPECT_EQ(FinishValue(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CancelRun,
                         ::testing::Values(CancelCase{"while_running", false, false},
                                           CancelCase{"while_paused", true, false},
                                           CancelCase{"while_the_paused_worker_waits", true, true}),
                         [](const ::testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

TEST_F(Run, GoShowsTheFaceOfTheRunStateWhenThePointerLeavesIt) {
    Item(1);
    StandInSetup one = Setup(1, OnRelease(1, Installs(1)));
    Item(2, "2.0", {{"SoftwareType", "5"}});
    auto dorvane = StartRunInstalling(0);
    // Over GO and off it again, with no press and no release: the look that
    // the background's button update gives.
    const auto overAndOff = [&](const std::string& over, const std::string& normal) {
        dorvane->MoveOver("FormZK", "imgBg", 20, 200);  // ends the hover of the click
        dorvane->MoveOver("FormZK", "imgGo");
        EXPECT_EQ(dorvane->Get("FormZK.imgGo.Picture"), Skin(over));
        dorvane->MoveOver("FormZK", "imgBg", 20, 200);
        EXPECT_EQ(dorvane->Get("FormZK.imgGo.Picture"), Skin(normal));
    };
    {
        SCOPED_TRACE("running");
        overAndOff("pause_o.bmp", "pause_n.bmp");
    }
    dorvane->Click("FormZK", "imgGo");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.runControl", "3"));
    {
        SCOPED_TRACE("paused");
        overAndOff("continue_o.bmp", "continue_n.bmp");
    }
    dorvane->Click("FormZK", "imgGo");
    Release(1);
    EXPECT_EQ(dorvane->WaitForDialog("msgDialog", 30000), "All installations have been completed.");
}

TEST_F(Run, ClosingTheWindowDuringARunAsksFirstAndYesWithdrawsTheRestart) {
    Item(1);
    StandInSetup one = Setup(1, OnRelease(1, Installs(1)));
    Item(2, "2.0", {{"SoftwareType", "5"}});
    auto dorvane = StartRunInstalling(0);
    folder->Tasks().SetString("Program", "kept", "TAVODorvane");
    const std::string question =
        "Setup program is still running, closing this window can NOT stop the program. Are you sure to close the "
        "window?";

    dorvane->Click("FormZK", "imgClose");
    EXPECT_EQ(dorvane->WaitForDialog(), question);
    dorvane->Answer("imgNo");
    EXPECT_EQ(dorvane->Get("FormZK.Visible"), "True");
    EXPECT_EQ(dorvane->Get("FormZK.runControl"), "1");
    EXPECT_TRUE(folder->Tasks().KeyExists("TAVODorvane"));

    dorvane->Click("FormZK", "imgClose");
    EXPECT_EQ(dorvane->WaitForDialog(), question);
    dorvane->Click("msgDialog", "imgYes");
    unsigned long exitCode = 1;
    ASSERT_TRUE(dorvane->Ended(15000, exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_FALSE(folder->Tasks().KeyExists("TAVODorvane"));
}

TEST_F(Run, ARunThatEndsWhileTheCancelQuestionWaitsIsReportedOnceItIsAnswered) {
    for (const char* answer : {"imgNo", "imgYes"}) {
        SCOPED_TRACE(answer);
        ScratchKey versions("ended");
        cat = CatalogueBuilder();
        AddDriverItem(cat, 1, versions.Path(), "2.0");
        Item(2, "2.0", {{"SoftwareType", "5"}});
        StandInSetup one = Setup(1, OnRelease(1, InstallScript(versions.Path(), "2.0")));
        auto dorvane = StartRunInstalling(0);
        dorvane->Click("FormZK", "imgCancel");
        ASSERT_EQ(dorvane->WaitForDialog(), "There are uninstalled items, are you sure to cancel?");
        // The worker goes through the list; the poll ticks while the question
        // waits. A tick begun after the worker's end has left the report to a
        // tick after the answer, as each tick does while the question waits
        // (the probe answers between ticks, or inside one that shows a box).
        Release(1);
        ASSERT_TRUE(dorvane->WaitFor("FormZK.workerState", "5", 30000));
        const auto ticks = [&] { return StrToInt(dorvane->Get("FormZK.pollTimer.Ticks")); };
        const int ticksAtTheEnd = ticks();
        ASSERT_TRUE(WaitUntil([&] { return ticks() > ticksAtTheEnd; }));
        EXPECT_EQ(dorvane->Get("FormZK.runControl"), "1");
        const std::vector<ShownDialog> boxes = VisibleDialogs(dorvane->ProcessId());
        EXPECT_TRUE(boxes.empty()) << boxes.front().text;
        EXPECT_EQ(dorvane->Get("Application.Forms"), "FormZK\nmsgDialog");
        EXPECT_EQ(dorvane->Get("msgDialog.lblMessage.Caption"), "There are uninstalled items, are you sure to cancel?");
        dorvane->Answer(answer);
        EXPECT_EQ(dorvane->WaitForDialog(), "All installations have been completed.");
        dorvane->Answer("imgOK");
        EXPECT_TRUE(dorvane->WaitFor("FormZK.runControl", "0"));
        EXPECT_EQ(dorvane->Get("FormZK.workerState"), "0");
        EXPECT_EQ(FinishValue(), 1);
        SetFinishValue(7);
    }
}

// The worker's last write of the run log, before the reboot its item asks for,
// fails: the run ends as a failed worker's does, without the reboot and
// without the restart, and the failure is told once the question that waits
// is answered.
TEST_F(Run, ARunLogThatCannotBeWrittenBeforeARebootEndsTheRunWithoutIt) {
    Item(1, "2.0", {{"InstallReboot", "1"}});
    Item(2);
    Item(3, "2.0", {{"SoftwareType", "5"}});
    StandInSetup one = Setup(1, OnRelease(1, Installs(1)));
    StandInSetup two = Setup(2, Installs(2));
    auto dorvane = Start("00");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    dorvane->Click("FormZK", "imgGo");
    dorvane->Answer("imgYes");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.ListView1.Cell[0,2]", "Installing", 30000));
    // The run log can then be neither found nor made again before the reboot.
    const std::string log = TFormZKModel::WindowsFilePath("Kocd_log.ini");
    DeleteFileA(log.c_str());
    DeleteFileA(TFormZKModel::WindowsFilePath("Kocd_tmp.ini").c_str());
    dorvane->Click("FormZK", "imgCancel");
    ASSERT_EQ(dorvane->WaitForDialog(), "There are uninstalled items, are you sure to cancel?");
    Release(1);
    // The worker's last word before the run log and the reboot request.
    ASSERT_TRUE(dorvane->WaitFor("FormZK.lblMessage.Caption", "The system is now rebooting...", 30000));
    dorvane->Answer("imgNo");
    EXPECT_EQ(dorvane->WaitForDialog("msgDialog", 30000), "Can not create log file: " + log);
    dorvane->Answer("imgOK");
    EXPECT_TRUE(dorvane->WaitFor("FormZK.runControl", "0"));
    EXPECT_EQ(dorvane->Get("FormZK.workerState"), "0");
    EXPECT_EQ(Reboots(), Lines{});
    EXPECT_EQ(two.Starts(), Lines{});
    EXPECT_FALSE(PathExists(log));
    EXPECT_FALSE(folder->Tasks().KeyExists("TAVODorvane"));
}

TEST_F(Run, TheRebootMarkerAsksForARebootAndNoLeavesTheRunFinished) {
    Item(1);
    SetupScript script = Installs(1);
    script.install.push_back("reboot-marker");
    StandInSetup one = Setup(1, script);
    Item(2, "2.0", {{"SoftwareType", "5"}});
    auto dorvane = Start("00");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    dorvane->Click("FormZK", "imgGo");
    ShownDialog box = dorvane->WaitForBox(30000);
    EXPECT_EQ(box.text, "System needs to reboot to complete the installation. Do you want to reboot now?");
    dorvane->PressBox(box, IDNO);
    EXPECT_TRUE(dorvane->WaitFor("FormZK.runControl", "0"));
    EXPECT_EQ(FinishValue(), 1);
    EXPECT_EQ(Reboots(), Lines{});
}

TEST_F(Run, YesToTheRebootRebootsAndEndsWithoutFinishing) {
    Item(1);
    SetupScript script = Installs(1);
    script.install.push_back("reboot-marker");
    StandInSetup one = Setup(1, script);
    Item(2, "2.0", {{"SoftwareType", "5"}});
    auto dorvane = Start("00");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    dorvane->Click("FormZK", "imgGo");
    ShownDialog box = dorvane->WaitForBox(30000);
    dorvane->PressBox(box, IDYES);
    ASSERT_TRUE(dorvane->Ended(10000));
    EXPECT_EQ(Reboots().size(), 1u);
    EXPECT_EQ(FinishValue(), 0);
}

TEST_F(Run, AFailedRebootIsReportedAndTheWindowReturnsToIdle) {
    // The item asks for a reboot after its install; the request fails.
    Item(1, "2.0", {{"InstallReboot", "1"}});
    Item(2);
    StandInSetup one = Setup(1, Installs(1));
    StandInSetup two = Setup(2, Installs(2));
    Item(3, "2.0", {{"SoftwareType", "5"}});
    auto dorvane = Start("00", {{"DORVANE_TEST_REBOOT_ANSWER", "0"}});
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    dorvane->Click("FormZK", "imgGo");
    EXPECT_EQ(dorvane->WaitForDialog(), "Number of Reboots after the installation:1   \nInstall now?");
    dorvane->Answer("imgYes");
    EXPECT_EQ(dorvane->WaitForDialog("msgDialog", 30000),
              "The system could not be restarted. Please restart it to complete the installation.");
    // The worker's last word before the reboot request.
    EXPECT_EQ(dorvane->Get("FormZK.lblMessage.Caption"), "The system is now rebooting...");
    dorvane->Answer("imgOK");
    EXPECT_TRUE(dorvane->WaitFor("FormZK.runControl", "0"));
    EXPECT_EQ(dorvane->Get("FormZK.workerState"), "0");
    EXPECT_EQ(Reboots().size(), 1u);
    EXPECT_EQ(two.Starts(), Lines{});
    // The user is asked to restart: the run still goes on after the logon.
    EXPECT_TRUE(folder->Tasks().KeyExists("TAVODorvane"));
    EXPECT_THAT(RunOnceValue(), ::testing::EndsWith("\\Loading.exe"));
}

TEST_F(Run, TheUnattendedModeInstallsWithoutAskingAndEnds) {
    Item(1, "2.0", {{"InstallReboot", "1"}});
    Item(2);
    StandInSetup one = Setup(1, Installs(1));
    StandInSetup two = Setup(2, Installs(2));
    auto dorvane = Start("00 -RECOVER");
    unsigned long exitCode = 1;
    ASSERT_TRUE(dorvane->Ended(40000, exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(one.Starts(), (Lines{"-s -a|" + Folder(1)}));
    EXPECT_EQ(two.Starts(), (Lines{"-s -a|" + Folder(2)}));
    EXPECT_EQ(Reboots(), Lines{});
    EXPECT_EQ(FinishValue(), 0);
}

TEST_F(Run, TheUnattendedRunShowsTheWindowDisabledAndGoesBeforeAWizardItem) {
    Item(1);
    StandInSetup one = Setup(1, OnRelease(1, Installs(1)));
    auto dorvane = Start("00 -i1 -Recover");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.ListView1.Cell[0,2]", "Installing", 30000));
    EXPECT_EQ(dorvane->Get("FormZK.Visible"), "True");
    EXPECT_EQ(dorvane->Get("FormZK.Enabled"), "False");
    Release(1);
    unsigned long exitCode = 1;
    ASSERT_TRUE(dorvane->Ended(30000, exitCode));
    EXPECT_EQ(exitCode, 0u);
    // The silent install of the run, not the wizard's own setup.
    EXPECT_EQ(one.Starts(), (Lines{"-s -a|" + Folder(1)}));
}

TEST_F(Run, TheSwitchWrittenWithASlashIsNoUnattendedRun) {
    Item(1, "2.0", {{"InstallReboot", "1"}});
    StandInSetup one = Setup(1, Installs(1));
    Item(2, "2.0", {{"SoftwareType", "5"}});
    auto dorvane = Start("00 /recover");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    // An attended start: the window takes input, nothing runs, and the item
    // still asks for its reboot.
    EXPECT_EQ(dorvane->Get("FormZK.Enabled"), "True");
    EXPECT_EQ(dorvane->Get("FormZK.runControl"), "0");
    EXPECT_EQ(dorvane->Row(0)[4], "Yes");
    EXPECT_EQ(one.Starts(), Lines{});
}

TEST_F(Run, TheUnattendedModeWithNothingToInstallEndsAtOnce) {
    Item(1);
    Installed(1, "2.0");
    auto dorvane = Start("00 -recover");
    ASSERT_TRUE(dorvane->Ended(15000));
}

TEST_F(Run, TheDialogButtonsShowTheirLooks) {
    Item(1, "2.0", {{"InstallReboot", "1"}});
    Item(2, "2.0", {{"SoftwareType", "5"}});
    auto dorvane = Start("00");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    dorvane->Click("FormZK", "imgGo");
    ASSERT_FALSE(dorvane->WaitForDialog().empty());
    const auto look = [&](const char* button) { return dorvane->Get(std::string("msgDialog.") + button + ".Picture"); };
    EXPECT_EQ(look("imgYes"), Skin("cfg_yes_n.bmp"));
    // Over one button; a move straight on to the next changes nothing there.
    dorvane->MoveOver("msgDialog", "imgYes");
    EXPECT_EQ(look("imgYes"), Skin("cfg_yes_o.bmp"));
    dorvane->MoveOver("msgDialog", "imgNo");
    EXPECT_EQ(look("imgNo"), Skin("cfg_no_n.bmp"));
    EXPECT_EQ(look("imgYes"), Skin("cfg_yes_o.bmp"));
    // The background puts the normal looks back; then the next button shows its own.
    dorvane->MoveOver("msgDialog", "imgBg", 200, 30);
    EXPECT_EQ(look("imgYes"), Skin("cfg_yes_n.bmp"));
    dorvane->MoveOver("msgDialog", "imgNo");
    EXPECT_EQ(look("imgNo"), Skin("cfg_no_o.bmp"));
    HWND window = dorvane->Probe().GetWindow("msgDialog.Handle");
    const LPARAM at = MAKELPARAM(StrToInt(dorvane->Get("msgDialog.imgNo.Left")) + 5,
                                 StrToInt(dorvane->Get("msgDialog.imgNo.Top")) + 5);
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    EXPECT_EQ(look("imgNo"), Skin("cfg_no_d.bmp"));
    SendMessageA(window, WM_LBUTTONUP, 0, at);
    ASSERT_TRUE(dorvane->WaitFor("msgDialog.Visible", "False"));
    EXPECT_EQ(look("imgNo"), Skin("cfg_no_n.bmp"));
    // No: nothing started.
    EXPECT_EQ(dorvane->Get("FormZK.runControl"), "0");
}
