// Path helpers in a double-byte code page, where the second byte of a
// character can have the value of "\".
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "sysutils.h"

namespace {

class PathsInADoubleByteCodePage : public ::testing::Test {
protected:
    void SetUp() override {
        if (GetACP() != 932) GTEST_SKIP() << "code page " << GetACP() << " is not the Japanese one";
    }
    // "表" in code page 932: its second byte is that of "\".
    const std::string table = "\x95\x5c";
};

TEST_F(PathsInADoubleByteCodePage, SecondByteOfACharacterIsNoSeparator) {
    EXPECT_EQ(ExtractFileName("C:\\a\\" + table), table);
    EXPECT_EQ(ExtractFilePath("C:\\a\\" + table), "C:\\a\\");
    EXPECT_EQ(ExtractFileName("C:\\" + table + "\\b.txt"), "b.txt");
    EXPECT_EQ(ExcludeTrailingBackslash("C:\\" + table), "C:\\" + table);
    EXPECT_EQ(ExcludeTrailingBackslash("C:\\" + table + "\\"), "C:\\" + table);
    EXPECT_EQ(IncludeTrailingBackslash("C:\\" + table), "C:\\" + table + "\\");
}

}  // namespace
