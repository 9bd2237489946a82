#include "whole_file.h"

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "handles.h"
#include "support/test_support.h"

using namespace testing_support;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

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
    EXPECT_THAT(FolderEntries(dir.Path()), ::testing::UnorderedElementsAre("folder", "held"));
    EXPECT_THAT(FolderEntries(dir / "folder"), IsEmpty());
}
