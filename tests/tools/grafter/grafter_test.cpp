#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handles.h"
#include "support/test_support.h"
#include "sysutils.h"

using ::testing::ElementsAre;
using namespace testing_support;

namespace {

RunResult Grafter(const std::string& arguments, const std::string& workDir = "") {
    return RunBuiltProgram("grafter.exe", arguments, workDir);
}

// The entries of one section as the platform reads them.
std::vector<std::string> SectionLines(const std::string& path, const char* section) {
    std::vector<char> buffer(65536);
    DWORD n = GetPrivateProfileSectionA(section, buffer.data(), static_cast<DWORD>(buffer.size()), path.c_str());
    return SplitNulSeparated(buffer.data(), n);
}

std::vector<std::string> SectionNames(const std::string& path) {
    std::vector<char> buffer(65536);
    DWORD n = GetPrivateProfileSectionNamesA(buffer.data(), static_cast<DWORD>(buffer.size()), path.c_str());
    return SplitNulSeparated(buffer.data(), n);
}

bool IsReadOnly(const std::string& path) { return GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY; }

class GrafterRun : public ::testing::Test {
protected:
    TempDir dir;
    const std::string source = dir / "source.ini";
    const std::string target = dir / "target.ini";
    std::string Files() const { return Quote(source) + " " + Quote(target); }
};

}  // namespace

TEST_F(GrafterRun, WritesEveryEntryIntoTheTargetAndKeepsTheRest) {
    const std::string sourceText = "[A]\r\ny=20\r\nz=3\r\n[B]\r\nb=1\r\nflag\r\neq=b=c\r\n";
    WriteFileBytes(source, sourceText);
    WriteFileBytes(target, "[T]\r\nt=1\r\n[A]\r\nx=1\r\ny=2\r\n");

    RunResult r = Grafter(Files());
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(r.output, "");
    EXPECT_THAT(SectionNames(target), ElementsAre("T", "A", "B"));
    EXPECT_THAT(SectionLines(target, "A"), ElementsAre("x=1", "y=20", "z=3"));
    EXPECT_THAT(SectionLines(target, "T"), ElementsAre("t=1"));
    EXPECT_THAT(SectionLines(target, "B"), ElementsAre("b=1", "flag=", "eq=b=c"));
    EXPECT_EQ(ReadFileBytes(source), sourceText);
}

TEST_F(GrafterRun, KeyTwiceInTheSourceEndsWithItsLaterValue) {
    WriteFileBytes(source, "[S]\r\nk=first\r\nother=1\r\nk=second\r\n");
    WriteFileBytes(target, "[S]\r\nk=old\r\n");
    EXPECT_EQ(Grafter(Files()).exitCode, 0u);
    EXPECT_THAT(SectionLines(target, "S"), ElementsAre("k=second", "other=1"));
}

TEST_F(GrafterRun, ReadOnlyTargetIsMadeWritableAndMergedInto) {
    WriteFileBytes(source, "[S]\r\nk=new\r\n");
    WriteFileBytes(target, "[S]\r\nk=old\r\n");
    SetFileAttributesA(source.c_str(), FILE_ATTRIBUTE_READONLY);
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY);

    RunResult r = Grafter(Files());
    EXPECT_EQ(r.exitCode, 0u) << r.output;
    EXPECT_FALSE(IsReadOnly(target));
    EXPECT_TRUE(IsReadOnly(source));
    EXPECT_THAT(SectionLines(target, "S"), ElementsAre("k=new"));
}

TEST_F(GrafterRun, SourceWithoutSectionsLeavesTheTargetAsItWasButWritable) {
    const std::string targetText = "; kept as it stands\r\n[S]\r\nk = old\r\n";
    WriteFileBytes(source, "; nothing here\r\n");
    WriteFileBytes(target, targetText);
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY);

    EXPECT_EQ(Grafter(Files()).exitCode, 0u);
    EXPECT_EQ(ReadFileBytes(target), targetText);
    EXPECT_FALSE(IsReadOnly(target));
}

// Without a folder part both files are those of the current folder, for the
// existence test and for the merge alike: nothing goes to the Windows folder.
TEST_F(GrafterRun, BareFileNamesMeanTheCurrentFolder) {
    const std::string targetName = "grafter_target_" + std::to_string(GetCurrentProcessId()) + ".ini";
    char windowsDir[MAX_PATH];
    GetWindowsDirectoryA(windowsDir, MAX_PATH);
    const std::string inWindows = std::string(windowsDir) + "\\" + targetName;
    WriteFileBytes(source, "[S]\r\nk=new\r\n");
    WriteFileBytes(dir / targetName, "[S]\r\nk=old\r\n");

    RunResult r = Grafter("source.ini " + targetName, dir.Path());
    EXPECT_EQ(r.exitCode, 0u) << r.output;
    EXPECT_THAT(SectionLines(dir / targetName, "S"), ElementsAre("k=new"));
    EXPECT_FALSE(PathExists(inWindows));
    DeleteFileA(inWindows.c_str());
}

TEST_F(GrafterRun, MissingFileIsReportedAndNothingIsTouched) {
    const std::string targetText = "[S]\r\nk=old\r\n";
    WriteFileBytes(target, targetText);
    RunResult r = Grafter(Files());
    EXPECT_EQ(r.exitCode, 1u);
    EXPECT_EQ(r.output, "Can not Open file " + source);
    EXPECT_EQ(ReadFileBytes(target), targetText);

    DeleteFileA(target.c_str());
    WriteFileBytes(source, "[S]\r\nk=new\r\n");
    r = Grafter(Files());
    EXPECT_EQ(r.exitCode, 1u);
    EXPECT_EQ(r.output, "Can not Open file " + target);
    EXPECT_FALSE(PathExists(target));
}

TEST_F(GrafterRun, FailedWriteIsReported) {
    const std::string targetText = "[S]\r\nk=old\r\n";
    WriteFileBytes(source, "[S]\r\nk=new\r\n[T]\r\nt=1\r\n");
    WriteFileBytes(target, targetText);
    // Readable by others, writable by nobody while this handle is open.
    THandle lock(CreateFileA(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(lock);
    RunResult r = Grafter(Files());
    lock.Close();
    EXPECT_EQ(r.exitCode, 1u);
    EXPECT_EQ(r.output, "Insert script error!!");
    EXPECT_EQ(ReadFileBytes(target), targetText);
}

// The profile functions may report a long value written that they did not
// store (Wine loses values of 32,767 bytes or more): such a write counts as
// failed, and the merge goes on with the next entry.
TEST_F(GrafterRun, ALongValueIsWrittenWholeOrReportedAsAFailedWrite) {
    for (size_t length : {size_t(20000), size_t(40000), size_t(70000)}) {
        SCOPED_TRACE(length);
        const std::string value(length, 'v');
        WriteFileBytes(source, "[S]\r\nbefore=1\r\nlong=" + value + "\r\nafter=2\r\n");
        WriteFileBytes(target, "[S]\r\nlong=old\r\n");
        RunResult r = Grafter(Files());
        std::vector<char> back(length + 16);
        DWORD n = GetPrivateProfileStringA("S", "long", "", back.data(), static_cast<DWORD>(back.size()),
                                           target.c_str());
        const bool stored = std::string(back.data(), n) == value;
        EXPECT_EQ(r.exitCode, stored ? 0u : 1u);
        EXPECT_EQ(r.output, stored ? "" : "Insert script error!!");
        EXPECT_EQ(GetPrivateProfileIntA("S", "before", 0, target.c_str()), 1u);
        EXPECT_EQ(GetPrivateProfileIntA("S", "after", 0, target.c_str()), 2u);
        if (length < 32767) {
            EXPECT_TRUE(stored) << "a value the platform keeps counts as written";
        }
    }
}

TEST(Grafter, OtherThanTwoArgumentsIsASyntaxError) {
    TempDir dir;
    WriteFileBytes(dir / "a.ini", "[S]\r\nk=v\r\n");
    WriteFileBytes(dir / "b.ini", "[S]\r\nk=old\r\n");
    for (const std::string arguments : {"", "a.ini", "a.ini b.ini b.ini"}) {
        RunResult r = Grafter(arguments, dir.Path());
        EXPECT_EQ(r.exitCode, 1u) << arguments;
        EXPECT_EQ(r.output, "\r\nSyntax error!!\r\ngrafter.exe source_file target_file") << arguments;
    }
    EXPECT_EQ(ReadFileBytes(dir / "b.ini"), "[S]\r\nk=old\r\n");
}
