// A run whose item asks for a reboot when the restart after the reboot cannot
// be set up: the program folder cannot be copied, the task-scheduler module
// cannot be loaded or refuses the task, or the RunOnce value cannot be
// written. Nothing would continue the run after the logon, so there is no
// reboot: the user is told, nothing stays registered, and the window returns
// to idle.
#include <windows.h>

#include <sddl.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "dorvane_fixture.h"
#include "handles.h"
#include "sysutils.h"

using namespace testing_support;
using Lines = std::vector<std::string>;

namespace {

const char kNotSetUp[] =
    "The installation could not be set up to continue after a restart. Please restart the computer and run the "
    "Support CD again.";
const char kRunOnce[] = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";

// The user's RunOnce key readable only while this lives.
class ReadOnlyRunOnce {
public:
    ReadOnlyRunOnce() { Set("D:P(A;;KR;;;WD)"); }
    ~ReadOnlyRunOnce() { Set("D:P(A;;KA;;;WD)"); }

private:
    static void Set(const char* sddl) {
        TRegKey key;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, kRunOnce, 0, WRITE_DAC, key.Receive()) != ERROR_SUCCESS)
            throw std::runtime_error("cannot open RunOnce");
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl, SDDL_REVISION_1, &descriptor, nullptr);
        const LONG result = RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, descriptor);
        LocalFree(descriptor);
        if (result != ERROR_SUCCESS) throw std::runtime_error("cannot set the security of RunOnce");
    }
};

class RestartFailure : public DorvaneTest {
protected:
    RestartFailure() {
        // Creating the key is not the failure under test.
        TRegKey runOnce;
        RegCreateKeyExA(HKEY_CURRENT_USER, kRunOnce, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, runOnce.Receive(),
                        nullptr);
    }
    Lines Reboots() const { return PathExists(rebootLog) ? OutputLines(ReadFileBytes(rebootLog)) : Lines(); }
};

struct FailureCase {
    const char* name;
    // Makes the step fail; what it gives back lives until the run has ended.
    std::shared_ptr<void> (*prepare)(const DorvaneFolder& folder);
    // The system box that names the failure; null when none shows.
    std::string (*box)(const DorvaneFolder& folder);
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class EachRestartFailure : public RestartFailure, public ::testing::WithParamInterface<FailureCase> {};

}  // namespace

TEST_P(EachRestartFailure, StopsTheRebootAndReturnsTheWindowToIdle) {
    Item(1, "2.0", {{"InstallReboot", "1"}});
    Item(2);
    StandInSetup one = Setup(1, Installs(1));
    StandInSetup two = Setup(2, Installs(2));
    Item(3, "2.0", {{"SoftwareType", "5"}});  // the list shows at once
    const std::shared_ptr<void> failure = GetParam().prepare(*folder);
    auto dorvane = Start("00");
    ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True"));
    dorvane->Click("FormZK", "imgGo");
    dorvane->Answer("imgYes");  // the number of reboots
    if (GetParam().box) {
        const ShownDialog box = dorvane->WaitForBox(30000);
        EXPECT_EQ(box.text, GetParam().box(*folder));
        if (box.window) dorvane->PressBox(box, IDOK);
    }
    EXPECT_EQ(dorvane->WaitForDialog("msgDialog", 30000), kNotSetUp);
    dorvane->Answer("imgOK");
    EXPECT_TRUE(dorvane->WaitFor("FormZK.runControl", "0"));
    EXPECT_EQ(dorvane->Get("FormZK.workerState"), "0");
    EXPECT_EQ(dorvane->Get("FormZK.imgGo.Enabled"), "True");
    // The rows as the catalogue and the machine now have them.
    EXPECT_EQ(dorvane->Row(0)[1], "Updated");
    EXPECT_EQ(dorvane->Row(1)[1], "Not installed");
    EXPECT_EQ(two.Starts(), Lines{});
    EXPECT_EQ(Reboots(), Lines{});
    EXPECT_FALSE(folder->Tasks().KeyExists("TAVODorvane"));
    EXPECT_EQ(RunOnceValue(), "<none>");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EachRestartFailure,
    ::testing::Values(
        FailureCase{"the_program_folder_cannot_be_copied",
                    [](const DorvaneFolder& folder) -> std::shared_ptr<void> {
                        // A file of the folder that the copy cannot read.
                        const std::string path = folder.Path() + "busy.dat";
                        WriteFileBytes(path, "busy");
                        auto held = std::make_shared<THandle>(
                            CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
                        if (!*held) throw std::runtime_error("cannot hold " + path);
                        return held;
                    },
                    [](const DorvaneFolder&) { return std::string("Copying TAVO Dorvane failed..."); }},
        FailureCase{
            "the_task_scheduler_module_is_missing",
            [](const DorvaneFolder& folder) -> std::shared_ptr<void> {
                DeleteFileA((folder.Path() + "VeZoveRaded.dll").c_str());
                return nullptr;
            },
            [](const DorvaneFolder& folder) { return "Loading " + folder.Path() + "VeZoveRaded.dll Failed:0000007E"; }},
        FailureCase{"the_scheduler_refuses_the_task",
                    [](const DorvaneFolder& folder) -> std::shared_ptr<void> {
                        WriteFileBytes(folder.Path() + "VeZoveRaded.ini",
                                       "[Tasks]\r\nKey=" + folder.Tasks().Path() + "\r\nRegisterResult=5\r\n");
                        return nullptr;
                    },
                    nullptr},
        FailureCase{"the_run_once_value_cannot_be_written",
                    [](const DorvaneFolder&) -> std::shared_ptr<void> { return std::make_shared<ReadOnlyRunOnce>(); },
                    nullptr}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });
