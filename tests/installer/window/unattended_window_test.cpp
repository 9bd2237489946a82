// The unattended mode ("-recover") has nobody to answer a box: each box that
// a failure shows closes by itself, and the program then ends with a non-zero
// exit code; the exit code of a run without a box tells whether every ticked
// item was completed. The normal mode keeps its boxes until they are answered.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <vector>

#include "dorvane_fixture.h"
#include "formzk_model.h"

using namespace testing_support;
using Lines = std::vector<std::string>;

namespace {

// How long the boxes wait here instead of a minute: long enough for a test
// on a busy machine to read the box while it shows.
const char kBoxSpanMs[] = "10000";

class Unattended : public DorvaneTest {
protected:
    std::unique_ptr<Dorvane> StartWithSpan(const std::string& arguments, const char* spanMs = kBoxSpanMs) {
        return Start(arguments, {{"DORVANE_TEST_UNATTENDED_BOX_MS", spanMs}});
    }
    // An old installed version too long for the run log: GO cannot write it.
    void InstalledBeyondTheLog(int n) {
        std::string version;
        while (version.size() < 40000) version += "0.";
        Installed(n, version + "1");
    }
};

std::string LogPath() { return TFormZKModel::WindowsFilePath("Kocd_log.ini"); }

class UnattendedEnding;

// A run to its end, and the exit code that tells the script which started it
// how the run went.
struct EndingCase {
    const char* name;
    // Makes the items, their setups and, for a resume, the run log.
    void (*arrange)(UnattendedEnding& test);
    const char* arguments;
    unsigned long exitCode;
    // The items whose setup the run starts.
    std::vector<int> started;
    // The run asks for a restart, registered to go on after the next logon.
    bool restarts = false;
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class UnattendedEnding : public Unattended, public ::testing::WithParamInterface<EndingCase> {
public:
    using Unattended::cat;
    using Unattended::Installed;
    using Unattended::Item;
    // Item n, with a setup that installs it.
    void Installable(int n, std::map<std::string, std::string> keys = {}) {
        Item(n, "2.0", std::move(keys));
        setups.emplace(n, Setup(n, Installs(n)));
    }
    // The run log of a run that stopped for a restart: the catalogue with the
    // run state of its items ("Done" by number) and the CD root.
    void RunLog(const std::map<int, const char*>& done) {
        for (const auto& [n, state] : done) {
            const std::string prefix = "(" + std::to_string(n) + ")";
            cat.Set(prefix + "Selected", "1").Set(prefix + "Done", state);
        }
        cat.Set("InitialDir", cd.Root());
        cat.Write("Kocd_log.ini");
    }

    std::map<int, StandInSetup> setups;
};

}  // namespace

TEST_P(UnattendedEnding, EndsWithTheCodeOfHowTheRunWent) {
    GetParam().arrange(*this);
    auto dorvane = Start(GetParam().arguments);
    unsigned long exitCode = 99;
    ASSERT_TRUE(dorvane->Ended(60000, exitCode));
    EXPECT_EQ(exitCode, GetParam().exitCode);
    for (const auto& [n, setup] : setups) {
        const bool started = std::count(GetParam().started.begin(), GetParam().started.end(), n) > 0;
        EXPECT_EQ(setup.Starts().size(), started ? 1u : 0u) << "item " << n;
    }
    EXPECT_EQ(PathExists(rebootLog), GetParam().restarts);
    EXPECT_EQ(RunOnceValue() != "<none>", GetParam().restarts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnattendedEnding,
    ::testing::Values(
        // Item 3, up to date, is not ticked.
        EndingCase{"every_ticked_item_completed",
                   [](UnattendedEnding& t) {
                       t.Installable(1);
                       t.Installable(2);
                       t.Installable(3);
                       t.Installed(3, "2.0");
                   },
                   "00 -recover", 0, {1, 2}},
        EndingCase{"nothing_to_do",
                   [](UnattendedEnding& t) {
                       t.Installable(1);
                       t.Installed(1, "2.0");
                   },
                   "00 -recover", 0, {}},
        EndingCase{"a_missing_setup",
                   [](UnattendedEnding& t) {
                       t.Item(1);  // no folder, no setup
                       t.Installable(2);
                   },
                   "00 -recover", 2, {2}},
        // Item 1 needs item 2, which comes after it: item 1 is refused.
        EndingCase{"a_prerequisite_not_installed",
                   [](UnattendedEnding& t) {
                       t.Installable(1, {{"Dependency", "0x30"}});
                       t.Installable(2, {{"Dependency", "0x3F"}});
                   },
                   "00 -recover", 2, {2}},
        EndingCase{"a_resume_that_completes",
                   [](UnattendedEnding& t) {
                       t.Installable(1);
                       t.Installable(2);
                       t.RunLog({{1, "1"}, {2, "0"}});
                   },
                   "10 -recover", 0, {2}},
        EndingCase{"a_resume_after_an_item_failed_before_the_restart",
                   [](UnattendedEnding& t) {
                       t.Installable(1);
                       t.Installable(2);
                       t.RunLog({{1, "2"}, {2, "0"}});
                   },
                   "10 -recover", 2, {2}},
        // The resume keeps the restarts the run was started with.
        EndingCase{"a_resume_that_restarts_for_an_item",
                   [](UnattendedEnding& t) {
                       t.Installable(1, {{"InstallReboot", "1"}});
                       t.Installable(2);
                       t.RunLog({{1, "0"}, {2, "0"}});
                   },
                   "10 -recover", 3, {1}, true}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

namespace {

class EachUnattendedFailure;

struct UnattendedCase {
    const char* name;
    // Makes the failure happen and starts the program.
    std::unique_ptr<Dorvane> (*start)(EachUnattendedFailure& test);
    // The box the failure shows: a system box, or else the skinned dialog.
    bool systemBox;
    std::string (*text)(const EachUnattendedFailure& test);
};

void PrintTo(const UnattendedCase& c, std::ostream* os) { *os << c.name; }

class EachUnattendedFailure : public Unattended, public ::testing::WithParamInterface<UnattendedCase> {
public:
    using Unattended::cat;
    using Unattended::cd;
    using Unattended::folder;
    using Unattended::InstalledBeyondTheLog;
    using Unattended::Installs;
    using Unattended::Item;
    using Unattended::Setup;
    using Unattended::Start;
    using Unattended::StartWithSpan;
};

}  // namespace

TEST_P(EachUnattendedFailure, ShowsItsBoxWhichClosesByItselfAndTheProgramFails) {
    auto dorvane = GetParam().start(*this);
    const std::string shown =
        GetParam().systemBox ? dorvane->WaitForBox(30000).text : dorvane->WaitForDialog("msgDialog", 30000);
    EXPECT_EQ(shown, GetParam().text(*this));
    // Nobody answers.
    unsigned long exitCode = 0;
    ASSERT_TRUE(dorvane->Ended(40000, exitCode));
    EXPECT_NE(exitCode, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EachUnattendedFailure,
    ::testing::Values(
        UnattendedCase{"a_run_log_that_cannot_be_written_at_go",
                       [](EachUnattendedFailure& t) {
                           t.Item(1);
                           t.InstalledBeyondTheLog(1);
                           return t.StartWithSpan("00 -recover");
                       },
                       false, [](const EachUnattendedFailure&) { return "Can not create log file: " + LogPath(); }},
        UnattendedCase{"no_catalogue",
                       [](EachUnattendedFailure& t) {
                           return std::make_unique<Dorvane>(
                               *t.folder, "00 -recover",
                               std::map<std::string, std::string>{{"DORVANE_TEST_UNATTENDED_BOX_MS", kBoxSpanMs}});
                       },
                       false,
                       [](const EachUnattendedFailure&) { return std::string("Please run Zoradid.exe first!!"); }},
        // The worker waits on this box: the run ends only once it has gone.
        UnattendedCase{"a_dependency_code_that_does_not_read",
                       [](EachUnattendedFailure& t) {
                           t.Item(1, "2.0", {{"Dependency", "zz"}});
                           t.Setup(1, t.Installs(1));
                           return t.StartWithSpan("00 -recover");
                       },
                       true,
                       [](const EachUnattendedFailure&) { return std::string("Dependency check error on item 0"); }},
        // The run stops where the restart it needs cannot be had.
        UnattendedCase{"a_restart_that_fails_in_a_resume",
                       [](EachUnattendedFailure& t) {
                           t.Item(1, "2.0", {{"InstallReboot", "1"}});
                           t.Setup(1, t.Installs(1));
                           t.cat.Set("(1)Selected", "1").Set("InitialDir", t.cd.Root());
                           t.cat.Write("Kocd_log.ini");
                           return t.Start("10 -recover", {{"DORVANE_TEST_UNATTENDED_BOX_MS", kBoxSpanMs},
                                                          {"DORVANE_TEST_REBOOT_ANSWER", "0"}});
                       },
                       false,
                       [](const EachUnattendedFailure&) {
                           return std::string(
                               "The system could not be restarted. Please restart it to complete the installation.");
                       }}),
    [](const ::testing::TestParamInfo<UnattendedCase>& info) { return std::string(info.param.name); });

TEST_F(Unattended, TheNormalModeKeepsItsBoxUntilItIsAnswered) {
    Item(1);
    InstalledBeyondTheLog(1);
    Item(2, "2.0", {{"SoftwareType", "5"}});  // the list shows at once
    auto dorvane = StartWithSpan("00", "1000");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    dorvane->Click("FormZK", "imgGo");
    EXPECT_EQ(dorvane->WaitForDialog("msgDialog", 30000), "Can not create log file: " + LogPath());
    // No time-out, whatever the seam says: no box of the program closes by itself.
    EXPECT_EQ(dorvane->Get("Application.BoxTimeout"), "0");
    EXPECT_EQ(dorvane->Get("msgDialog.Visible"), "True");
    dorvane->Answer("imgOK");
    EXPECT_TRUE(dorvane->WaitFor("FormZK.runControl", "0"));
    EXPECT_FALSE(dorvane->Ended(0));
}

// Every other test here shortens the span with the seam; this one reads the
// span the program keeps without it, while a box shows, and answers the box.
TEST_F(Unattended, WithoutTheSeamABoxWaitsAMinute) {
    Dorvane dorvane(*folder, "00 -recover");  // no catalogue
    EXPECT_EQ(dorvane.WaitForDialog("msgDialog", 30000), "Please run Zoradid.exe first!!");
    EXPECT_EQ(dorvane.Get("Application.BoxTimeout"), "60000");
    dorvane.Click("msgDialog", "imgOK");  // the program ends at the answer
    unsigned long exitCode = 0;
    ASSERT_TRUE(dorvane.Ended(30000, exitCode));
    EXPECT_EQ(exitCode, 1u);
}
