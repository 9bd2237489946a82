#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "handles.h"
#include "support/test_support.h"

using namespace testing_support;
using namespace std::string_literals;

namespace {

RunResult Swapline(const std::string& arguments, const std::string& workDir = "") {
    return RunBuiltProgram("swapline.exe", arguments, workDir);
}

// What the program prints before it opens the file (the console's text mode
// turns each line break into CR LF).
std::string Header(const std::string& search, const std::string& replacement) {
    // Header("a", "b") has a blank after "a" and another before "b", around the line of asterisks.
    // Failed runs print it too, except when arguments are missing.
    return search + " \r\n******************\r\n " + replacement;
}

// The path must exist, because the failure value of the call has the read-only bit set as well.
bool IsReadOnly(const std::string& path) { return GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY; }

class SwaplineRun : public ::testing::Test {
protected:
    TempDir dir;
    const std::string file = dir / "TavoSetup.ini";
    const std::string temporary = dir / "swapline.tmp";
    // A NUL byte and a partial match at the end go through unchanged.
    const std::string text = "[Setup]\r\nVersion=R1.88\r\nOld=R1.88R1.88\r\n\x1a\0tail\0R1.8"s;
    const std::string edited = "[Setup]\r\nVersion=R1.89a\r\nOld=R1.89aR1.89a\r\n\x1a\0tail\0R1.8"s;

    RunResult Run(const std::string& search, const std::string& replacement) {
        // Quote turns an empty text into a pair of quotes, so it still arrives as an argument of
        // its own instead of vanishing from the line.
        return Swapline(Quote(file) + " " + Quote(search) + " " + Quote(replacement));
    }
};

}  // namespace

TEST_F(SwaplineRun, ReplacesEveryOccurrenceAndLeavesNoTemporaryFile) {
    ASSERT_EQ(std::count(text.begin(), text.end(), '\0'), 2);
    WriteFileBytes(file, text);
    // Arguments beyond the third do not count.
    RunResult r = Swapline(Quote(file) + " R1.88 R1.89a ignored");
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(r.output, Header("R1.88", "R1.89a"));
    EXPECT_EQ(ReadFileBytes(file), edited);
    EXPECT_FALSE(PathExists(temporary));
}

TEST_F(SwaplineRun, ReadOnlyFileIsReplacedByAWritableOne) {
    WriteFileBytes(file, text);
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY);
    RunResult r = Run("R1.88", "R1.89a");
    EXPECT_EQ(r.exitCode, 0u) << r.output;
    EXPECT_EQ(ReadFileBytes(file), edited);
    // The file now in place has lost the attribute, unlike after the failed replacement tested
    // below.
    EXPECT_FALSE(IsReadOnly(file));
}

TEST_F(SwaplineRun, ExistingTemporaryFileIsLeftAloneAndNothingChanges) {
    WriteFileBytes(file, text);
    // The temporary name is fixed, so another file may already have it; the program must give up
    // rather than overwrite that file.
    WriteFileBytes(temporary, "someone's data");
    RunResult r = Run("R1.88", "R1.89a");
    EXPECT_EQ(r.exitCode, 1u);
    EXPECT_EQ(r.output, Header("R1.88", "R1.89a") + "Can not open the temporary file");
    EXPECT_EQ(ReadFileBytes(temporary), "someone's data");
    EXPECT_EQ(ReadFileBytes(file), text);
}

TEST_F(SwaplineRun, MissingFileIsReportedAfterTheHeader) {
    RunResult r = Run("R1.88", "R1.89a");
    EXPECT_EQ(r.exitCode, 1u);
    EXPECT_EQ(r.output, Header("R1.88", "R1.89a") + "Can not open the file " + file);
    EXPECT_FALSE(PathExists(file));
    // A missing input must not leave an empty temporary file behind.
    EXPECT_FALSE(PathExists(temporary));
}

TEST_F(SwaplineRun, EmptySearchTextIsRefusedAndNothingChanges) {
    WriteFileBytes(file, text);
    RunResult r = Run("", "x");
    EXPECT_EQ(r.exitCode, 1u);
    // The header starts with the empty search text, so its first character is the blank.
    EXPECT_EQ(r.output, Header("", "x") + "Can not search for an empty text");
    EXPECT_EQ(ReadFileBytes(file), text);
    EXPECT_FALSE(PathExists(temporary));
}

// The file cannot be replaced while another program holds it open without
// allowing its deletion: the file keeps its contents and its read-only flag.
TEST_F(SwaplineRun, FailedReplaceKeepsTheFileAndRemovesTheCopy) {
    WriteFileBytes(file, text);
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY);
    THandle holder(CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(holder);
    RunResult r = Run("R1.88", "R1.89a");
    holder.Close();
    EXPECT_EQ(r.exitCode, 1u);
    EXPECT_EQ(r.output, Header("R1.88", "R1.89a") + "Can not replace the file " + file);
    EXPECT_EQ(ReadFileBytes(file), text);
    EXPECT_TRUE(IsReadOnly(file));
    EXPECT_FALSE(PathExists(temporary));
}

TEST(Swapline, FewerThanThreeArgumentsIsASyntaxError) {
    TempDir dir;
    WriteFileBytes(dir / "a.txt", "abc");
    // The three lists stop short of three arguments. Nothing but the error is printed, not even
    // the header, and no temporary file appears.
    for (const std::string arguments : {"", "a.txt", "a.txt b"}) {
        RunResult r = Swapline(arguments, dir.Path());
        EXPECT_EQ(r.exitCode, 1u) << arguments;
        EXPECT_EQ(r.output, "\r\nSyntax error!!") << arguments;
    }
    EXPECT_EQ(ReadFileBytes(dir / "a.txt"), "abc");
    EXPECT_FALSE(PathExists(dir / "swapline.tmp"));
}

// A name without a folder, and a drive with a name, both mean the current
// folder, for the temporary file as for the file itself.
TEST(Swapline, NameWithoutFolderIsEditedInTheCurrentFolder) {
    TempDir dir;
    // For a folder on drive C this is "C:", and "C:data.txt" means data.txt in the current folder
    // of that drive, which is the child's working folder.
    const std::string drive = dir.Path().substr(0, 2);
    for (const std::string& name : {std::string("data.txt"), drive + "data.txt"}) {
        // Written anew for each name, since the first run has already changed it.
        WriteFileBytes(dir / "data.txt", "one two one");
        RunResult r = Swapline(name + " one 1", dir.Path());
        EXPECT_EQ(r.exitCode, 0u) << name << ": " << r.output;
        EXPECT_EQ(ReadFileBytes(dir / "data.txt"), "1 two 1") << name;
        EXPECT_FALSE(PathExists(dir / "swapline.tmp")) << name;
    }
}

// Larger than one read of the buffer, with matches across its edges.
TEST(Swapline, LargeFileIsEditedInFull) {
    TempDir dir;
    const std::string file = dir / "big.bin";
    // 4 MiB. The data is 9 MiB long, so it reaches past two multiples of this size.
    const std::size_t chunk = 4194304;
    std::string data(9 * 1048576, '\0');
    // Lowercase letters only, so MARKER occurs nowhere but where it is placed.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>('a' + (i * 7919 % 26));
    std::string expected;
    // Six bytes replace six, so the size and all later positions stay valid.
    auto place = [&](std::size_t at) { data.replace(at, 6, "MARKER"); };
    // Gives 14 markers, none of which touches the four placed below.
    for (std::size_t at = 1000; at + 6 < data.size(); at += 700001) place(at);
    place(chunk - 3);      // across the first edge
    place(2 * chunk - 6);  // ends at the second
    place(2 * chunk);      // starts at it
    // A match in the very last bytes, with nothing after it.
    place(data.size() - 6);
    // Builds the expected text by a plain search: each of the 18 markers grows from 6 to 10 bytes,
    // so 72 bytes are added in all.
    for (std::size_t pos = 0;;) {
        std::size_t m = data.find("MARKER", pos);
        expected.append(data, pos, m == std::string::npos ? std::string::npos : m - pos);
        if (m == std::string::npos) break;
        expected += "<replaced>";
        pos = m + 6;
    }
    WriteFileBytes(file, data);
    data.clear();

    // No shell is involved, so "<" and ">" are plain characters and need no quotes.
    RunResult r = Swapline(Quote(file) + " MARKER <replaced>");
    EXPECT_EQ(r.exitCode, 0u) << r.output;
    const std::string result = ReadFileBytes(file);
    EXPECT_EQ(result.size(), expected.size());
    // Compared as a condition, so that a failure does not print megabytes of text.
    EXPECT_TRUE(result == expected);
}
