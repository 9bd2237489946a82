/*
 * Runs the real launcher on a scratch CD and judges it from outside: by its exit code, its output,
 * the catalogue it leaves in the Windows directory and the record of the probe that stands in the
 * installer's place. With "Wait=1" in the script a run ends with the probe's exit code 7, so its
 * record is complete when Run returns; without it the launcher returns 0 at once and the test has
 * to poll. Launcher errors show as exit codes 1 and 3, with the file concerned named in the
 * output.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "catalogue_builder.h"
#include "launcher_cd.h"
#include "support/test_support.h"

using testing_support::DeliverablesDir;
using testing_support::TestsDir;
using testing_support::LauncherCd;
using testing_support::PathExists;
using testing_support::ProbeRecord;
using testing_support::Profile;
using testing_support::ReadFileBytes;
using testing_support::RunResult;
using testing_support::TempDir;
using testing_support::WindowsCatalogue;
using testing_support::WindowsDirFiles;
using testing_support::WriteFileBytes;

namespace {

// InitialDir names a root that is not the scratch CD's, so a test that finds the CD's own root in
// the written catalogue knows that the launcher replaced this value and did not just copy it.
const char* const kCatalogue =
    "[SETUP_ITEM]\r\n"
    "Support Dorvane=2\r\n"
    "InitialDir=X:\\Another CD\\\r\n"
    "ItemNumber=1\r\n"
    "(1)Title=Audio Driver\r\n"
    "(1)Path=Audio\\\r\n"
    "[PLATFORM]\r\n"
    "Specified OS=NT_English\r\n";

// Ignores case, since Windows paths that differ only in case name the same folder.
bool SamePath(const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()) == 0; }

class Launcher : public ::testing::Test {
protected:
    // Each test starts with a valid source in Bin; a test that needs another state changes or
    // deletes it before Run.
    void SetUp() override { cd.WriteCatalogueSource(kCatalogue); }

    WindowsDirFiles files;
    LauncherCd cd;
};

TEST_F(Launcher, WritesTheCatalogueWithTheCdRootAndStartsTheInstallerInItsFolder) {
    cd.Script("Wait=1\r\n");
    // Files on a CD are read-only.
    SetFileAttributesA((cd.Bin() + "Catalogue.ini").c_str(), FILE_ATTRIBUTE_READONLY);

    const RunResult run = cd.Run("");
    EXPECT_EQ(run.exitCode, 7u) << "the installer's exit code: " << run.output;

    const std::string catalogue = WindowsCatalogue();
    EXPECT_TRUE(SamePath(Profile(catalogue, "SETUP_ITEM", "InitialDir"), cd.Root()))
        << Profile(catalogue, "SETUP_ITEM", "InitialDir");
    EXPECT_EQ(Profile(catalogue, "SETUP_ITEM", "Support Dorvane"), "2");
    EXPECT_EQ(Profile(catalogue, "SETUP_ITEM", "(1)Title"), "Audio Driver");
    EXPECT_EQ(Profile(catalogue, "SETUP_ITEM", "(1)Path"), "Audio\\");
    EXPECT_EQ(Profile(catalogue, "PLATFORM", "Specified OS"), "NT_English");
    // A plain file copy would carry the read-only attribute of the source over to the catalogue. A
    // catalogue that does not exist fails here too, as INVALID_FILE_ATTRIBUTES has all bits set.
    EXPECT_EQ(GetFileAttributesA(catalogue.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(ReadFileBytes(cd.Bin() + "Catalogue.ini"), kCatalogue) << "the source stays as it was";

    const std::vector<std::string> record = ProbeRecord(cd.Installer());
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0], "00");
    // The probe records its working folder without the closing backslash that Installer() has.
    EXPECT_TRUE(SamePath(record[1] + "\\", cd.Installer())) << record[1];
}

struct ArgumentCase {
    const char* what;
    const char* settings;
    const char* arguments;
    const char* expected;
};

// GoogleTest finds this by its name and parameter types, and then shows the case's description in
// its messages instead of the bytes of the struct.
void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.what; }

// Launcher already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LauncherArguments : public Launcher, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(LauncherArguments, PassesItsOwnArgumentsAfterTheStartParameter) {
    const ArgumentCase& c = GetParam();
    // The case's own settings follow in the same section, so each must be empty or whole lines
    // ending in "\r\n".
    cd.Script(std::string("Wait=1\r\n") + c.settings);
    const RunResult run = cd.Run(c.arguments);
    ASSERT_EQ(run.exitCode, 7u) << run.output;
    const std::vector<std::string> record = ProbeRecord(cd.Installer());
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record[0], c.expected);
}

// The start parameter is "00" unless the arguments begin with one of their own or the script sets
// it: "-recover" becomes "00 -recover", while "10 -i3" passes unchanged. Quotes must reach the
// program as they were typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherArguments,
    ::testing::Values(ArgumentCase{"a switch", "", "-recover", "00 -recover"},
                      ArgumentCase{"a start mode of its own", "", "01", "01"},
                      ArgumentCase{"a resume with a wizard item", "", "10 -i3", "10 -i3"},
                      ArgumentCase{"a quoted word", "", "-i7 \"a b\"", "00 -i7 \"a b\""},
                      ArgumentCase{"a scripted start parameter", "Parameter=01\r\n", "", "01"}));

TEST_F(Launcher, EndsAtOnceWhileTheInstallerRunsOn) {
    const RunResult run = cd.Run("");
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    const std::string record = cd.Installer() + "probe_record.txt";
    // Waits up to 200 x 50 ms, that is 10 seconds, for the record to appear, as nothing else tells
    // when the probe has run.
    for (int i = 0; i < 200 && !PathExists(record); ++i) Sleep(50);
    Sleep(200);  // the probe may still be writing
    ASSERT_TRUE(PathExists(record)) << "the installer was not started";
    EXPECT_EQ(ProbeRecord(cd.Installer())[0], "00");
}

TEST_F(Launcher, TakesTheCatalogueRootAndProgramItsScriptNames) {
    TempDir elsewhere;
    WriteFileBytes(elsewhere / "other.ini", "[SETUP_ITEM]\r\nSupport Dorvane=1\r\n");
    ASSERT_TRUE(CopyFileA((TestsDir() + "args_probe.exe").c_str(), (elsewhere / "probe.exe").c_str(), TRUE));
    // The "/" of TempDir binds tighter than "+", so each path is joined first and then put into
    // the script text. Root is given without its closing backslash on purpose, for the check
    // below.
    cd.Script("Wait=1\r\nCatalogue=" + elsewhere / "other.ini" + "\r\nRoot=" + cd.Dir() / "Other CD" +
           "\r\nProgram=" + elsewhere / "probe.exe" + "\r\n");

    const RunResult run = cd.Run("");
    ASSERT_EQ(run.exitCode, 7u) << run.output;
    EXPECT_TRUE(SamePath(Profile(WindowsCatalogue(), "SETUP_ITEM", "InitialDir"), cd.Dir() / "Other CD\\"))
        << "the root always ends in a backslash";
    EXPECT_EQ(Profile(WindowsCatalogue(), "SETUP_ITEM", "Support Dorvane"), "1");
    EXPECT_EQ(ProbeRecord(elsewhere.Path())[0], "00");
    // The probe also lies in its usual place on the CD, so a missing record there shows that only
    // the named program ran.
    EXPECT_FALSE(PathExists(cd.Installer() + "probe_record.txt"));
}

TEST_F(Launcher, WithoutACatalogueSourceStartsNothingAndKeepsTheOldCatalogue) {
    cd.Script("Wait=1\r\n");
    DeleteFileA((cd.Bin() + "Catalogue.ini").c_str());
    // An older catalogue with known bytes, so that a launcher that emptied or rewrote it before
    // finding the source missing would be caught.
    WriteFileBytes(WindowsCatalogue(), "[SETUP_ITEM]\r\nSupport Dorvane=1\r\n");

    const RunResult run = cd.Run("");
    EXPECT_EQ(run.exitCode, 1u);
    EXPECT_NE(run.output.find("Catalogue.ini"), std::string::npos) << run.output;
    EXPECT_EQ(ReadFileBytes(WindowsCatalogue()), "[SETUP_ITEM]\r\nSupport Dorvane=1\r\n");
    EXPECT_FALSE(PathExists(cd.Installer() + "probe_record.txt"));
}

TEST_F(Launcher, SaysSoWhenTheProgramCannotBeStarted) {
    cd.Script("Wait=1\r\n");
    DeleteFileA((cd.Installer() + "Dorvane.exe").c_str());

    const RunResult run = cd.Run("");
    EXPECT_EQ(run.exitCode, 3u);
    EXPECT_NE(run.output.find("Dorvane.exe"), std::string::npos) << run.output;
    EXPECT_TRUE(SamePath(Profile(WindowsCatalogue(), "SETUP_ITEM", "InitialDir"), cd.Root()))
        << "the catalogue is written before the start";
}

}  // namespace
