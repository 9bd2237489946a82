#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "handles.h"
#include "support/long_path.h"
#include "support/test_support.h"

using ::testing::ElementsAre;
using namespace testing_support;

namespace {

RunResult Reroute(const std::string& arguments, const std::string& workDir = "") {
    return RunBuiltProgram("reroute.exe", arguments, workDir);
}

// Stands for a missing key, so that a failed check tells it from a key with an empty value.
const char kAbsent[] = "<absent>";

// The value of a key as it stands in the file, quotes and all (the profile
// functions would drop a pair of them); kAbsent when no line has the key.
std::string RawValue(const std::string& text, const std::string& key) {
    // The "=" is part of the comparison, so a longer key with the same beginning does not match.
    // Sections are not looked at: the first line in the file that starts with the key wins.
    const std::string start = key + "=";
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        // In "[U]\r\nk=v\r\n" the line with k starts at 5 and ends at 8, so the value starts at 7
        // and is 8 - 5 - 2 = 1 character long.
        if (text.compare(pos, start.size(), start) == 0) return text.substr(pos + start.size(), end - pos - start.size());
        // For a last line without an ending this goes past the end of the text, which stops the
        // loop.
        pos = end + 2;
    }
    return kAbsent;
}

// A failed run on dir's answer file u.txt: its message, the failure exit,
// the file as it was and no copy left beside it.
void ExpectLeftAsItWas(const RunResult& r, const std::string& message, const TempDir& dir, const std::string& bytes) {
    EXPECT_EQ(r.exitCode, 1u);
    EXPECT_EQ(r.output, message + " " + dir / "u.txt");
    EXPECT_EQ(ReadFileBytes(dir / "u.txt"), bytes);
    EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("u.txt"));
}

// One row of the quoting table. The name also becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct PathCase {
    const char* name;
    const char* oldLine;  // the file's line of OemPnPDriversPath, or nullptr
    const char* folder;
    const char* written;  // the value as it then stands in the file
};

// Lets GoogleTest print a case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const PathCase& c) { return out << c.name; }

class DriverPath : public ::testing::TestWithParam<PathCase> {};

}  // namespace

TEST_P(DriverPath, IsAppendedWithinOnePairOfQuotes) {
    const PathCase& c = GetParam();
    TempDir dir;
    const std::string file = dir / "unattend.txt";
    std::string text = "[Unattended]\r\nOemPreinstall=No\r\n";
    // A null oldLine leaves the key out altogether, which differs from a key with an empty value.
    if (c.oldLine) text += std::string(c.oldLine) + "\r\n";
    // The section that follows shows that the edit stays within [Unattended].
    WriteFileBytes(file, text + "[Other]\r\nk=v\r\n");

    // Quoting the folder carries its leading and trailing blanks through the command line.
    RunResult r = Reroute(Quote(file) + " " + Quote(c.folder));
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(r.output, "");
    const std::string after = ReadFileBytes(file);
    EXPECT_EQ(RawValue(after, "OemPnPDriversPath"), c.written);
    EXPECT_EQ(RawValue(after, "OemPreinstall"), "Yes");
    EXPECT_EQ(RawValue(after, "k"), "v");
}

// Whole pairs of outer quotes come off, the folder is joined with ";" and one new pair goes around
// the result: ""A;B"" with C becomes A;B, then A;B;C, then "A;B;C". A lone quote is no pair and
// stays. After a lone opening quote no new pair is added, while a lone closing one ends up inside
// the new pair. A result of one character gets no quotes.
INSTANTIATE_TEST_SUITE_P(
    QuoteRules, DriverPath,
    ::testing::Values(
        PathCase{"NoKey", nullptr, "C:\\Drivers\\Lan", "\"C:\\Drivers\\Lan\""},
        PathCase{"EmptyKey", "OemPnPDriversPath=", "Drv", "\"Drv\""},
        PathCase{"SingleCharacterFolderStaysUnquoted", nullptr, "D", "D"},
        PathCase{"QuotedList", "OemPnPDriversPath=\"A;B\"", "C", "\"A;B;C\""},
        PathCase{"UnquotedValue", "OemPnPDriversPath=A", "C", "\"A;C\""},
        PathCase{"SecondPairOfQuotesGoesToo", "OemPnPDriversPath=\"\"A;B\"\"", "C", "\"A;B;C\""},
        PathCase{"OpeningQuoteOnlyIsKept", "OemPnPDriversPath=\"A;B", "C", "\"A;B;C"},
        PathCase{"ClosingQuoteOnlyIsKept", "OemPnPDriversPath=A\"", "C", "\"A\";C\""},
        PathCase{"OnlyQuotesCountAsEmpty", "OemPnPDriversPath=\"\"\"\"", "Drv", "\"Drv\""},
        PathCase{"FolderIsAppendedUnchanged", "OemPnPDriversPath=\"A\"", " C:\\x y\\ ", "\"A; C:\\x y\\ \""}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(Reroute, SameFolderTwiceIsListedTwice) {
    TempDir dir;
    WriteFileBytes(dir / "u.txt", "[Unattended]\r\nOemPnPDriversPath=\"A\"\r\n");
    EXPECT_EQ(Reroute(Quote(dir / "u.txt") + " C").exitCode, 0u);
    // The second run reads the value the first one wrote, "A;C", so this also shows that the
    // program can take its own output as input.
    EXPECT_EQ(Reroute(Quote(dir / "u.txt") + " C").exitCode, 0u);
    EXPECT_EQ(RawValue(ReadFileBytes(dir / "u.txt"), "OemPnPDriversPath"), "\"A;C;C\"");
}

// OemPreinstall comes first: it is written before the path is read.
TEST(Reroute, MissingSectionIsCreatedWithBothKeys) {
    TempDir dir;
    WriteFileBytes(dir / "u.txt", "[Data]\r\nk=v\r\n");
    EXPECT_EQ(Reroute(Quote(dir / "u.txt") + " C:\\Drv").exitCode, 0u);
    const std::string after = ReadFileBytes(dir / "u.txt");
    // One search for the whole block checks the order of the keys and that nothing stands between
    // them.
    EXPECT_NE(after.find("[Unattended]\r\nOemPreinstall=Yes\r\nOemPnPDriversPath=\"C:\\Drv\"\r\n"), std::string::npos)
        << after;
    EXPECT_EQ(RawValue(after, "k"), "v");
}

TEST(Reroute, ReadOnlyFileIsMadeWritableAndEdited) {
    TempDir dir;
    WriteFileBytes(dir / "u.txt", "[Unattended]\r\n");
    SetFileAttributesA((dir / "u.txt").c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
    RunResult r = Reroute(Quote(dir / "u.txt") + " C:\\Drv");
    EXPECT_EQ(r.exitCode, 0u) << r.output;
    // Only the read-only bit is looked at, so the state of the archive bit does not matter.
    EXPECT_EQ(GetFileAttributesA((dir / "u.txt").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(RawValue(ReadFileBytes(dir / "u.txt"), "OemPnPDriversPath"), "\"C:\\Drv\"");
}

// Without a folder part the file is the current folder's, for the existence
// test and for the edit alike: nothing goes to the Windows folder.
TEST(Reroute, BareFileNameMeansTheCurrentFolder) {
    TempDir dir;
    // The process ID makes it unlikely that the Windows folder already holds a file of this name.
    const std::string name = "reroute_" + std::to_string(GetCurrentProcessId()) + ".txt";
    char windowsDir[MAX_PATH];
    GetWindowsDirectoryA(windowsDir, MAX_PATH);
    const std::string inWindows = std::string(windowsDir) + "\\" + name;
    WriteFileBytes(dir / name, "[Unattended]\r\n");

    RunResult r = Reroute(name + " C:\\Drv", dir.Path());
    EXPECT_EQ(r.exitCode, 0u) << r.output;
    EXPECT_EQ(RawValue(ReadFileBytes(dir / name), "OemPnPDriversPath"), "\"C:\\Drv\"");
    EXPECT_FALSE(PathExists(inWindows));
    // Only has something to delete when the check above failed.
    DeleteFileA(inWindows.c_str());
}

TEST(Reroute, MissingFileIsReportedAndNotCreated) {
    TempDir dir;
    RunResult r = Reroute(Quote(dir / "none.txt") + " C:\\Drv");
    EXPECT_EQ(r.exitCode, 1u);
    // "/" binds tighter than "+", so the path is built first and then added to the message.
    EXPECT_EQ(r.output, "Can not Open file " + dir / "none.txt");
    // Writing through the profile functions would create the file, so its absence shows that the
    // program stopped before the edit.
    EXPECT_FALSE(PathExists(dir / "none.txt"));
}

TEST(Reroute, FailedWriteIsReported) {
    TempDir dir;
    const std::string text = "[Unattended]\r\nOemPnPDriversPath=\"A\"\r\n";
    WriteFileBytes(dir / "u.txt", text);
    // Readable by others, writable by nobody while this handle is open.
    THandle lock(
        CreateFileA((dir / "u.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(lock);
    RunResult r = Reroute(Quote(dir / "u.txt") + " C");
    lock.Close();
    EXPECT_EQ(r.exitCode, 1u);
    EXPECT_EQ(r.output, "Can not write file " + dir / "u.txt");
    EXPECT_EQ(ReadFileBytes(dir / "u.txt"), text);
    EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("u.txt"));
}

// The profile functions read and write the first section "Unattended" alone:
// with the list in a later one, the edit would give the first a list of the
// new folder alone and leave the old list beside it. Such a file is left as
// it was, byte for byte.
TEST(Reroute, AListInALaterUnattendedSectionLeavesTheFileAsItWas) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"ListInTheSecondOnly",
         "[Unattended]\r\nOemPreinstall=No\r\n[Other]\r\nk=v\r\n[Unattended]\r\nOemPnPDriversPath=\"A;B\"\r\n"},
        {"ListInBoth", "[Unattended]\r\nOemPnPDriversPath=\"X\"\r\n[Unattended]\r\nOemPnPDriversPath=\"A;B\"\r\n"},
        {"AnotherCaseAndBlanks", "[Unattended]\r\nk=v\r\n[ unattended ]\r\n  oempnpdriverspath = \"A;B\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFileBytes(dir / "u.txt", c.text);
        ExpectLeftAsItWas(Reroute(Quote(dir / "u.txt") + " C"), "Can not write file", dir, c.text);
    }
}

// A later section "Unattended" without the list keeps what it holds, and the
// edit is made and checked in the first one, where the profile functions
// read the two keys back.
TEST(Reroute, AFileThatNamesUnattendedTwiceIsEditedInTheFirst) {
    const struct {
        const char* name;
        const char* text;
        const char* written;  // the list afterwards
    } cases[] = {
        {"ListInTheFirst", "[Unattended]\r\nOemPnPDriversPath=\"A;B\"\r\n[Other]\r\nk=v\r\n", "\"A;B;C:\\D\""},
        {"NoList", "[Unattended]\r\nOemPreinstall=No\r\n[Other]\r\nk=v\r\n", "\"C:\\D\""},
    };
    const std::string later = "[UNATTENDED]\r\nOemPreinstall=No\r\nX=1\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFileBytes(dir / "u.txt", c.text + later);
        RunResult r = Reroute(Quote(dir / "u.txt") + " C:\\D");
        EXPECT_EQ(r.exitCode, 0u) << r.output;
        const std::string after = ReadFileBytes(dir / "u.txt");
        // The first line of each key stands in the first section.
        EXPECT_EQ(RawValue(after, "OemPnPDriversPath"), c.written);
        EXPECT_EQ(RawValue(after, "OemPreinstall"), "Yes");
        EXPECT_EQ(RawValue(after, "k"), "v");
        ASSERT_GT(after.size(), later.size());
        EXPECT_EQ(after.substr(after.size() - later.size()), later) << after;
        EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("u.txt"));
    }
}

// A new list longer than the profile functions store whole leaves the file
// as it was, byte for byte; one of the longest length they store arrives
// whole.
TEST(Reroute, AListTooLongToStoreWholeLeavesTheFileAsItWas) {
    for (size_t length : {size_t(32766), size_t(32767), size_t(32768), size_t(70000)}) {
        SCOPED_TRACE("a new list of " + std::to_string(length) + " characters");
        TempDir dir;
        // The list gains the ";C" and the two quotes.
        const std::string folders(length - 4, 'A');
        const std::string text = "[Unattended]\r\nOemPreinstall=No\r\nOemPnPDriversPath=\"" + folders +
                                 "\"\r\n[Other]\r\nk=v\r\n";
        WriteFileBytes(dir / "u.txt", text);
        RunResult r = Reroute(Quote(dir / "u.txt") + " C");
        const std::string after = ReadFileBytes(dir / "u.txt");
        if (length <= 32766) {
            EXPECT_EQ(r.exitCode, 0u) << r.output;
            EXPECT_EQ(RawValue(after, "OemPnPDriversPath"), "\"" + folders + ";C\"");
            EXPECT_EQ(RawValue(after, "OemPreinstall"), "Yes");
            EXPECT_EQ(RawValue(after, "k"), "v");
        } else {
            EXPECT_EQ(r.exitCode, 1u);
            EXPECT_EQ(r.output, "Can not write file " + dir / "u.txt");
            EXPECT_EQ(after, text);
        }
        EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("u.txt"));
    }
}

// The profile functions cannot open a path of MAX_PATH characters or more:
// such an answer file is one the tool cannot open, and it stays as it was.
TEST(Reroute, APathOf260CharactersOrMoreIsAFileThatCannotBeOpened) {
    const std::string text = "[Unattended]\r\nOemPnPDriversPath=\"A\"\r\n";
    for (size_t length : {size_t(259), size_t(260), size_t(300)}) {
        SCOPED_TRACE(length);
        LongPathFile file(length, text);
        RunResult r = Reroute(Quote(file.Path()) + " C");
        if (length < MAX_PATH) {
            EXPECT_EQ(r.exitCode, 0u) << r.output;
            EXPECT_EQ(RawValue(file.Read(), "OemPnPDriversPath"), "\"A;C\"");
        } else {
            EXPECT_EQ(r.exitCode, 1u);
            EXPECT_EQ(r.output, "Can not Open file " + file.Path());
            EXPECT_EQ(file.Read(), text);
        }
        EXPECT_EQ(file.FolderEntries().size(), 1u) << "a copy is left beside the file";
    }
}

TEST(Reroute, OtherThanTwoArgumentsIsASyntaxError) {
    TempDir dir;
    WriteFileBytes(dir / "u.txt", "[Unattended]\r\n");
    // No, one and three arguments. The program runs in the scratch folder, so u.txt names a real
    // file that has to stay unchanged.
    for (const std::string arguments : {"", "u.txt", "u.txt C D"}) {
        RunResult r = Reroute(arguments, dir.Path());
        EXPECT_EQ(r.exitCode, 1u) << arguments;
        EXPECT_EQ(r.output, "\r\nSyntax error!!\r\nreroute.exe filename path") << arguments;
    }
    EXPECT_EQ(ReadFileBytes(dir / "u.txt"), "[Unattended]\r\n");
}

// A file with NUL bytes and no byte-order mark (UTF-16 without one) the
// profile functions would take for ANSI text and rewrite as two lines: it is
// refused as a file that cannot be opened, and stays as it was.
TEST(Reroute, AFileWithNulBytesAndNoByteOrderMarkIsRefusedUntouched) {
    for (const NamedBytes& c : MisreadForms("[Unattended]\r\nOemPnPDriversPath=\"A\"\r\n")) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFileBytes(dir / "u.txt", c.bytes);
        ExpectLeftAsItWas(Reroute(Quote(dir / "u.txt") + " C"), "Can not Open file", dir, c.bytes);
    }
}

// A UTF-16 file with its byte-order mark, LE or BE, is read and written
// correctly and stays in its form with the mark, the other keys and their
// 8-bit text with it.
TEST(Reroute, AUtf16FileWithByteOrderMarkIsEditedAndStaysUtf16) {
    const std::string text = "[Unattended]\r\nOemPnPDriversPath=\"A\"\r\n[Other]\r\nk=caf\xE9\r\n";
    for (const Utf16Form& form : Utf16FormsWithMark()) {
        SCOPED_TRACE(form.name);
        TempDir dir;
        WriteFileBytes(dir / "u.txt", form.Encode(text));
        RunResult r = Reroute(Quote(dir / "u.txt") + " C:\\Dr\xE9");
        EXPECT_EQ(r.exitCode, 0u) << r.output;
        const std::string after = ReadFileBytes(dir / "u.txt");
        const std::string decoded = form.Decode(after.substr(2));
        EXPECT_EQ(form.Encode(decoded), after) << "not " << form.name << " throughout, with its mark";
        EXPECT_EQ(RawValue(decoded, "OemPnPDriversPath"), "\"A;C:\\Dr\xE9\"");
        EXPECT_EQ(RawValue(decoded, "OemPreinstall"), "Yes");
        EXPECT_EQ(RawValue(decoded, "k"), "caf\xE9");
    }
}
