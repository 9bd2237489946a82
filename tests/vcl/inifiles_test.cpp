/*
 * Exercises TIniFile on real files in a temporary folder. The reading tests lay down raw bytes
 * first, while the writing test stores values through one object and reads them back through
 * another.
 */
#include "inifiles.h"

#include <gtest/gtest.h>

#include "support/test_support.h"
#include "sysutils.h"

using testing_support::TempDir;
using testing_support::WriteFileBytes;

TEST(TIniFile, ReadsTextsAndIntegersWithTheirDefaults) {
    TempDir dir;
    WriteFileBytes(dir / "a.ini", "[S]\r\nhex=0x2\r\ndollar=$10\r\nbad=12abc\r\nempty=\r\ntext=hello world\r\n");
    TIniFile ini(dir / "a.ini");
    // Both 0x and $ mark hexadecimal, so $10 reads as 16. Section and key names match in any case.
    EXPECT_EQ(ini.ReadInteger("S", "hex", 0), 2);
    EXPECT_EQ(ini.ReadInteger("s", "DOLLAR", 0), 16);
    // A value with trailing letters is rejected whole: the default 9 comes back, not 12.
    EXPECT_EQ(ini.ReadInteger("S", "bad", 9), 9);
    EXPECT_EQ(ini.ReadInteger("S", "missing", 7), 7);
    // A key that is present but empty gives the empty text; the default stands in only for a
    // missing key.
    EXPECT_EQ(ini.ReadString("S", "empty", "dflt"), "");
    EXPECT_EQ(ini.ReadString("S", "missing", "dflt"), "dflt");
    EXPECT_EQ(ini.ReadString("S", "text", ""), "hello world");
    EXPECT_TRUE(ini.ValueExists("S", "empty"));
    EXPECT_FALSE(ini.ValueExists("S", "missing"));
}

TEST(TIniFile, ReadsLongValuesUpTo2047Characters) {
    TempDir dir;
    WriteFileBytes(dir / "a.ini", "[S]\r\nlong=" + std::string(3000, 'x') + "\r\n");
    TIniFile ini(dir / "a.ini");
    EXPECT_EQ(ini.ReadString("S", "long", "").size(), 2047u);
}

TEST(TIniFile, WritesAndReportsAFailedWrite) {
    TempDir dir;
    {
        TIniFile ini(dir / "w.ini");
        ini.WriteString("S", "k", "v");
        ini.WriteInteger("S", "n", -5);
    }
    TIniFile back(dir / "w.ini");
    EXPECT_EQ(back.ReadString("S", "k", ""), "v");
    EXPECT_EQ(back.ReadInteger("S", "n", 0), -5);

    // Constructing on a missing folder raises nothing; the error comes with the first write.
    TIniFile nowhere(dir / "no such folder\\x.ini");
    try {
        nowhere.WriteString("S", "k", "v");
        FAIL() << "no error";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + (dir / "no such folder\\x.ini"));
    }
}
