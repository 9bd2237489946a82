/*
 * Checks the text made from a description record: the list of Windows versions and the sentence
 * that joins title, version and list. The tests set flags by index, so they depend on the order of
 * the tag tables, which one of them pins. GetOSList only reads its record, whereas
 * ComposeDescription writes the result into Description.
 */
#include "descr_struct.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each number is an index into OSFlags and must be below the size of that array.
DescrStruct WithFlags(const std::vector<int>& flags, const std::string& title = "",
                      const std::string& version = "") {
    DescrStruct record;
    record.Title = title;
    record.Version = version;
    for (int flag : flags) record.OSFlags[flag] = true;
    return record;
}

struct OSListCase {
    std::vector<int> flags;
    const char* list;
};

TEST(GetOSList, NamesEachFamilyOnceInTheFixedOrder) {
    // Two editions of one family merge into the plain name: 5 and 6 give XP, while 5 alone gives
    // XP Profession. Flags 12 and 13 add nothing. The order of the output is not that of the
    // indexes: in the last case 15 comes first and 2 last.
    const OSListCase cases[] = {
        {{}, ""},
        {{13}, ""},
        {{12, 13}, ""},
        {{14, 15}, "NT 4.0"},
        {{14}, "NT 4.0 Profession"},
        {{15}, "NT 4.0 Server"},
        {{10, 11}, "98"},
        {{11}, "98"},
        {{10}, "98 SE"},
        {{9}, "ME"},
        {{7, 8}, "2000"},
        {{7}, "2000 Profession"},
        {{8}, "2000 Server"},
        {{5, 6}, "XP"},
        {{5}, "XP Profession"},
        {{6}, "XP Home"},
        {{3}, "XP MCE"},
        {{4}, "2003"},
        {{0}, "XP 64bit"},
        {{1, 2}, "2003 64bit"},
        {{1}, "2003 AMD"},
        {{2}, "2003 IA64"},
        {{7, 8, 5, 6, 4}, "2000/XP/2003"},
        {{2, 0, 4, 3, 6, 8, 9, 10, 15, 13}, "NT 4.0 Server/98 SE/ME/2000 Server/XP Home/XP MCE/2003/XP 64bit/2003 IA64"},
    };
    for (const OSListCase& c : cases) {
        const DescrStruct record = WithFlags(c.flags);
        EXPECT_EQ(GetOSList(&record), c.list);
    }
}

// The suffix P goes with Server at index 8 but with Profession at index 14, so the short name has
// to be looked up by index and not worked out from the tag.
TEST(OSTagTable, PairsEachTagWithItsShortName) {
    EXPECT_STREQ(OSTagTable[7], "WNT_5.0");
    EXPECT_STREQ(OSShortNameTable[7], "2000 Profession");
    EXPECT_STREQ(OSTagTable[8], "WNT_5.0P");
    EXPECT_STREQ(OSShortNameTable[8], "2000 Server");
    EXPECT_STREQ(OSTagTable[14], "WNT_4.0P");
    EXPECT_STREQ(OSShortNameTable[14], "NT 4.0 Profession");
    EXPECT_STREQ(OSTagTable[15], "WNT_4.0");
    EXPECT_STREQ(OSShortNameTable[15], "NT 4.0 Server");
}

struct ComposeCase {
    const char* title;
    const char* version;
    std::vector<int> flags;
    const char* description;
};

TEST(ComposeDescription, JoinsTitleVersionAndWindowsList) {
    // Three dots stand in only when title and version are both empty and the list is not. Flag 13
    // alone gives an empty list and therefore an empty description. A version without a title
    // keeps its leading blank.
    const ComposeCase cases[] = {
        {"Audio", "1.2", {5, 6}, "Audio V1.2 for Windows XP"},
        {"", "1.2", {4}, " V1.2 for Windows 2003"},
        // A title without Windows versions still ends in "for Windows ".
        {"Audio", "", {}, "Audio for Windows "},
        {"", "", {7, 8}, "... for Windows 2000"},
        {"", "", {13}, ""},
        {"", "", {}, ""},
    };
    for (const ComposeCase& c : cases) {
        // Not const, because ComposeDescription stores its result in the record.
        DescrStruct record = WithFlags(c.flags, c.title, c.version);
        ComposeDescription(&record);
        EXPECT_EQ(record.Description, c.description) << c.title << "|" << c.version;
    }
}

TEST(DescrStruct, StartsEmptyWithTheDescriptionShown) {
    const DescrStruct record;
    EXPECT_TRUE(record.Title.empty() && record.Version.empty() && record.Language.empty());
    EXPECT_TRUE(record.Description.empty());
    EXPECT_TRUE(record.ShowDescription);
    // Flags are only ever switched on by the readers, so a record must start with all of them off.
    for (bool flag : record.OSFlags) EXPECT_FALSE(flag);
}

}  // namespace
