// The start modes of Dorvane.exe and their errors: the command line, the
// single instance, the catalogue, the chooser, the wizard item, the resume
// start, the failures while the window is made, the Japanese character set
// and the translation of every text the window shows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dorvane_fixture.h"
#include "formzk_model.h"
#include "inifiles.h"
#include "sysutils.h"

using namespace testing_support;
using Lines = std::vector<std::string>;

namespace {

class StartMode : public DorvaneTest {
protected:
    std::string Folder(int n) const { return cd.Root() + "Bin\\Item" + std::to_string(n) + "\\"; }
    // A box of the program: its text, after pressing OK; "" when none shows.
    std::string BoxText(Dorvane& dorvane, int button = IDOK) {
        ShownDialog box = dorvane.WaitForBox();
        if (box.window) dorvane.PressBox(box, button);
        return box.text;
    }
};

struct ParameterCase {
    const char* name;
    const char* arguments;
    const char* box;
};

class BadParameter : public StartMode, public ::testing::WithParamInterface<ParameterCase> {};

}  // namespace

TEST_P(BadParameter, IsShownAndTheProgramEnds) {
    Item(1);
    auto dorvane = Start(GetParam().arguments);
    EXPECT_EQ(BoxText(*dorvane), GetParam().box);
    unsigned long exitCode = 99;
    ASSERT_TRUE(dorvane->Ended(10000, exitCode));
    EXPECT_EQ(exitCode, 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadParameter,
                         ::testing::Values(ParameterCase{"one_character", "0", "Parameter error: wanted 00 or 01 or ... gotten 0"},
                                           ParameterCase{"no_digit", "0x5", "Parameter error: wanted 00 or 01 or ... gotten 0x5"}),
                         [](const ::testing::TestParamInfo<ParameterCase>& info) { return std::string(info.param.name); });

TEST_F(StartMode, WithoutAModeParameterWarnsAndStartsOnTheDriversTab) {
    Item(1, "2.0", {{"SoftwareType", "5"}});
    auto dorvane = Start("");
    ShownDialog box = dorvane->WaitForBox();
    EXPECT_EQ(box.caption, "Warning");
    EXPECT_EQ(box.text, "Command-line parameter error!!");
    dorvane->PressBox(box, IDOK);
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    EXPECT_EQ(dorvane->Get("FormZK.plColumn1.Caption"), "Driver");
    // A second instance says so and ends.
    auto second = Start("00");
    EXPECT_EQ(BoxText(*second), "Dorvane is running.");
    EXPECT_TRUE(second->Ended());
}

TEST_F(StartMode, TheUtilitiesTabIgnoresTheThirdCharacter) {
    cat.Driver(1, {{"Tab", "1"}, {"SoftwareType", "5"}});
    auto dorvane = Start("abc 012");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    EXPECT_EQ(dorvane->Get("FormZK.tab"), "1");
    EXPECT_EQ(dorvane->Get("FormZK.plColumn1.Caption"), "Utility");
}

TEST_F(StartMode, WithoutACatalogueAsksForTheLauncherAndEnds) {
    auto dorvane = std::make_unique<Dorvane>(*folder, "00");
    EXPECT_EQ(dorvane->WaitForDialog(), "Please run Zoradid.exe first!!");
    dorvane->Click("msgDialog", "imgOK");
    EXPECT_TRUE(dorvane->Ended());
}

TEST_F(StartMode, AnErrorWhileTheWindowIsMadeEndsTheProgramWithAFailure) {
    Item(1);
    for (const char* arguments : {"-i 00", "1"}) {
        SCOPED_TRACE(arguments);
        auto dorvane = Start(arguments);
        EXPECT_THAT(BoxText(*dorvane), ::testing::HasSubstr("is not a valid integer value"));
        unsigned long exitCode = 0;
        ASSERT_TRUE(dorvane->Ended(10000, exitCode));
        EXPECT_NE(exitCode, 0u);
    }
    // A skin bitmap that cannot be loaded.
    Language empty;
    empty.folder = scratch.Path();
    folder = std::make_unique<DorvaneFolder>(empty);
    auto dorvane = Start("00");
    EXPECT_THAT(BoxText(*dorvane), ::testing::HasSubstr("go_n.bmp"));
    unsigned long exitCode = 0;
    ASSERT_TRUE(dorvane->Ended(10000, exitCode));
    EXPECT_NE(exitCode, 0u);
}

TEST_F(StartMode, TheChooserInstallsAtOnceOrEndsTheProgram) {
    Item(1);
    StandInSetup one = Setup(1, Installs(1));
    auto dorvane = Start("00");
    ASSERT_TRUE(dorvane->WaitFor("actionDialog.Visible", "True"));
    EXPECT_EQ(dorvane->Get("actionDialog.gbConfig.Caption"), "Please select your action");
    EXPECT_EQ(dorvane->Get("actionDialog.lblConfig1.Caption"), "Install drivers automatically from Dorvane(recommended)");
    EXPECT_EQ(dorvane->Get("actionDialog.imgYes.Visible"), "False");
    EXPECT_EQ(dorvane->Get("actionDialog.rbConfig1.Checked"), "True");
    dorvane->Answer("imgOK", "actionDialog");
    EXPECT_EQ(dorvane->WaitForDialog("msgDialog", 30000), "All installations have been completed.");
    EXPECT_EQ(dorvane->Get("FormZK.Visible"), "True");
    dorvane->Answer("imgOK");
    EXPECT_EQ(one.Starts(), (Lines{"-s -a|" + Folder(1)}));
    dorvane->Click("FormZK", "imgClose");
    ASSERT_TRUE(dorvane->Ended());

    auto closed = Start("00");
    ASSERT_TRUE(closed->WaitFor("actionDialog.Visible", "True"));
    closed->Click("actionDialog", "imgClose");
    ASSERT_TRUE(closed->Ended());
}

TEST_F(StartMode, TheWizardAsksForAPrerequisiteOrLaunchesTheItemsOwnSetup) {
    Item(1, "2.0", {{"Dependency", "0x10"}, {"Title", "Wizard item"}});
    Item(2, "2.0", {{"Dependency", "0x1F"}, {"Title", "Prerequisite"}});
    StandInSetup one = Setup(1, Installs(1));
    auto asking = Start("-I1 00");
    ShownDialog box = asking->WaitForBox();
    EXPECT_EQ(box.text, "You should install Prerequisite before installing Wizard item. Install Prerequisite now?");
    asking->PressBox(box, IDNO);
    ASSERT_TRUE(asking->Ended());

    Installed(2, "2.0");
    auto launching = Start("00 -i1");
    ASSERT_TRUE(launching->Ended());
    EXPECT_TRUE(WaitUntil([&] { return !one.Starts().empty(); }));
    EXPECT_EQ(one.Starts(), (Lines{"-a|" + Folder(1)}));

    // A number that no item carries ends with a message.
    auto missing = Start("00 -i9");
    EXPECT_EQ(missing->WaitForDialog(), "There is no setup item 9 in the catalogue.");
    missing->Click("msgDialog", "imgOK");
    unsigned long exitCode = 0;
    ASSERT_TRUE(missing->Ended(10000, exitCode));
    EXPECT_EQ(exitCode, 1u);
}

TEST_F(StartMode, YesToTheWizardQuestionInstallsThePrerequisiteAndTheItem) {
    Item(1, "2.0", {{"Dependency", "0x1F"}, {"Title", "Prerequisite"}});
    Item(2, "2.0", {{"Dependency", "0x10"}, {"Title", "Wizard item"}});
    StandInSetup one = Setup(1, Installs(1));
    StandInSetup two = Setup(2, Installs(2));
    auto dorvane = Start("00 -i2");
    ShownDialog box = dorvane->WaitForBox();
    EXPECT_EQ(box.text, "You should install Prerequisite before installing Wizard item. Install Prerequisite now?");
    EXPECT_EQ(box.caption, "Setup Wizard");
    dorvane->PressBox(box, IDYES);
    EXPECT_EQ(dorvane->WaitForDialog("msgDialog", 30000), "All installations have been completed.");
    EXPECT_EQ(dorvane->Get("msgDialog.Label1.Caption"), "Setup Wizard");
    EXPECT_EQ(dorvane->Get("FormZK.Visible"), "True");
    EXPECT_EQ(dorvane->Get("FormZK.imgWizard.Visible"), "True");
    EXPECT_EQ(dorvane->Row(0)[1], "Completed");
    EXPECT_EQ(dorvane->Row(1)[1], "Completed");
    dorvane->Answer("imgOK");
    EXPECT_EQ(one.Starts(), (Lines{"-s -a|" + Folder(1)}));
    EXPECT_EQ(two.Starts(), (Lines{"-s -a|" + Folder(2)}));
}

TEST_F(StartMode, ShowingTheListMinimisesTheAutorunWindowsOwner) {
    Item(1, "2.0", {{"SoftwareType", "5"}});
    StartedProgram autorun(Quote(DeliverablesDir() + "Autorun.exe") + " 60");
    HWND form = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (form = FindWindowA("TKoAutorunForm", nullptr)) != nullptr; }));
    HWND owner = GetWindow(form, GW_OWNER);
    ASSERT_NE(owner, nullptr);
    EXPECT_FALSE(IsIconic(owner));
    auto dorvane = Start("00");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    EXPECT_TRUE(WaitUntil([&] { return IsIconic(owner) != FALSE; }));
}

TEST_F(StartMode, TheResumeStartGoesOnFromTheRunLog) {
    Item(1, "2.0", {{"UpgradeType", "3"}, {"UninstallFinishType", "0"}});
    Item(2, "2.0", {{"UpgradeType", "3"}, {"UninstallFinishType", "0"}});
    Item(3);
    StandInSetup one = Setup(1, Installs(1));
    StandInSetup two = Setup(2, OnRelease(2, Installs(2)));
    StandInSetup three = Setup(3, Installs(3));
    cat.Set("(1)Selected", "1").Set("(1)Done", "1");
    cat.Set("(2)Selected", "1").Set("(2)isUninstalled", "1");
    cat.Set("(3)Selected", "0");
    cat.Set("InitialDir", cd.Root());
    cat.Write("Kocd_log.ini");
    auto dorvane = Start("10");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.ListView1.Cell[1,2]", "Installing", 30000));
    // No press on GO started this run: its face comes from the button update.
    EXPECT_EQ(dorvane->Get("FormZK.imgGo.Picture"), DeliverablesDir() + "English\\pause_n.bmp");
    Release(2);
    EXPECT_EQ(dorvane->WaitForDialog("msgDialog", 30000), "All installations have been completed.");
    EXPECT_EQ(dorvane->Row(0)[1], "Completed");
    EXPECT_EQ(dorvane->Row(1)[1], "Completed");
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.Checked[2]"), "False");
    dorvane->Answer("imgOK");
    EXPECT_EQ(one.Starts(), Lines{});
    EXPECT_EQ(two.Starts(), (Lines{"-s -a|" + Folder(2)}));
    EXPECT_EQ(three.Starts(), Lines{});
}

TEST_F(StartMode, AResumeWithoutARunLogIsANormalStartOnItsTab) {
    Item(1, "2.0", {{"Tab", "1"}});
    StandInSetup one = Setup(1, Installs(1));
    auto dorvane = Start("11");
    ASSERT_TRUE(dorvane->WaitFor("actionDialog.Visible", "True"));
    EXPECT_EQ(dorvane->Get("actionDialog.lblConfig1.Caption"), "Install utilities automatically from Dorvane(recommended)");
    EXPECT_EQ(dorvane->Get("FormZK.runControl"), "0");
    // The normal start's copy of the catalogue.
    EXPECT_TRUE(PathExists(TFormZKModel::WindowsFilePath("Kocd_log.ini")));
    EXPECT_EQ(one.Starts(), Lines{});
}

TEST_F(StartMode, AResumeWithNothingLeftToDoCompletesTheRunAndWithdrawsTheRestart) {
    Item(1);
    Item(2);
    StandInSetup one = Setup(1, Installs(1));
    StandInSetup two = Setup(2, Installs(2));
    cat.Set("(1)Selected", "1").Set("(1)Done", "1");
    cat.Set("(2)Selected", "1").Set("(2)Done", "2");
    cat.Set("InitialDir", cd.Root());
    cat.Write("Kocd_log.ini");
    folder->Tasks().SetString("Program", "kept", "TAVODorvane");
    auto dorvane = Start("10");
    EXPECT_EQ(dorvane->WaitForDialog("msgDialog", 30000), "All installations have been completed.");
    EXPECT_EQ(dorvane->Get("FormZK.workerState"), "5");
    EXPECT_EQ(dorvane->Row(0)[1], "Completed");
    EXPECT_EQ(dorvane->Row(1)[1], "Failed");
    // The worker withdraws the restart after its last state.
    EXPECT_TRUE(WaitUntil([&] { return !folder->Tasks().KeyExists("TAVODorvane"); }));
    dorvane->Answer("imgOK");
    EXPECT_TRUE(dorvane->WaitFor("FormZK.runControl", "0"));
    EXPECT_EQ(FinishValue(), 1);
    EXPECT_EQ(one.Starts(), Lines{});
    EXPECT_EQ(two.Starts(), Lines{});
}

TEST_F(StartMode, TheJapaneseLanguageSetsTheShiftJisCharacterSet) {
    Language japanese;
    japanese.name = "JAPANESE";
    folder = std::make_unique<DorvaneFolder>(japanese);
    Item(1, "2.0", {{"SoftwareType", "5"}});
    auto dorvane = Start("00");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    EXPECT_EQ(dorvane->Get("FormZK.ListView1.Font.Charset"), "128");
    EXPECT_EQ(dorvane->Get("FormZK.lblMessage.Font.Charset"), "128");
    EXPECT_EQ(dorvane->Get("FormZK.plColumn2.Font.Charset"), "128");
    EXPECT_NE(dorvane->Get("FormZK.plColumn0.Font.Charset"), "128");
    EXPECT_NE(dorvane->Get("FormZK.lblPercent.Font.Charset"), "128");
    EXPECT_EQ(dorvane->Get("msgDialog.lblConfig1.Font.Charset"), "128");
}

TEST_F(StartMode, EveryTextOfTheWindowPassesThroughTheTranslation) {
    Language marked;
    for (const char* text : {"Driver", "Status", "Available Version", "Installed Version", "Reboot", "Not installed",
                             "Outdated", "Updated", "None", "Yes", "No",
                             "Please select the items you wish to install, and click GO to start the installation.",
                             "Start to install the selected items",
                             "Dorvane does not support the installation of TheSoftware. Please install this software "
                             "from Support CD."})
        marked.translations[text] = std::string("#") + text;
    folder = std::make_unique<DorvaneFolder>(marked);
    Item(1, "2.0", {{"InstallReboot", "1"}});
    Item(2, "2.0", {{"SoftwareType", "5"}, {"Title", "Grey"}});
    Installed(2, "2.0");
    auto dorvane = Start("00");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    EXPECT_EQ(dorvane->Get("FormZK.plColumn1.Caption"), "#Driver");
    EXPECT_EQ(dorvane->Get("FormZK.plColumn4.Caption"), "#Installed Version");
    EXPECT_EQ(dorvane->Get("FormZK.plColumn5.Caption"), "#Reboot");
    EXPECT_EQ(dorvane->Row(0), (std::vector<std::string>{"Item 1", "#Not installed", "2.0", "#None", "#Yes"}));
    EXPECT_EQ(dorvane->Row(1), (std::vector<std::string>{"Grey", "#Updated", "2.0", "2.0", "#No"}));
    EXPECT_EQ(dorvane->Get("FormZK.lblMessage.Caption"),
              "#Please select the items you wish to install, and click GO to start the installation.");
    dorvane->MoveOver("FormZK", "imgBg", 20, 200);  // ends any hover the pointer began
    dorvane->MoveOver("FormZK", "imgGo");
    EXPECT_EQ(dorvane->Get("FormZK.lblMessage.Caption"), "#Start to install the selected items");
}
