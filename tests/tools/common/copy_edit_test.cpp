// The copy that an edit beside a file begins with, read back before any
// edit: the file's bytes and its attributes, never read-only, so that the
// edit can write it.
#include "copy_edit.h"

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"
#include "sysutils.h"

using ::testing::ElementsAre;
using namespace testing_support;

namespace {

const DWORD kShown = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

}  // namespace

TEST(CopyEditBegin, MakesAWritableCopyWithTheFilesBytesAndAttributesBesideIt) {
    const struct {
        const char* name;
        DWORD attributes;
        DWORD copied;  // of kShown
    } cases[] = {
        {"read-only", FILE_ATTRIBUTE_READONLY, 0},
        {"read-only, hidden and system", kShown, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
        {"hidden", FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_HIDDEN},
        {"none", FILE_ATTRIBUTE_NORMAL, 0},
    };
    // More than one read of the copying, NUL bytes included.
    std::string bytes = "[S]\r\nk=v\r\n";
    while (bytes.size() < 200000) bytes += std::string("x\0y", 3) + std::to_string(bytes.size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string target = dir / "target.ini";
        WriteFileBytes(target, bytes);
        ASSERT_TRUE(SetFileAttributesA(target.c_str(), c.attributes));
        {
            CopyEdit edit(target, "tst");
            ASSERT_TRUE(edit.Begin());
            const std::string copy = edit.CopyPath();
            EXPECT_EQ(ExtractFilePath(copy), dir.Path());
            EXPECT_EQ(ExtractFileName(copy).substr(0, 3), "tst");
            EXPECT_EQ(GetFileAttributesA(copy.c_str()) & kShown, c.copied);
            EXPECT_TRUE(SameBytes(ReadFileBytes(copy), bytes));
            EXPECT_EQ(GetFileAttributesA(target.c_str()) & kShown, c.attributes & kShown) << "the file changed";
        }
        EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("target.ini")) << "the copy outlived the edit";
        SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}
