#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "catalogue_builder.h"
#include "fake_model.h"
#include "inifiles.h"
#include "registry.h"
#include "runner_support.h"
#include "sysutils.h"

using testing_support::CatalogueBuilder;
using testing_support::FastClock;
using testing_support::ClearRunOnceValue;
using testing_support::ProgramFolder;
using testing_support::RecordedReboots;
using testing_support::RunOnceValue;
using testing_support::ScratchKey;
using testing_support::SetupScript;
using testing_support::StandInSetup;
using testing_support::TempDir;
using testing_support::TestSupportCd;
using testing_support::WaitUntil;
using testing_support::WindowsDirFiles;
using Lines = std::vector<std::string>;

namespace {

// A run of the worker on catalogue items whose setups are stand-ins on a
// test CD. An item's setup writes its version under its own key, where the
// item's checks look, and then sets its generated "Finish" flag.
class Worker : public testing::Test {
protected:
    Worker() {
        model.waitClock = &clock;
        model.programFolder = program.Path();
        model.programName = "Dorvane.exe";
        ClearRunOnceValue();
    }
    ~Worker() override {
        ClearRunOnceValue();
        testing_support::RemoveTree(model.CopyFolder());
    }

    std::string ItemKey(int n) const { return key.Path() + "\\Item" + std::to_string(n); }
    std::string ProductKey(int n) const { return key.SubKey().substr(9) + "\\Item" + std::to_string(n) + "\\"; }

    // Item n of the drivers tab in folder "Item<n>\", offering version 2.0.
    void Item(int n, std::map<std::string, std::string> keys = {}) {
        std::map<std::string, std::string> all = {
            {"Path", "Item" + std::to_string(n) + "\\"},
            {"Version", "2.0"},
            {"VendorProductKey", ProductKey(n)},
            {"ExistCount", "1"},
            {"Exist1Type", "0"},
            {"Exist1RegistryPath", ItemKey(n)},
            {"Exist1RegistryValueName", "Version"},
            {"VersionCount", "1"},
            {"Version1Type", "0"},
            {"Version1RegistryPath", ItemKey(n)},
            {"Version1RegistryValueName", "Version"},
            {"InstallFinishType", "1"},
            {"InstallFinishTimeOutSecond", "60"},
        };
        for (const auto& [k, v] : keys) all[k] = v;
        cat.Driver(n);
        for (const auto& [k, v] : all) cat.Set("(" + std::to_string(n) + ")" + k, v);
    }
    // The script of a setup that installs `version` of item n.
    SetupScript Installs(int n, const std::string& version = "2.0") const {
        SetupScript script;
        script.install = {"set|" + ItemKey(n) + "|Version|string|" + version,
                          "set|" + ItemKey(n) + "\\Dorvane|Finish|dword|1"};
        return script;
    }
    StandInSetup Setup(int n, const SetupScript& script) {
        return testing_support::AddSetup(cd, "Item" + std::to_string(n) + "\\", script);
    }
    std::string Folder(int n) const { return cd.Root() + "Bin\\Item" + std::to_string(n) + "\\"; }

    // Reads the catalogue and takes the ticks, as GO does.
    void Load(std::vector<bool> ticks) {
        cat.Write();
        ASSERT_TRUE(model.ReadSetupItems("Kocd_tmp.ini"));
        model.sourceRoot = cd.Root();
        model.ticks = std::move(ticks);
        model.SyncSelection();
        ASSERT_TRUE(model.CreateRunLog());
    }
    void Run() { EXPECT_EQ(InstallThreadProc(static_cast<TFormZKModel*>(&model)), 0u); }
    std::vector<std::string> Done() const {
        std::vector<std::string> done;
        for (const auto& item : model.items) done.push_back(item->Done);
        return done;
    }
    static std::string LogKey(const std::string& name) {
        TIniFile log(TFormZKModel::WindowsFilePath("Kocd_log.ini"));
        return log.ReadString("SETUP_ITEM", name, "<missing>");
    }

    WindowsDirFiles files;
    ScratchKey key{"worker"};
    ProgramFolder program{"Prog" + std::to_string(GetCurrentProcessId())};
    TestSupportCd cd;
    CatalogueBuilder cat;
    FakeModel model;
    FastClock clock;
    RecordedReboots reboots;
};

TEST_F(Worker, InstallsTheTickedItemsInOrderAndShowsEachStep) {
    Item(1);
    Item(2);
    Item(3);
    StandInSetup one = Setup(1, Installs(1));
    StandInSetup two = Setup(2, Installs(2));
    StandInSetup three = Setup(3, Installs(3, "3.1"));
    Load({true, false, true});
    Run();

    EXPECT_EQ(model.screen, (Lines{
                                "status 0 Preparing for setup", "status 2 Preparing for setup", "progress 0/2",
                                "working 0", "status 0 Installing", "installed 0 2.0", "status 0 Completed",
                                "progress 0/2", "status 0 Completed", "status 2 Preparing for setup", "progress 1/2",
                                "working 2", "status 2 Installing", "installed 2 3.1", "status 2 Completed",
                                "progress 1/2", "status 0 Completed", "status 2 Completed", "progress 2/2",
                                "repaint",
                            }));
    EXPECT_EQ(Done(), (Lines{"1", "0", "1"}));
    EXPECT_EQ(model.items[0]->OldVersion, "2.0");
    EXPECT_EQ(model.items[2]->OldVersion, "3.1");
    EXPECT_EQ(one.Starts(), Lines{"-s -a|" + Folder(1)});
    EXPECT_TRUE(two.Starts().empty());
    EXPECT_EQ(three.Starts(), Lines{"-s -a|" + Folder(3)});
    EXPECT_EQ(model.workerState, WorkerState::allDone);
    EXPECT_EQ(model.doneCount, 2);
    EXPECT_EQ(model.currentIndex, 2);
    EXPECT_EQ(model.WorkerFailure(), "");
    // The signals ended the waits, not their time-outs: a single time-out
    // would take 120 seconds of the clock, however loaded the machine is.
    EXPECT_LT(clock.Elapsed(), 120);
    EXPECT_TRUE(model.boxes.empty());
    EXPECT_EQ(model.hooksUnderLock, 0);
    EXPECT_EQ(reboots.Count(), 0);
}

TEST_F(Worker, ASetupThatCannotBeStartedFailsItsRowAndTheRunGoesOn) {
    Item(1);                              // a setup file that is no program
    Item(2, {{"Path", "Missing\\"}});     // no setup at all
    Item(3, {{"InstallFinishType", "-1"}, {"Version", ""}});
    cd.AddItem("Item1\\", "not a program");
    StandInSetup three = Setup(3, SetupScript{});
    Load({true, true, true});
    Run();

    EXPECT_EQ(Done(), (Lines{"2", "2", "1"}));
    EXPECT_EQ(model.ScreenWith("status 0"), (Lines{"status 0 Preparing for setup", "status 0 Installing",
                                                   "status 0 Failed", "status 0 Failed"}));
    EXPECT_EQ(model.ScreenWith("installed"), Lines{"installed 2 "});
    // A failed item is counted at the next completed one.
    EXPECT_EQ(model.ScreenWith("progress"), (Lines{"progress 0/3", "progress 0/3", "progress 3/3"}));
    // Its wait does not wait for it.
    EXPECT_TRUE(WaitUntil([&] { return three.Starts().size() == 1; }));
    EXPECT_TRUE(model.boxes.empty());
    EXPECT_EQ(model.workerState, WorkerState::allDone);
}

TEST_F(Worker, AnItemWhosePrerequisitesStillNeedInstallingIsRefused) {
    Item(1, {{"Dependency", "0x10"}});
    Item(2, {{"Dependency", "0x11"}});
    Item(3, {{"Dependency", "0x20"}});
    Item(4, {{"Dependency", "0x21"}, {"OldVersion", "2.0"}});  // up to date
    StandInSetup one = Setup(1, Installs(1));
    StandInSetup two = Setup(2, Installs(2));
    StandInSetup three = Setup(3, Installs(3));
    Load({true, true, true, false});
    Run();

    // Listed before its prerequisite, item 1 fails in this run.
    EXPECT_EQ(Done(), (Lines{"2", "1", "1", "0"}));
    EXPECT_TRUE(one.Starts().empty());
    EXPECT_EQ(two.Starts().size(), 1u);
    EXPECT_EQ(three.Starts().size(), 1u);
    EXPECT_TRUE(model.warnings.empty());
}

struct UpgradeCase {
    const char* upgradeType;
    const char* oldVersion;
    const char* isUninstalled;
    bool uninstallFirst;
};

void PrintTo(const UpgradeCase& c, std::ostream* os) {
    *os << "type " << c.upgradeType << ", installed '" << c.oldVersion << "', uninstalled " << c.isUninstalled;
}

class UninstallFirst : public Worker, public testing::WithParamInterface<UpgradeCase> {};

TEST_P(UninstallFirst, FollowsTheUpgradeType) {
    const UpgradeCase& c = GetParam();
    // The uninstall ends when its setup has removed the product key.
    Item(1, {{"UpgradeType", c.upgradeType},
             {"OldVersion", c.oldVersion},
             {"isUninstalled", c.isUninstalled},
             {"UninstallFinishType", "1"},
             {"UninstallFinishTimeOutSecond", "60"}});
    key.SetDword("Finish", 0, "Item1\\Dorvane");
    SetupScript script = Installs(1);
    script.uninstall = {"delete-key|" + ItemKey(1)};
    StandInSetup setup = Setup(1, script);
    Load({true});
    Run();

    Lines expected = {"-s -a|" + Folder(1)};
    if (c.uninstallFirst) expected.insert(expected.begin(), "-su -a|" + Folder(1));
    EXPECT_EQ(setup.Starts(), expected);
    EXPECT_EQ(model.items[0]->isUninstalled, c.uninstallFirst ? "1" : c.isUninstalled);
    EXPECT_EQ(model.items[0]->Done, "1");
    EXPECT_EQ(model.items[0]->OldVersion, "2.0");
}

INSTANTIATE_TEST_SUITE_P(Cases, UninstallFirst,
                         testing::Values(UpgradeCase{"0", "1.0", "0", false}, UpgradeCase{"1", "None", "0", false},
                                         UpgradeCase{"1", "", "0", false}, UpgradeCase{"1", "1.0", "0", true},
                                         UpgradeCase{"2", "1.0", "0", false}, UpgradeCase{"3", "", "0", true},
                                         UpgradeCase{"3", "1.0", "1", false}, UpgradeCase{"-1", "1.0", "0", false},
                                         UpgradeCase{"x", "1.0", "0", false}));

TEST_F(Worker, AnUninstallThatCannotBeStartedIsNotedAndTheInstallIsTried) {
    Item(1, {{"UpgradeType", "3"}, {"UninstallFinishType", "-1"}});
    Load({true});
    Run();
    EXPECT_EQ(model.items[0]->isUninstalled, "2");
    EXPECT_EQ(model.items[0]->Done, "2");
    EXPECT_EQ(model.workerState, WorkerState::allDone);
}

TEST_F(Worker, PauseAndAbortActBetweenItemsOnly) {
    Item(1);
    Item(2, {{"InstallReboot", "1"}});
    Item(3);
    SetupScript slow = Installs(1);
    slow.install.insert(slow.install.begin(), "sleep|1500");
    StandInSetup one = Setup(1, slow);
    SetupScript slowReboot = Installs(2);
    slowReboot.install.insert(slowReboot.install.begin(), "sleep|1500");
    StandInSetup two = Setup(2, slowReboot);
    StandInSetup three = Setup(3, Installs(3));
    Load({true, true, true});
    model.runControl = RunControl::running;
    ASSERT_TRUE(model.StartWorker());

    ASSERT_TRUE(WaitUntil([&] { return one.Starts().size() == 1; }));
    model.runControl = RunControl::paused;  // paused during item 1: it runs to its end
    ASSERT_TRUE(WaitUntil([&] { return model.CopyItem(0).Done == "1"; }));
    Sleep(700);
    EXPECT_TRUE(two.Starts().empty());
    EXPECT_FALSE(model.WorkerEnded());

    model.runControl = RunControl::running;
    ASSERT_TRUE(WaitUntil([&] { return two.Starts().size() == 1; }));
    model.runControl = RunControl::aborting;  // aborted during item 2, which asks for a reboot
    ASSERT_TRUE(WaitUntil([&] { return model.WorkerEnded(); }));

    EXPECT_EQ(model.workerState, WorkerState::aborted);
    EXPECT_EQ(Done(), (Lines{"1", "1", "0"}));
    EXPECT_TRUE(three.Starts().empty());
    EXPECT_EQ(reboots.Count(), 0);
    EXPECT_EQ(model.hooksUnderLock, 0);
}

TEST_F(Worker, AnItemThatAsksForARebootEndsTheRunWithTheReboot) {
    Item(1, {{"InstallReboot", "1"}});
    Item(2);
    StandInSetup one = Setup(1, Installs(1));
    StandInSetup two = Setup(2, Installs(2));
    Load({true, true});
    Run();

    EXPECT_EQ(reboots.Count(), 1);
    EXPECT_EQ(reboots.LastFlags(), static_cast<UINT>(EWX_REBOOT | EWX_FORCE));
    EXPECT_EQ(model.workerState, WorkerState::working);
    EXPECT_EQ(model.WorkerFailure(), "");
    EXPECT_EQ(model.screen.back(), "message The system is now rebooting...");
    EXPECT_TRUE(two.Starts().empty());
    // The log holds the state at the reboot, and the restart is registered.
    EXPECT_EQ(LogKey("(1)Done"), "1");
    EXPECT_EQ(LogKey("(1)OldVersion"), "2.0");
    EXPECT_EQ(LogKey("(2)Done"), "0");
    EXPECT_EQ(LogKey("(2)Selected"), "1");
    EXPECT_TRUE(model.copyDone);
    EXPECT_TRUE(FileExists(model.CopyFolder() + "\\Loading.exe"));
    EXPECT_EQ(program.Tasks().ReadString("Arguments", "TAVODorvane"), "10");
    EXPECT_NE(RunOnceValue(), "<none>");
}

TEST_F(Worker, AFailedRebootRequestEndsTheRunWithItsReason) {
    RecordedReboots refused(FALSE);
    Item(1, {{"InstallReboot", "1"}});
    StandInSetup one = Setup(1, Installs(1));
    Load({true});
    Run();
    EXPECT_EQ(refused.Count(), 1);
    EXPECT_EQ(model.workerState, WorkerState::working);
    EXPECT_EQ(model.WorkerFailure(),
              "The system could not be restarted. Please restart it to complete the installation.");
}

TEST_F(Worker, ARunLogThatCannotBeWrittenStopsTheRebootAndWithdrawsTheRestart) {
    Item(1, {{"InstallReboot", "1"}});
    StandInSetup one = Setup(1, Installs(1));
    Load({true});
    const std::string log = TFormZKModel::WindowsFilePath("Kocd_log.ini");
    THandle locked(CreateFileA(log.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(locked);
    Run();
    locked.Close();
    EXPECT_EQ(reboots.Count(), 0);
    EXPECT_EQ(model.workerState, WorkerState::working);
    EXPECT_EQ(model.WorkerFailure(), "Can not create log file: " + log);
    EXPECT_FALSE(program.Tasks().KeyExists("TAVODorvane"));
}

TEST_F(Worker, AnErrorThatReachesTheWorkerEndsTheRunWithItsText) {
    Item(1);
    Load({true});
    model.onHook = [](const std::string& hook) {
        if (hook == "ShowWorkingRow") throw Exception("hand-over failed");
    };
    Run();
    EXPECT_EQ(model.workerState, WorkerState::working);
    EXPECT_EQ(model.WorkerFailure(), "hand-over failed");
}

// An uninstall that asks for a reboot, and the run that the restart resumes
// from the log: no second uninstall, the items done before are not launched
// again.
TEST_F(Worker, AResumedRunGoesOnWhereTheRebootStoppedIt) {
    Item(1, {{"Done", "2"}, {"Selected", "1"}});
    Item(2, {{"UpgradeType", "3"},
             {"UninstallReboot", "1"},
             {"UninstallFinishType", "1"},
             {"UninstallFinishTimeOutSecond", "60"}});
    Item(3, {{"Done", "1"}, {"Selected", "1"}});
    StandInSetup one = Setup(1, Installs(1));
    SetupScript script = Installs(2);
    script.uninstall = {"delete-key|" + ItemKey(2)};
    key.SetDword("Finish", 0, "Item2\\Dorvane");
    StandInSetup two = Setup(2, script);
    StandInSetup three = Setup(3, Installs(3));
    Load({true, true, true});
    Run();

    EXPECT_EQ(reboots.Count(), 1);
    EXPECT_EQ(two.Starts(), Lines{"-su -a|" + Folder(2)});
    EXPECT_EQ(model.ScreenWith("status 1").back(), "status 1 Installing");
    EXPECT_EQ(LogKey("(2)isUninstalled"), "1");
    EXPECT_EQ(LogKey("(2)Done"), "0");

    FakeModel resumed;
    resumed.waitClock = &clock;
    resumed.programFolder = program.Path();
    ASSERT_TRUE(resumed.ReadSetupItems("Kocd_log.ini"));
    EXPECT_EQ(resumed.sourceRoot, cd.Root());
    InstallThreadProc(static_cast<TFormZKModel*>(&resumed));

    EXPECT_EQ(two.Starts(), (Lines{"-su -a|" + Folder(2), "-s -a|" + Folder(2)}));
    EXPECT_TRUE(one.Starts().empty());
    EXPECT_TRUE(three.Starts().empty());
    EXPECT_EQ((Lines{resumed.items[0]->Done, resumed.items[1]->Done, resumed.items[2]->Done}),
              (Lines{"2", "1", "1"}));
    EXPECT_EQ(resumed.ScreenWith("status 0"), (Lines{"status 0 Failed", "status 0 Failed"}));
    EXPECT_EQ(resumed.workerState, WorkerState::allDone);
    EXPECT_EQ(reboots.Count(), 1);
}

// Blanks in the CD's folder names stay part of the program path; a blank never
// makes another program run in its place.
TEST(WorkerLaunch, BlanksInFolderNamesNeverChangeWhichProgramRuns) {
    TempDir dir;
    const std::string root = dir / "My Support CD\\";
    CreateDirectoryA(root.c_str(), nullptr);
    CreateDirectoryA((root + "Bin").c_str(), nullptr);
    const std::string item = root + "Bin\\Audio Drivers\\";
    CreateDirectoryA(item.c_str(), nullptr);
    StandInSetup setup(item, SetupScript{});
    // Programs that a command split at its first blank would start instead.
    const std::string decoys = dir / "decoys\\";
    CreateDirectoryA(decoys.c_str(), nullptr);
    for (const std::string& decoy : {dir / "My.exe", root + "Bin\\Audio.exe"}) {
        ASSERT_TRUE(CopyFileA((testing_support::DeliverablesDir() + "TavoSetup.exe").c_str(), decoy.c_str(), FALSE));
        testing_support::WriteFileBytes(decoy.substr(0, decoy.size() - 4) + ".ini",
                                        "[Setup]\r\nLog=" + decoys + "started.log\r\n");
    }

    FakeModel model;
    model.sourceRoot = root;
    ITEM audio;
    audio.Path = "Audio Drivers\\";
    EXPECT_EQ(model.BuildSetupCommand(audio, "-s -a").Text(), item + "TavoSetup.exe -s -a");
    THandle process = model.LaunchSetup(model.BuildSetupCommand(audio, "-s -a"));
    ASSERT_TRUE(process);
    WaitForSingleObject(process.Get(), 10000);
    EXPECT_EQ(setup.Starts(), Lines{"-s -a|" + item});

    // A path without its closing backslash names no program at all.
    audio.Path = "Audio Drivers";
    EXPECT_FALSE(model.LaunchSetup(model.BuildSetupCommand(audio, "-s -a")));
    Sleep(300);
    EXPECT_FALSE(testing_support::PathExists(decoys + "started.log"));
}

// The main thread copies the ticks and reads the records while the worker
// writes them; every access is under the item lock, and no hook is called
// under it.
TEST_F(Worker, TheMainThreadAndTheWorkerShareTheRecordsUnderOneLock) {
    // Every item but the last is refused: the last is the prerequisite of all
    // the others and is never installed. The worker writes each record at once.
    const int kItems = 150;
    for (int n = 1; n <= kItems; ++n) {
        auto item = std::make_unique<ITEM>();
        item->Number = std::to_string(n);
        item->Version = "2.0";
        item->Dependency = n == kItems ? "0x1f" : "0x10";
        item->Done = "0";
        model.items.push_back(std::move(item));
    }
    model.itemCount = kItems;
    model.ticks.assign(kItems, true);
    model.ticks.back() = false;
    model.SyncSelection();
    model.runControl = RunControl::running;
    ASSERT_TRUE(model.StartWorker());
    int rounds = 0;
    while (!model.WorkerEnded()) {
        EXPECT_EQ(model.SyncSelection(), kItems - 1);
        EXPECT_EQ(model.FindBlockingPrerequisite(rounds % kItems), -1);
        EXPECT_EQ(model.CountRequiredReboots(), 0);
        EXPECT_EQ(model.CopyItem(kItems - 1).Done, "0");
        ++rounds;
        SwitchToThread();
    }
    EXPECT_GT(rounds, 0);
    EXPECT_EQ(model.workerState, WorkerState::allDone);
    for (int i = 0; i < kItems - 1; ++i) ASSERT_EQ(model.items[i]->Done, "2") << i;
    EXPECT_EQ(model.hooksUnderLock, 0);
}

}  // namespace

namespace {

// Where the run's end looks for it: HKLM RunOnce, as a 32-bit program sees it.
TEST(SetupStandIn, LeavesTheRebootMarkerWhenToldTo) {
    const char runOnce[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
    TRegistry key;
    key.SetRootKey(HKEY_LOCAL_MACHINE);
    if (key.OpenKey(runOnce, false) && key.ValueExists("OBLU_UPDATE")) key.DeleteValue("OBLU_UPDATE");
    TempDir dir;
    SetupScript script;
    script.install = {"reboot-marker"};
    THandle process = StandInSetup(dir.Path(), script).Start("-s -a");
    WaitForSingleObject(process.Get(), 10000);
    DWORD code = 1;
    GetExitCodeProcess(process.Get(), &code);
    EXPECT_EQ(code, 0u);
    ASSERT_TRUE(key.OpenKey(runOnce, false));
    EXPECT_TRUE(key.ValueExists("OBLU_UPDATE"));
    key.DeleteValue("OBLU_UPDATE");
}

}  // namespace
