#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "handles.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

RunResult Reroute(const std::string& arguments, const std::string& workDir = "") {
    return RunBuiltProgram("reroute.exe", arguments, workDir);
}

const char kAbsent[] = "<absent>";

// The value of a key as it stands in the file, quotes and all (the profile
// functions would drop a pair of them); kAbsent when no line has the key.
std::string RawValue(const std::string& text, const std::string& key) {
    const std::string start = key + "=";
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        if (text.compare(pos, start.size(), start) == 0) return text.substr(pos + start.size(), end - pos - start.size());
        pos = end + 2;
    }
    return kAbsent;
}

struct PathCase {
    const char* name;
    const char* oldLine;  // the file's line of OemPnPDriversPath, or nullptr
    const char* folder;
    const char* written;  // the value as it then stands in the file
};

std::ostream& operator<<(std::ostream& out, const PathCase& c) { return out << c.name; }

class DriverPath : public ::testing::TestWithParam<PathCase> {};

}  // namespace

TEST_P(DriverPath, IsAppendedWithinOnePairOfQuotes) {
    const PathCase& c = GetParam();
    TempDir dir;
    const std::string file = dir / "unattend.txt";
    std::string text = "[Unattended]\r\nOemPreinstall=No\r\n";
    if (c.oldLine) text += std::string(c.oldLine) + "\r\n";
    WriteFileBytes(file, text + "[Other]\r\nk=v\r\n");

    RunResult r = Reroute(Quote(file) + " " + Quote(c.folder));
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(r.output, "");
    const std::string after = ReadFileBytes(file);
    EXPECT_EQ(RawValue(after, "OemPnPDriversPath"), c.written);
    EXPECT_EQ(RawValue(after, "OemPreinstall"), "Yes");
    EXPECT_EQ(RawValue(after, "k"), "v");
}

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
    EXPECT_EQ(Reroute(Quote(dir / "u.txt") + " C").exitCode, 0u);
    EXPECT_EQ(RawValue(ReadFileBytes(dir / "u.txt"), "OemPnPDriversPath"), "\"A;C;C\"");
}

// OemPreinstall comes first: it is written before the path is read.
TEST(Reroute, MissingSectionIsCreatedWithBothKeys) {
    TempDir dir;
    WriteFileBytes(dir / "u.txt", "[Data]\r\nk=v\r\n");
    EXPECT_EQ(Reroute(Quote(dir / "u.txt") + " C:\\Drv").exitCode, 0u);
    const std::string after = ReadFileBytes(dir / "u.txt");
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
    EXPECT_EQ(GetFileAttributesA((dir / "u.txt").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(RawValue(ReadFileBytes(dir / "u.txt"), "OemPnPDriversPath"), "\"C:\\Drv\"");
}

// Without a folder part the file is the current folder's, for the existence
// test and for the edit alike: nothing goes to the Windows folder.
TEST(Reroute, BareFileNameMeansTheCurrentFolder) {
    TempDir dir;
    const std::string name = "reroute_" + std::to_string(GetCurrentProcessId()) + ".txt";
    char windowsDir[MAX_PATH];
    GetWindowsDirectoryA(windowsDir, MAX_PATH);
    const std::string inWindows = std::string(windowsDir) + "\\" + name;
    WriteFileBytes(dir / name, "[Unattended]\r\n");

    RunResult r = Reroute(name + " C:\\Drv", dir.Path());
    EXPECT_EQ(r.exitCode, 0u) << r.output;
    EXPECT_EQ(RawValue(ReadFileBytes(dir / name), "OemPnPDriversPath"), "\"C:\\Drv\"");
    EXPECT_FALSE(PathExists(inWindows));
    DeleteFileA(inWindows.c_str());
}

TEST(Reroute, MissingFileIsReportedAndNotCreated) {
    TempDir dir;
    RunResult r = Reroute(Quote(dir / "none.txt") + " C:\\Drv");
    EXPECT_EQ(r.exitCode, 1u);
    EXPECT_EQ(r.output, "Can not Open file " + dir / "none.txt");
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
}

// The profile functions may report a long value written that they did not
// store (Wine loses values of 32,767 bytes or more): the exit code says
// whether the file holds the new list.
TEST(Reroute, ALongListIsWrittenWholeOrReportedAsAFailedWrite) {
    for (size_t length : {size_t(20000), size_t(40000)}) {
        SCOPED_TRACE(length);
        TempDir dir;
        const std::string folders(length, 'A');
        WriteFileBytes(dir / "u.txt", "[Unattended]\r\nOemPnPDriversPath=\"" + folders + "\"\r\n[Other]\r\nk=v\r\n");
        RunResult r = Reroute(Quote(dir / "u.txt") + " C");
        const std::string after = ReadFileBytes(dir / "u.txt");
        const bool stored = RawValue(after, "OemPnPDriversPath") == "\"" + folders + ";C\"";
        EXPECT_EQ(r.exitCode, stored ? 0u : 1u);
        EXPECT_EQ(r.output, stored ? "" : "Can not write file " + dir / "u.txt");
        EXPECT_EQ(RawValue(after, "OemPreinstall"), "Yes");
        EXPECT_EQ(RawValue(after, "k"), "v");
        if (length < 32767) {
            EXPECT_TRUE(stored) << "a value the platform keeps counts as written";
        }
    }
}

TEST(Reroute, OtherThanTwoArgumentsIsASyntaxError) {
    TempDir dir;
    WriteFileBytes(dir / "u.txt", "[Unattended]\r\n");
    for (const std::string arguments : {"", "u.txt", "u.txt C D"}) {
        RunResult r = Reroute(arguments, dir.Path());
        EXPECT_EQ(r.exitCode, 1u) << arguments;
        EXPECT_EQ(r.output, "\r\nSyntax error!!\r\nreroute.exe filename path") << arguments;
    }
    EXPECT_EQ(ReadFileBytes(dir / "u.txt"), "[Unattended]\r\n");
}
