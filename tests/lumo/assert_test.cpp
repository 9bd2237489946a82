// A failed check of the library in a windowed program: the report in a box,
// then the program ends abnormally.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "support/test_support.h"
#include "support/windows.h"

using namespace testing_support;

TEST(Assertion, AWindowedProgramShowsTheReportInABoxAndEnds) {
    auto program = StartTestProgram("lumo_assert_probe.exe", "");
    DialogAnswerer answerer(IDOK, program->ProcessId());
    ASSERT_TRUE(answerer.WaitForCount(1, 10000));
    unsigned long exitCode = 0;
    ASSERT_TRUE(program->WaitForExit(10000, exitCode));
    EXPECT_NE(exitCode, 0u);
    ShownDialog box = answerer.Seen().at(0);
    EXPECT_THAT(box.text, ::testing::MatchesRegex("Assertion failed: hrgn != NULL, file assert_probe\\.cpp, line \\d+"));
}
