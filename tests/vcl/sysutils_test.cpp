/*
 * Checks the string, path, code page, drive, file and module helpers, mostly through tables of
 * inputs with the results expected. The pure text helpers need nothing but their arguments. The
 * others are held against the running system: its error texts, its drives, files in a temporary
 * folder and the test program's own modules.
 */
#include "sysutils.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

struct IntCase {
    const char* text;
    bool valid;
    // Compared only where valid is true; the 0 in refused cases is a filler.
    int value;
};

// Hexadecimal digits give the 32-bit pattern, so 0xFFFFFFFF is -1, while decimal 2147483648 is one
// past the largest int and is refused. Leading zeros don't count towards the size:
// 0x00000000FFFFFFFF passes, 0x100000000 does not. Blanks may stand in front but not behind, and a
// sign may not precede a hexadecimal prefix.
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
    // The same kind of bad text gives the caller's default here instead of an exception.
    EXPECT_EQ(StrToIntDef("zz", -3), -3);
}

TEST(Trim, RemovesBlanksAndControlCharactersAtBothEnds) {
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a "), "  a");
    EXPECT_EQ(Trim(""), "");
}

TEST(CaseHelpers, ChangeOnlyAsciiLetters) {
    // The byte E9 is a small letter in code page 1252, yet it stays: only A to Z and a to z are
    // mapped.
    EXPECT_EQ(UpperCase("abz\xe9"), "ABZ\xe9");
    EXPECT_EQ(LowerCase("ABZ\xc9"), "abz\xc9");
    EXPECT_TRUE(SameText("Recover", "rECOVER"));
}

TEST(FilePaths, SplitAtTheLastSeparator) {
    EXPECT_EQ(ExtractFilePath("C:\\a\\b.txt"), "C:\\a\\");
    EXPECT_EQ(ExtractFilePath("C:\\a\\b\\"), "C:\\a\\b\\");
    // A drive's colon ends the path part too, so "C:" is kept without a backslash being added.
    EXPECT_EQ(ExtractFilePath("C:b.txt"), "C:");
    EXPECT_EQ(ExtractFilePath("b.txt"), "");
    // A forward slash is no separator here, so the whole text counts as a file name.
    EXPECT_EQ(ExtractFilePath("a/b/prog.exe"), "");
    EXPECT_EQ(ExtractFileName("C:\\a\\b.txt"), "b.txt");
}

TEST(FilePaths, TrailingBackslashIsAddedOrRemovedOnce) {
    EXPECT_EQ(IncludeTrailingBackslash("C:\\a"), "C:\\a\\");
    EXPECT_EQ(IncludeTrailingBackslash("C:\\a\\"), "C:\\a\\");
    EXPECT_EQ(IncludeTrailingBackslash(""), "\\");
    EXPECT_EQ(ExcludeTrailingBackslash("C:\\a\\"), "C:\\a");
    EXPECT_EQ(ExcludeTrailingBackslash("C:\\a\\\\"), "C:\\a\\");
    // The root gets no exception, and "C:" alone means the current folder of that drive to
    // Windows; put the backslash back before using the result as a root.
    EXPECT_EQ(ExcludeTrailingBackslash("C:\\"), "C:");
    EXPECT_EQ(ExcludeTrailingBackslash("C:\\a"), "C:\\a");
    EXPECT_EQ(ExcludeTrailingBackslash(""), "");
}

TEST(CodePage, UTF16TextComesBackExactlyOrIsSaidNotToFit) {
    // The test prefix's system code page is 1252.
    struct Case {
        const wchar_t* wide;
        bool exact;
        const char* ansi;  // WideToAnsi's text
    } const cases[] = {
        {L"", true, ""},
        {L"Ger\u00E4t \u2013 1", true, "Ger\xE4t \x96 1"},
        {L"T\u0101b", false, "Tab"},  // a look-alike is not the name
        {L"\u4E2D", false, "?"},
        {L"X\uFFFDY", false, "X?Y"},
    };
    for (const Case& c : cases) {
        std::string ansi = "old";
        // For a text that does not fit, only the false result is checked; what ansi then holds is
        // left open.
        EXPECT_EQ(WideToExactAnsi(c.wide, ansi), c.exact) << c.ansi;
        if (c.exact) {
            EXPECT_EQ(ansi, c.ansi);
            EXPECT_EQ(AnsiToWide(ansi), c.wide) << c.ansi;
        }
        // This conversion gives a text even where the exact one refuses, with look-alikes or "?"
        // in place of what does not fit.
        EXPECT_EQ(WideToAnsi(c.wide), c.ansi);
    }
}

TEST(SysErrorMessage, GivesTheSystemsTextWithoutTheLineBreak) {
    const std::string text = SysErrorMessage(ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text.back(), '\n');
    EXPECT_NE(text.back(), '\r');
    // A code for which the system has no text gives the number in decimal, here 536936447.
    EXPECT_EQ(SysErrorMessage(0x2000FFFF), "System error " + std::to_string(0x2000FFFF));
}

TEST(SplitCommandLine, SeparatesAtBlanksAndGroupsQuotedWords) {
    std::vector<std::string> expected = {"prog.exe", "00", "two words", "-i7", "ab cd"};
    // Quotes group blanks even inside a word and are dropped, so a"b c"d is the one word "ab cd";
    // a run of blanks makes no empty word.
    EXPECT_EQ(SplitCommandLine("prog.exe  00 \"two words\"\t-i7 a\"b c\"d"), expected);
    EXPECT_TRUE(SplitCommandLine("   ").empty());
}

TEST(DiskSize, GivesTheDriveSizeOrMinusOneWithoutADisk) {
    EXPECT_GT(DiskSize(3), 0);  // C:
    EXPECT_GT(DiskSize(0), 0);  // the current drive
    const DWORD drives = GetLogicalDrives();
    // Drives count from 1 for A:, and drive n has bit n - 1 in the mask. The search goes down from
    // Z: to the first clear bit and ends at 0 if there is none.
    int unused = 26;
    while (unused > 0 && (drives & (1u << (unused - 1)))) --unused;
    ASSERT_GT(unused, 0) << "every drive letter is in use";
    EXPECT_EQ(DiskSize(unused), -1) << "drive " << char('A' + unused - 1);
    EXPECT_EQ(DiskSize(27), -1);
    EXPECT_EQ(DiskSize(-1), -1);
}

TEST(FileExists, HoldsForAFileOrAPatternWhoseFirstMatchIsOne) {
    testing_support::TempDir dir;
    testing_support::WriteFileBytes(dir / "plain.txt", "x");
    CreateDirectoryA((dir / "folder").c_str(), nullptr);
    const struct {
        std::string path;
        bool exists;
    } cases[] = {
        {dir / "plain.txt", true},   {dir / "PLAIN.TXT", true}, {dir / "missing.txt", false},
        {dir / "folder", false},     {dir / "pl*.t?t", true},   {dir / "fold*", false},
        {dir / "no such\\plain.txt", false}, {"", false},
    };
    // A pattern is judged by its first match: "pl*.t?t" finds plain.txt, but "fold*" finds a
    // folder and so gives false.
    for (const auto& c : cases) EXPECT_EQ(FileExists(c.path), c.exists) << c.path;
}

TEST(ClearReadOnly, ClearsThatAttributeAloneAndReportsAFileThatIsNotThere) {
    testing_support::TempDir dir;
    const std::string file = dir / "f.txt";
    testing_support::WriteFileBytes(file, "x");
    ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    // Read back rather than assumed, as the system may have set further attributes that must also
    // survive.
    const DWORD before = GetFileAttributesA(file.c_str());
    ASSERT_TRUE(before & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_TRUE(ClearReadOnly(file));
    EXPECT_EQ(GetFileAttributesA(file.c_str()), before & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    // A file that is already writable counts as success.
    EXPECT_TRUE(ClearReadOnly(file));
    EXPECT_FALSE(ClearReadOnly(dir / "missing.txt"));
}

// The lengths are given because a plain literal would end at its first NUL. Empty entries are
// skipped without ending the list, and a last entry with no NUL after it, such as "bc", ends with
// the data.
TEST(SplitNulSeparated, GivesEveryEntryUpToTheEndOfTheData) {
    using Texts = std::vector<std::string>;
    const struct {
        std::string data;
        Texts entries;
    } cases[] = {
        {std::string("C:\\\0E:\\\0\0", 9), {"C:\\", "E:\\"}},
        {std::string("a\0\0b\0", 5), {"a", "b"}},  // an INI line "=x" has an empty key name
        {std::string("a\0bc", 4), {"a", "bc"}},
        {std::string("\0\0", 2), {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitNulSeparated(c.data.data(), c.data.size()), c.entries);
}

TEST(GetModuleName, NamesTheProgramAndItsModules) {
    const std::string program = ApplicationExeName();
    EXPECT_EQ(GetModuleName(nullptr), program);
    EXPECT_EQ(ExtractFileName(program), "vcl_test.exe");
    EXPECT_TRUE(FileExists(program));
    EXPECT_TRUE(SameText(ExtractFileName(GetModuleName(GetModuleHandleA("kernel32.dll"))), "kernel32.dll"));
    // No module is loaded at this address, and the answer is an empty name.
    EXPECT_EQ(GetModuleName(reinterpret_cast<HMODULE>(0x10)), "");
}
