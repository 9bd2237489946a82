// The unattended mode ("-recover") has nobody to answer a box: each box that
// a failure shows closes by itself, and the program then ends with a non-zero
// exit code. The normal mode keeps its boxes until they are answered.
#include <gtest/gtest.h>

#include <ostream>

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
    using Unattended::folder;
    using Unattended::InstalledBeyondTheLog;
    using Unattended::Installs;
    using Unattended::Item;
    using Unattended::Setup;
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
                       false, [](const EachUnattendedFailure&) { return "Unable to write to " + LogPath(); }},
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
                       [](const EachUnattendedFailure&) { return std::string("Dependency check error on item 0"); }}),
    [](const ::testing::TestParamInfo<UnattendedCase>& info) { return std::string(info.param.name); });

TEST_F(Unattended, TheNormalModeKeepsItsBoxUntilItIsAnswered) {
    Item(1);
    InstalledBeyondTheLog(1);
    Item(2, "2.0", {{"SoftwareType", "5"}});  // the list shows at once
    auto dorvane = StartWithSpan("00", "1000");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    dorvane->Click("FormZK", "imgGo");
    EXPECT_EQ(dorvane->WaitForDialog("msgDialog", 30000), "Unable to write to " + LogPath());
    // No time-out, whatever the seam says: no box of the program closes by itself.
    EXPECT_EQ(dorvane->Get("Application.BoxTimeout"), "0");
    EXPECT_EQ(dorvane->Get("msgDialog.Visible"), "True");
    dorvane->Answer("imgOK");
    EXPECT_TRUE(dorvane->WaitFor("FormZK.runControl", "0"));
    EXPECT_FALSE(dorvane->Ended(0));
}
