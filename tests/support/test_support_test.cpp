/*
 * Tests the support helpers themselves: the life of a scratch folder, the capture of a child's
 * output and exit code, and command-line quoting.
 */
#include <windows.h>
#include "support/test_support.h"

#include <gtest/gtest.h>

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
