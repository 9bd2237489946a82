#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"
#include "support/windows.h"

using testing_support::DeliverablesDir;
using testing_support::Quote;
using testing_support::StartedProgram;
using testing_support::TempDir;
using testing_support::WaitForWindow;
using testing_support::WriteFileBytes;

namespace {

// The exit code once it has ended within ten seconds, or -1.
long EndsWithin(StartedProgram& program) {
    unsigned long code = 0;
    return program.WaitForExit(10000, code) ? static_cast<long>(code) : -1;
}

TEST(AutorunWindow, HasAnOwnerThatCanBeMinimisedAndEndsWhenClosed) {
    StartedProgram autorun(Quote(DeliverablesDir() + "Autorun.exe") + " 60");
    HWND form = WaitForWindow(autorun.ProcessId(), "TKoAutorunForm", "", 10000);
    ASSERT_TRUE(form) << "no window of class TKoAutorunForm is shown";

    HWND owner = GetWindow(form, GW_OWNER);
    ASSERT_TRUE(owner) << "the form has no owner";
    DWORD ownerProcess = 0;
    GetWindowThreadProcessId(owner, &ownerProcess);
    EXPECT_EQ(ownerProcess, autorun.ProcessId());
    EXPECT_EQ(GetAncestor(owner, GA_PARENT), GetDesktopWindow()) << "the owner is a top-level window";

    // What the installer does to it.
    ASSERT_TRUE(CloseWindow(owner));
    for (int i = 0; i < 250 && !IsIconic(owner); ++i) Sleep(20);
    EXPECT_TRUE(IsIconic(owner));

    PostMessageA(form, WM_CLOSE, 0, 0);
    EXPECT_EQ(EndsWithin(autorun), 0);
}

TEST(AutorunWindow, EndsAfterTheTimeOutOfItsScript) {
    TempDir dir;
    ASSERT_TRUE(CopyFileA((DeliverablesDir() + "Autorun.exe").c_str(), (dir / "Autorun.exe").c_str(), TRUE));
    WriteFileBytes(dir / "Autorun.ini", "[Autorun]\r\nTimeout=1\r\n");

    StartedProgram autorun(Quote(dir / "Autorun.exe"));
    ASSERT_TRUE(WaitForWindow(autorun.ProcessId(), "TKoAutorunForm", "", 10000));
    EXPECT_EQ(EndsWithin(autorun), 0);
}

}  // namespace
