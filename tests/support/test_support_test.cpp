#include <windows.h>
#include "support/test_support.h"

#include <gtest/gtest.h>

#include "support/windows.h"

using namespace testing_support;

TEST(TempDir, IsRemovedWithItsContents) {
    std::string path;
    {
        TempDir dir;
        // Copied out because the object is gone when the folder's absence is checked.
        path = dir.Path();
        CreateDirectoryA((dir / "sub").c_str(), nullptr);
        // The explicit length 3 keeps the zero byte and what follows it; from the bare literal the
        // string would end after "a".
        WriteFileBytes(dir / "sub\\f.bin", std::string("a\0b", 3));
        EXPECT_EQ(ReadFileBytes(dir / "sub\\f.bin"), std::string("a\0b", 3));
    }
    EXPECT_FALSE(PathExists(path));
}

TEST(RunProgram, CapturesOutputAndExitCode) {
    // cmd.exe ends with the code given to exit, so 3 must come back unchanged.
    RunResult r = RunProgram("cmd.exe /c echo hello& exit 3");
    EXPECT_EQ(r.exitCode, 3u);
    EXPECT_NE(r.output.find("hello"), std::string::npos);
}

TEST(Quote, LeavesPlainArgumentsAndQuotesTheRest) {
    EXPECT_EQ(Quote("abc"), "abc");
    EXPECT_EQ(Quote("a b"), "\"a b\"");
    EXPECT_EQ(Quote(""), "\"\"");
    EXPECT_EQ(Quote("a\\ \"b\\"), "\"a\\ \\\"b\\\\\"");
}

// The session (scripts/wine-session.sh) keeps Wine's desktop process up: one
// that a test's program started would hold the test's output, and CTest would
// wait for the test until the other tests had left the desktop.
TEST(WineSession, KeepsTheDesktopProcessUpSoThatNoTestStartsIt) {
    EXPECT_NE(ProcessRunning(TestsDir() + "desktop_holder.exe"), 0u)
        << "run the tests in a session: scripts/run-tests.sh";
    // The first window of a program when no desktop process runs starts one.
    DWORD desktopProcess = 0;
    GetWindowThreadProcessId(GetDesktopWindow(), &desktopProcess);
    ASSERT_NE(desktopProcess, 0u);
    EXPECT_NE(ParentProcessId(desktopProcess), GetCurrentProcessId());
}
