#include <windows.h>

#include <objbase.h>

#include <gtest/gtest.h>

#include "catalogue_builder.h"
#include "fake_model.h"
#include "inifiles.h"
#include "runner_support.h"
#include "sysutils.h"
#include "support/thread.h"
#include "task_scheduler.h"
#include "util/os_version.h"
#include "util/windows_dir.h"

using testing_support::CatalogueBuilder;
using testing_support::ClearRunOnceValue;
using testing_support::OutputLines;
using testing_support::PathExists;
using testing_support::ProgramFolder;
using testing_support::RecordedReboots;
using testing_support::RunOnceValue;
using testing_support::SetupScript;
using testing_support::StandInSetup;
using testing_support::WaitUntil;
using testing_support::WindowsDirFiles;
using testing_support::WriteFileBytes;

namespace {

const char kNotSetUp[] =
    "The installation could not be set up to continue after a restart. Please restart the computer and run the "
    "Support CD again.";

TEST(ResumeParameter, IsTheResumeModeTheTabAndTheWizardParameter) {
    const struct {
        int tab;
        std::vector<std::string> params;
        const char* expected;
    } cases[] = {
        {0, {}, "10"},
        {1, {"01", "-I5"}, "11 -I5"},
        {0, {"00", "-recover"}, "10"},
        {0, {"-i3", "-i4"}, "10 -i3"},
        {2, {"x-ix"}, "12 x-ix"},
        // One parameter stays one parameter.
        {0, {"-i 3"}, "10 \"-i 3\""},
    };
    for (const auto& c : cases) {
        FakeModel model;
        model.tab = c.tab;
        model.params = c.params;
        EXPECT_EQ(model.ResumeParameter(), c.expected);
    }
}

// The program runs from a folder of its own, with the task-scheduler
// stand-in and the resume launcher beside it.
class Resume : public testing::Test {
protected:
    explicit Resume(const std::string& folder = "Prog", const std::string& module = "VeZoveRaded.dll")
        : program(folder + std::to_string(GetCurrentProcessId()), module) {
        model.programFolder = program.Path();
        model.programName = "Dorvane.exe";
        model.params = {"01", "-I5"};
        model.tab = 1;
        ClearRunOnceValue();
    }
    ~Resume() override {
        ClearRunOnceValue();
        testing_support::RemoveTree(model.CopyFolder());
    }
    std::string TaskValue(const char* name) const { return program.Tasks().ReadString(name, "TAVODorvane"); }

    ProgramFolder program;
    FakeModel model;
};

TEST_F(Resume, FromWindows6OnTheScheduledTaskHoldsTheCopyAndRunOnceTheLauncher) {
    ASSERT_TRUE(IsVistaOrLater()) << "Wine reports a Windows version before 6 in this prefix";
    const std::string copy = GetWindowsDir() + "\\Prog" + std::to_string(GetCurrentProcessId());
    EXPECT_EQ(model.CopyFolder(), copy);

    EXPECT_TRUE(model.RegisterResume('w'));
    EXPECT_EQ(RunOnceValue(), copy + "\\Loading.exe");
    EXPECT_EQ(TaskValue("Program"), copy + "\\Dorvane.exe");
    EXPECT_EQ(TaskValue("Arguments"), "11 -I5");
    EXPECT_TRUE(model.boxes.empty());

    model.RegisterResume('x');
    EXPECT_TRUE(program.Tasks().KeyExists("TAVODorvane"));
    model.RegisterResume('d');
    EXPECT_FALSE(program.Tasks().KeyExists("TAVODorvane"));
    EXPECT_EQ(RunOnceValue(), copy + "\\Loading.exe");  // Windows consumes it
    EXPECT_TRUE(model.boxes.empty());
}

class ResumeWithBlanks : public Resume {
protected:
    ResumeWithBlanks() : Resume("My Prog") {}
};

TEST_F(ResumeWithBlanks, TheRegisteredCommandQuotesItsProgram) {
    model.RegisterResume('w');
    EXPECT_EQ(RunOnceValue(), "\"" + model.CopyFolder() + "\\Loading.exe\"");
    // The task takes the program apart from its arguments.
    EXPECT_EQ(TaskValue("Program"), model.CopyFolder() + "\\Dorvane.exe");
}

class ResumeWithoutModule : public Resume {
protected:
    ResumeWithoutModule() : Resume("Prog", "") {}
};

TEST_F(ResumeWithoutModule, AModuleThatCannotBeLoadedIsReportedAndNothingIsRegistered) {
    EXPECT_FALSE(model.RegisterResume('w'));
    ASSERT_EQ(model.boxes.size(), 1u);
    EXPECT_EQ(model.boxes[0].text, "Loading " + program.Path() + "VeZoveRaded.dll Failed:0000007E");
    EXPECT_EQ(model.boxes[0].caption, "");  // the application title
    EXPECT_EQ(model.boxes[0].type, static_cast<unsigned>(MB_ICONERROR));
    EXPECT_FALSE(model.boxes[0].owned);
    EXPECT_EQ(RunOnceValue(), "<none>");
}

class ResumeWithoutRegistration : public Resume {
protected:
    ResumeWithoutRegistration() : Resume("Prog", "VeZoveRaded_delete_only.dll") {}
};

TEST_F(ResumeWithoutRegistration, AModuleWithoutAnEntryIsReportedAndNotCalled) {
    program.Tasks().SetString("Program", "kept", "TAVODorvane");
    model.RegisterResume('d');
    ASSERT_EQ(model.boxes.size(), 1u);
    EXPECT_EQ(model.boxes[0].text, "Loading function of " + program.Path() + "VeZoveRaded.dll Failed:0000007F");
    EXPECT_TRUE(program.Tasks().KeyExists("TAVODorvane"));
}

TEST_F(Resume, AThreadWhoseComCannotBeMultithreadedShowsTheBox) {
    program.Tasks().SetString("Program", "kept", "TAVODorvane");
    bool registered = true;
    testing_support::Thread([&] {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        model.RegisterResume('d');
        registered = model.RegisterResume('w');
        CoUninitialize();
    }).join();
    EXPECT_FALSE(registered);
    ASSERT_EQ(model.boxes.size(), 2u);
    for (const auto& box : model.boxes) {
        EXPECT_EQ(box.text, "CoInitializeEx failed.");
        EXPECT_EQ(box.caption, "");
        EXPECT_EQ(box.type, static_cast<unsigned>(MB_ICONWARNING));
        EXPECT_TRUE(box.owned);
    }
    // Nothing withdrawn, nothing registered.
    EXPECT_EQ(TaskValue("Program"), "kept");
    EXPECT_EQ(RunOnceValue(), "<none>");
}

TEST_F(Resume, TheProgramFolderIsCopiedIntoTheWindowsDirectoryUnlessItIsTheCopy) {
    CreateDirectoryA((program.Path() + "16").c_str(), nullptr);
    WriteFileBytes(program.Path() + "16\\go_n.bmp", "picture");
    ASSERT_TRUE(model.CopySelfToWindowsDir());
    EXPECT_TRUE(FileExists(model.CopyFolder() + "\\Loading.exe"));
    EXPECT_EQ(testing_support::ReadFileBytes(model.CopyFolder() + "\\16\\go_n.bmp"), "picture");

    FakeModel copy;
    copy.programFolder = model.CopyFolder() + "\\";
    EXPECT_EQ(copy.CopyFolder(), model.CopyFolder());
    EXPECT_TRUE(copy.CopySelfToWindowsDir());

    FakeModel missing;
    missing.programFolder = program.Path() + "Gone\\";
    EXPECT_FALSE(missing.CopySelfToWindowsDir());

    // A file the copy cannot take makes it fail, whatever the shell reports:
    // when the copy has an older version of it, and when it has none.
    const std::string busy = program.Path() + "16\\busy.dat";
    WriteFileBytes(busy, "old");
    ASSERT_TRUE(model.CopySelfToWindowsDir());
    for (bool older : {true, false}) {
        if (!older) testing_support::RemoveTree(model.CopyFolder());
        WriteFileBytes(busy, "new and longer");
        THandle held(CreateFileA(busy.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(held);
        EXPECT_FALSE(model.CopySelfToWindowsDir()) << older;
    }
}

class RebootNow : public Resume {
protected:
    void SetUp() override {
        model.tab = 0;
        model.params.clear();
        CatalogueBuilder().Driver(1).Driver(2).Write();
        ASSERT_TRUE(model.ReadSetupItems("Kocd_tmp.ini"));
        model.ticks = {false, true};
        ASSERT_TRUE(model.CreateRunLog());
    }
    static std::string LogKey(const std::string& name) {
        TIniFile log(TFormZKModel::WindowsFilePath("Kocd_log.ini"));
        return log.ReadString("SETUP_ITEM", name, "<missing>");
    }

    WindowsDirFiles files;
    RecordedReboots reboots;
};

TEST_F(RebootNow, CopiesOnceRegistersWritesTheLogAndRequestsTheReboot) {
    EXPECT_TRUE(model.RebootNow());
    EXPECT_TRUE(model.copyDone);
    EXPECT_TRUE(FileExists(model.CopyFolder() + "\\VeZoveRaded.dll"));
    EXPECT_EQ(TaskValue("Arguments"), "10");
    EXPECT_EQ(LogKey("(2)Selected"), "1");
    EXPECT_EQ(LogKey("(1)Selected"), "0");
    EXPECT_EQ(reboots.Count(), 1);
    EXPECT_EQ(reboots.LastFlags(), static_cast<UINT>(EWX_REBOOT | EWX_FORCE));
    EXPECT_TRUE(model.boxes.empty());

    // A second reboot of the same process copies nothing.
    DeleteFileA((model.CopyFolder() + "\\Loading.ini").c_str());
    model.ticks = {true, true};
    EXPECT_TRUE(model.RebootNow());
    EXPECT_FALSE(PathExists(model.CopyFolder() + "\\Loading.ini"));
    EXPECT_EQ(LogKey("(1)Selected"), "1");
    EXPECT_EQ(reboots.Count(), 2);
}

TEST_F(RebootNow, AFailedCopyIsReportedAndNothingReboots) {
    model.programFolder = program.Path() + "Gone\\";
    EXPECT_FALSE(model.RebootNow());
    // Nothing is registered, so no module is loaded either.
    ASSERT_EQ(model.boxes.size(), 1u);
    EXPECT_EQ(model.boxes[0].text, "Copying TAVO Dorvane failed...");
    EXPECT_EQ(model.boxes[0].caption, "TAVO Dorvane");
    EXPECT_EQ(model.boxes[0].type, static_cast<unsigned>(MB_ICONWARNING));
    EXPECT_FALSE(model.copyDone);
    EXPECT_EQ(reboots.Count(), 0);
    EXPECT_EQ(model.WorkerFailure(), kNotSetUp);
    EXPECT_EQ(RunOnceValue(), "<none>");
}

// COM cannot be made to fail in the program itself, whose worker thread is new.
TEST_F(RebootNow, ARestartThatCannotBeRegisteredRebootsNothing) {
    bool rebooting = true;
    testing_support::Thread([&] {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        rebooting = model.RebootNow();
        CoUninitialize();
    }).join();
    EXPECT_FALSE(rebooting);
    ASSERT_EQ(model.boxes.size(), 1u);
    EXPECT_EQ(model.boxes[0].text, "CoInitializeEx failed.");
    EXPECT_EQ(reboots.Count(), 0);
    EXPECT_EQ(model.WorkerFailure(), kNotSetUp);
    EXPECT_EQ(RunOnceValue(), "<none>");
    EXPECT_FALSE(program.Tasks().KeyExists("TAVODorvane"));
}

// The next logon, played by the test: Windows runs the RunOnce command, the
// launcher starts the scheduled task's program, the copy, with the resume
// parameter, in the copy's folder.
TEST_F(RebootNow, TheNextLogonStartsTheCopyThroughTheLauncher) {
    // The program: a setup stand-in, which records how it was started; the
    // copy's script names the same record.
    StandInSetup stand(program.Path(), SetupScript{});
    model.programName = "TavoSetup.exe";
    ASSERT_TRUE(model.RebootNow());

    const testing_support::RunResult logon = testing_support::RunProgram(RunOnceValue());
    EXPECT_EQ(logon.exitCode, 0u);
    ASSERT_TRUE(WaitUntil([&] { return !stand.Starts().empty(); }));
    EXPECT_EQ(stand.Starts(), std::vector<std::string>{"10|" + model.CopyFolder() + "\\"});

    // Once withdrawn, the launcher finds nothing to start.
    model.RegisterResume('d');
    EXPECT_EQ(testing_support::RunProgram(RunOnceValue()).exitCode, 1u);
}

TEST_F(Resume, TheTaskTextsGoThroughTheSystemCodePage) {
    TTaskSchd scheduler([](const std::string& text) { ADD_FAILURE() << text; });
    EXPECT_EQ(scheduler.RegisterScheduledTask("TAVODorvane", "x", "y"), 0);  // not loaded: no call
    EXPECT_FALSE(program.Tasks().KeyExists("TAVODorvane"));
    ASSERT_TRUE(scheduler.Load(program.Path() + "VeZoveRaded.dll"));
    const std::string program1252 = "C:\\Caf\xe9\\Dorvane.exe";
    EXPECT_EQ(scheduler.RegisterScheduledTask("TAVODorvane", program1252, "10 -i\xe9"), 0);

    TRegKey task;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE,
                            (std::wstring(program.Tasks().SubKey().begin(), program.Tasks().SubKey().end()) +
                             L"\\TAVODorvane")
                                .c_str(),
                            0, KEY_READ | KEY_WOW64_64KEY, task.Receive()),
              ERROR_SUCCESS);
    wchar_t text[64] = {};
    DWORD size = sizeof text;
    RegQueryValueExW(task.Get(), L"Program", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
    wchar_t expected[64] = {};
    MultiByteToWideChar(CP_ACP, 0, program1252.c_str(), -1, expected, 64);
    EXPECT_EQ(std::wstring(text), std::wstring(expected));
    EXPECT_EQ(scheduler.DeleteScheduleTask("TAVODorvane"), 0);
    EXPECT_FALSE(program.Tasks().KeyExists("TAVODorvane"));
}

}  // namespace
