#include "whole_file.h"

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "handles.h"
#include "support/file_rights.h"
#include "support/long_path.h"
#include "support/test_support.h"
#include "sysutils.h"

using namespace testing_support;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

// Over several reads, with every byte value.
std::string Bytes(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 256);
    return bytes;
}

}  // namespace

TEST(ReadWholeFile, ReadsEveryByteOrTellsWhyNot) {
    TempDir dir;
    for (size_t size : {size_t(0), size_t(1), size_t(65536), size_t(200001)}) {
        SCOPED_TRACE(size);
        WriteFileBytes(dir / "f", Bytes(size));
        std::string read = "old";
        EXPECT_EQ(ReadWholeFile(dir / "f", read), 0u);
        EXPECT_TRUE(SameBytes(read, Bytes(size)));
    }
    std::string read = "old";
    EXPECT_EQ(ReadWholeFile(dir / "missing", read), static_cast<unsigned long>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(read, "");
}

TEST(WriteFileReplacing, PutsTheWholeTextInPlaceAndLeavesNoCopy) {
    TempDir dir;
    EXPECT_EQ(WriteFileReplacing(dir / "f", Bytes(200001), "tst"), 0u);
    EXPECT_TRUE(SameBytes(ReadFileBytes(dir / "f"), Bytes(200001)));
    EXPECT_EQ(WriteFileReplacing(dir / "f", "new", "tst"), 0u);
    EXPECT_EQ(ReadFileBytes(dir / "f"), "new");
    EXPECT_EQ(WriteFileReplacing(dir / "f", "", "tst"), 0u);
    EXPECT_EQ(ReadFileBytes(dir / "f"), "");
    EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("f"));
}

// The old file keeps every byte and no copy stays when the copy cannot be
// made or cannot take the old file's place.
TEST(WriteFileReplacing, LeavesTheOldFileAsItWasWhenItFails) {
    TempDir dir;
    EXPECT_NE(WriteFileReplacing(dir / "no folder\\f", "new", "tst"), 0u);

    CreateDirectoryA((dir / "folder").c_str(), nullptr);
    EXPECT_NE(WriteFileReplacing(dir / "folder", "new", "tst"), 0u);

    WriteFileBytes(dir / "held", "old");
    {
        // Held open by a reader that does not let it be deleted or renamed.
        THandle reader(
            CreateFileA((dir / "held").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(reader);
        EXPECT_NE(WriteFileReplacing(dir / "held", "new", "tst"), 0u);
    }
    EXPECT_EQ(ReadFileBytes(dir / "held"), "old");
    EXPECT_THAT(FolderEntries(dir.Path()), UnorderedElementsAre("folder", "held"));
    EXPECT_THAT(FolderEntries(dir / "folder"), IsEmpty());
}

// The file keeps what it has as a file: its attributes but read-only (archive
// set, its content being new) and its rights; the copy that takes its place
// is made with them. A new file gets those of the folder.
TEST(WriteFileReplacing, TheFileKeepsItsAttributesAndRights) {
    const DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    TempDir dir;
    const std::string file = dir / "FILELIST.TXT";
    WriteFileBytes(file, "old");
    ASSERT_TRUE(SetRights(file, kAdministratorsOnly));
    const std::string rights = Rights(file);
    ASSERT_EQ(rights.find(";WD)"), std::string::npos) << rights;
    ASSERT_TRUE(SetFileAttributesA(file.c_str(), kKept));

    EXPECT_EQ(WriteFileReplacing(file, "new", "tst"), 0u);
    EXPECT_EQ(ReadFileBytes(file), "new");
    EXPECT_EQ(GetFileAttributesA(file.c_str()) & (kKept | FILE_ATTRIBUTE_ARCHIVE), kKept | FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_EQ(Rights(file), rights);
    EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("FILELIST.TXT"));

    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(WriteFileReplacing(dir / "new.txt", "made", "tst"), 0u);
    EXPECT_EQ(ReadFileBytes(dir / "new.txt"), "made");
    EXPECT_EQ(GetFileAttributesA((dir / "new.txt").c_str()) & kKept, 0u);
    EXPECT_NE(Rights(dir / "new.txt").find(";WD)"), std::string::npos) << Rights(dir / "new.txt");
}

// The copy fits wherever the file fits: a file whose full path is under 260
// characters is written (made, or replaced) in any folder, also one that
// leaves no room for the system's temporary-file names.
TEST(WriteFileReplacing, WritesAFileInAnyFolderWhereItFits) {
    for (size_t nameLength : {1u, 5u, 12u}) {
        for (bool exists : {true, false}) {
            SCOPED_TRACE("a name of " + std::to_string(nameLength) + (exists ? ", replaced" : ", made"));
            LongPathFile file(259, "old", nameLength);
            if (!exists) {
                ASSERT_TRUE(DeleteFileA(file.Path().c_str()));
            }
            EXPECT_EQ(WriteFileReplacing(file.Path(), "new", "tst"), 0u);
            EXPECT_EQ(file.Read(), "new");
            EXPECT_THAT(file.FolderEntries(), ElementsAre(ExtractFileName(file.Path())));
        }
    }
}

// A read-only file is not written over, as a rename over it is refused.
TEST(WriteFileReplacing, LeavesAReadOnlyFileAsItWas) {
    TempDir dir;
    const std::string file = dir / "FILELIST.TXT";
    WriteFileBytes(file, "old");
    ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(WriteFileReplacing(file, "new", "tst"), static_cast<unsigned long>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(ReadFileBytes(file), "old");
    EXPECT_EQ(GetFileAttributesA(file.c_str()) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN),
              static_cast<DWORD>(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("FILELIST.TXT"));
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
}
