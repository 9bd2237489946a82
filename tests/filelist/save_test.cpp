#include "save_file_list.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "cd_fixture.h"
#include "handles.h"
#include "support/long_path.h"
#include "sysutils.h"

using namespace testing_support;

namespace {

TStringList Lines(std::initializer_list<std::string> texts) {
    TStringList lines;
    for (const std::string& text : texts) lines.Add(text);
    return lines;
}

TEST(FileListTarget, IsFileListTxtInTheAnalysedFolder) {
    EXPECT_EQ(FileListTarget("X:\\CD"), "X:\\CD\\FILELIST.TXT");
    EXPECT_EQ(FileListTarget("X:"), "X:\\FILELIST.TXT");
}

TEST(ApplyTextFilterExtension, AppendsTxtOnlyToANameWithoutExtension) {
    struct Case {
        const char* chosen;
        bool textFilter;
        const char* saved;
    };
    const Case cases[] = {
        {"C:\\d\\list", true, "C:\\d\\list.txt"},
        {"C:\\d\\list.txt", true, "C:\\d\\list.txt"},
        {"C:\\d\\list.TXT", true, "C:\\d\\list.TXT"},
        {"C:\\d\\my.list", true, "C:\\d\\my.list"},
        {"C:\\d.x\\list", true, "C:\\d.x\\list.txt"},
        {"C:\\d\\list", false, "C:\\d\\list"},
    };
    for (const Case& c : cases) EXPECT_EQ(ApplyTextFilterExtension(c.chosen, c.textFilter), c.saved) << c.chosen;
}

TEST(ComposeFileList, TitleListingFileEntryAndDate) {
    const TStringList lines =
        ComposeFileList(Lines({"Title", "====="}), Lines({"-A  x", ""}), 15, {"10", "9", "2008"});
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()),
              (std::vector<std::string>{"Title", "=====", "-A  x", "", "-FILELIST.TXT  The file you are now reading.",
                                        "               10/9/2008"}));
}

class Saving : public ::testing::Test {
protected:
    TempDir dir;
    const std::string target = dir / "FILELIST.TXT";
};

TEST_F(Saving, WritesEveryLineWithCRLFAndReplacesTheOldFile) {
    WriteFileBytes(target, "old contents that are longer than the new ones");
    SaveFileList(target, Lines({"one", "", "  three \xE9"}));
    EXPECT_EQ(ReadFileBytes(target), "one\r\n\r\n  three \xE9\r\n");
    EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"FILELIST.TXT"}));

    SaveFileList(target, TStringList());
    EXPECT_EQ(ReadFileBytes(target), "");
}

TEST_F(Saving, FailedReplaceKeepsTheOldFileAndSaysWhy) {
    WriteFileBytes(target, "old");
    // A reader holds the old file open without letting it be replaced.
    THandle reader(CreateFileA(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(reader);
    try {
        SaveFileList(target, Lines({"new"}));
        ADD_FAILURE() << "no error";
    } catch (const EFCreateError& error) {
        EXPECT_EQ(error.Message().rfind("Cannot create file \"" + target + "\". ", 0), 0u) << error.Message();
    }
    reader.Close();
    EXPECT_EQ(ReadFileBytes(target), "old");
    EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"FILELIST.TXT"}));
}

// FILELIST.TXT fits in a folder of up to 247 characters, and a name chosen in
// the save dialog in one of up to 258: the file is saved wherever it fits,
// and keeps its hidden and system attributes.
TEST(SavingBesideTheFile, WorksWhereverTheFileFitsAndKeepsItsAttributes) {
    const DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    for (size_t nameLength : {12u, 1u}) {
        SCOPED_TRACE("a name of " + std::to_string(nameLength));
        LongPathFile file(259, "old", nameLength);
        ASSERT_TRUE(SetFileAttributesA(file.Path().c_str(), kKept));
        SaveFileList(file.Path(), Lines({"new"}));
        EXPECT_EQ(file.Read(), "new\r\n");
        EXPECT_EQ(GetFileAttributesA(file.Path().c_str()) & kKept, kKept);
        EXPECT_EQ(file.FolderEntries(), (std::vector<std::string>{ExtractFileName(file.Path())}));
        SetFileAttributesA(file.Path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST_F(Saving, MissingFolderIsReportedAndNothingIsWritten) {
    const std::string nowhere = dir / "missing\\FILELIST.TXT";
    EXPECT_THROW(SaveFileList(nowhere, Lines({"x"})), EFCreateError);
    EXPECT_TRUE(FolderEntries(dir.Path()).empty());
}

TEST_F(Saving, TargetThatIsAFolderIsLeftAlone) {
    CreateDirectoryA(target.c_str(), nullptr);
    EXPECT_THROW(SaveFileList(target, Lines({"x"})), EFCreateError);
    EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"FILELIST.TXT"}));
    EXPECT_TRUE(FolderEntries(target).empty());
}

}  // namespace
