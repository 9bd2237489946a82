#include "tabulon_files.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "support/test_support.h"

using namespace testing_support;

namespace {

TEST(TabulonFiles, NamesBothFilesInTheStartFolder) {
    const TabulonFiles files = TabulonFiles::InFolder("C:\\Work");
    EXPECT_EQ(files.StartFolder, "C:\\Work");
    EXPECT_EQ(files.TechSupp, "C:\\Work\\TECHSUPP.ini");
    EXPECT_EQ(files.Rules, "C:\\Work\\FileList_Exp.ini");
    const TabulonFiles atRoot = TabulonFiles::InFolder("C:\\");
    EXPECT_EQ(atRoot.StartFolder, "C:");
    EXPECT_EQ(atRoot.Rules, "C:\\FileList_Exp.ini");
}

TEST(TabulonFiles, FixedAtStartupAndUnmovedByALaterFolderChange) {
    TempDir start, later;
    char previous[MAX_PATH];
    GetCurrentDirectoryA(sizeof previous, previous);
    ASSERT_TRUE(SetCurrentDirectoryA(start.Path().c_str()));
    const TabulonFiles files = TabulonFiles::AtStartup();
    ASSERT_TRUE(SetCurrentDirectoryA(later.Path().c_str()));
    SetCurrentDirectoryA(previous);
    EXPECT_EQ(files.TechSupp, start / "TECHSUPP.ini");
    EXPECT_EQ(files.Rules, start / "FileList_Exp.ini");
    EXPECT_EQ(files.StartFolder + "\\", start.Path());
}

TEST(DefaultSCDFolder, IsTheParentOfTheProgramsFolder) {
    EXPECT_EQ(DefaultSCDFolder("X:\\Bin\\Tabulon.exe"), "X:\\");
    EXPECT_EQ(DefaultSCDFolder("X:\\Support CD\\Bin\\Tabulon.exe"), "X:\\Support CD\\");
    EXPECT_EQ(DefaultSCDFolder("X:\\Tabulon.exe"), "X:\\");
}

TEST(SCDPathOf, IsAbsoluteAndHasNoTrailingBackslash) {
    struct Case {
        const char* text;
        const char* start;
        const char* path;
    };
    const Case cases[] = {
        {"X:\\CD\\", "C:\\Start", "X:\\CD"},
        {"X:\\", "C:\\Start", "X:"},
        {"X:\\CD", "C:\\Start", "X:\\CD"},
        {"CD", "C:\\Start", "C:\\Start\\CD"},
        {"CD\\", "C:", "C:\\CD"},
        {"..\\CD", "C:\\Start", "C:\\Start\\..\\CD"},
        {"\\CD", "C:\\Start", "C:\\CD"},
        {"\\CD", "\\\\server\\share\\dir", "\\\\server\\share\\CD"},
        {"\\\\server\\share\\CD\\", "C:\\Start", "\\\\server\\share\\CD"},
        {"", "C:\\Start", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SCDPathOf(c.text, c.start), c.path) << c.text;
}

}  // namespace
