#include "sysutils.h"

#include <windows.h>

#include <gtest/gtest.h>

struct IntCase {
    const char* text;
    bool valid;
    int value;
};

TEST(StrToInt, FollowsTheClassLibrarySyntax) {
    const IntCase cases[] = {
        {"12", true, 12},           {"  12", true, 12},          {"+7", true, 7},
        {"-7", true, -7},           {"0x1F", true, 31},          {"0X1f", true, 31},
        {"$ff", true, 255},         {"x10", true, 16},           {"X10", true, 16},
        {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
        {"0xFFFFFFFF", true, -1},   {"2147483648", false, 0},    {"0x123456789", false, 0},
        {"$000000001", true, 1},    {"0x00000000FFFFFFFF", true, -1}, {"0x100000000", false, 0},
        {"000000000012", true, 12},
        {"12 ", false, 0},          {"", false, 0},              {"  ", false, 0},
        {"0x", false, 0},           {"-0x10", false, 0},         {"1a", false, 0},
        {"abc", false, 0},          {"0x1,", false, 0},
    };
    for (const IntCase& c : cases) {
        int v = 0;
        EXPECT_EQ(TryStrToInt(c.text, v), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(StrToInt, RaisesTheConversionErrorWithTheText) {
    try {
        StrToInt("abc");
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
    EXPECT_EQ(StrToIntDef("zz", -3), -3);
}

TEST(Trim, RemovesBlanksAndControlCharactersAtBothEnds) {
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a "), "  a");
    EXPECT_EQ(Trim(""), "");
}

TEST(CaseHelpers, ChangeOnlyAsciiLetters) {
    EXPECT_EQ(UpperCase("abz\xe9"), "ABZ\xe9");
    EXPECT_EQ(LowerCase("ABZ\xc9"), "abz\xc9");
    EXPECT_TRUE(SameText("Recover", "rECOVER"));
}

TEST(FilePaths, SplitAtTheLastSeparator) {
    EXPECT_EQ(ExtractFilePath("C:\\a\\b.txt"), "C:\\a\\");
    EXPECT_EQ(ExtractFilePath("C:b.txt"), "C:");
    EXPECT_EQ(ExtractFilePath("b.txt"), "");
    EXPECT_EQ(ExtractFileName("C:\\a\\b.txt"), "b.txt");
}

TEST(FilePaths, TrailingBackslashIsAddedOrRemovedOnce) {
    EXPECT_EQ(IncludeTrailingBackslash("C:\\a"), "C:\\a\\");
    EXPECT_EQ(IncludeTrailingBackslash("C:\\a\\"), "C:\\a\\");
    EXPECT_EQ(IncludeTrailingBackslash(""), "\\");
    EXPECT_EQ(ExcludeTrailingBackslash("C:\\a\\"), "C:\\a");
    EXPECT_EQ(ExcludeTrailingBackslash("C:\\a\\\\"), "C:\\a\\");
    EXPECT_EQ(ExcludeTrailingBackslash("C:\\"), "C:");
    EXPECT_EQ(ExcludeTrailingBackslash("C:\\a"), "C:\\a");
    EXPECT_EQ(ExcludeTrailingBackslash(""), "");
}

TEST(SysErrorMessage, GivesTheSystemsTextWithoutTheLineBreak) {
    const std::string text = SysErrorMessage(ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text.back(), '\n');
    EXPECT_NE(text.back(), '\r');
    EXPECT_EQ(SysErrorMessage(0x2000FFFF), "System error " + std::to_string(0x2000FFFF));
}

TEST(SplitCommandLine, SeparatesAtBlanksAndGroupsQuotedWords) {
    std::vector<std::string> expected = {"prog.exe", "00", "two words", "-i7", "ab cd"};
    EXPECT_EQ(SplitCommandLine("prog.exe  00 \"two words\"\t-i7 a\"b c\"d"), expected);
    EXPECT_TRUE(SplitCommandLine("   ").empty());
}

TEST(DiskSize, GivesTheDriveSizeOrMinusOneWithoutADisk) {
    EXPECT_GT(DiskSize(3), 0);  // C:
    EXPECT_GT(DiskSize(0), 0);  // the current drive
    const DWORD drives = GetLogicalDrives();
    int unused = 26;
    while (unused > 0 && (drives & (1u << (unused - 1)))) --unused;
    ASSERT_GT(unused, 0) << "every drive letter is in use";
    EXPECT_EQ(DiskSize(unused), -1) << "drive " << char('A' + unused - 1);
    EXPECT_EQ(DiskSize(27), -1);
    EXPECT_EQ(DiskSize(-1), -1);
}
