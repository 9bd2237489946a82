// The line layout on its own: pads, columns and the title block.
#include "file_list_layout.h"

#include <gtest/gtest.h>

namespace {

// A node of `level` named `name`, its record holding `description`.
struct LoneNode {
    // The record is created here because NodeLine reads the description through Data.
    LoneNode(int level, const std::string& name, const std::string& description) {
        node.Level = level;
        node.Name = name;
        node.Data = std::make_unique<DescrStruct>();
        node.Data->Description = description;
    }
    DirNode node;
};

struct NodeLineCase {
    int level;
    std::string name;
    std::string description;
    int indent;
    std::string line;
};

// A name is set in by two blanks for each level after the first, then a dash. "-Drivers" is 8
// long, so 17 blanks lead to column 25.
TEST(NodeLine, DescriptionStartsInTheIndentColumnOrTwoBlanksAfterTheName) {
    const NodeLineCase cases[] = {
        {1, "Drivers", "D", 25, "-Drivers                 D"},
        // Parts 1 and 2 exactly 25 long, then 30 long: two blanks.
        {3, "twenty-character-nam", "D", 25, "    -twenty-character-nam  D"},
        {3, "twenty-five-characters-xx", "D", 25, "    -twenty-five-characters-xx  D"},
        {2, "Audio", "D", 0, "  -Audio  D"},
        // No description: the pad is still written.
        {1, "Empty", "", 10, "-Empty    "},
        {2, "Name with \xE4 blank", "Beschreibung \xFC", 25, "  -Name with \xE4 blank     Beschreibung \xFC"},
    };
    // One byte counts as one column: the name with \xE4 takes 3 + 17 = 20, which leaves a pad of
    // 5.
    for (const NodeLineCase& c : cases) {
        LoneNode lone(c.level, c.name, c.description);
        EXPECT_EQ(NodeLine(&lone.node, c.indent), c.line) << c.name;
    }
}

// The composed text is stored in the record, so title, version and flags must be set before the
// first call; later changes to them no longer show.
TEST(NodeLine, ComposesAnEmptyDescriptionOnceAndKeepsIt) {
    LoneNode lone(1, "Audio", "");
    lone.node.Data->Title = "Audio";
    lone.node.Data->Version = "1.2";
    lone.node.Data->OSFlags[5] = lone.node.Data->OSFlags[6] = true;
    EXPECT_EQ(NodeLine(&lone.node, 10), "-Audio    Audio V1.2 for Windows XP");
    EXPECT_EQ(lone.node.Data->Description, "Audio V1.2 for Windows XP");
    lone.node.Data->Title = "Changed";
    EXPECT_EQ(NodeLine(&lone.node, 10), "-Audio    Audio V1.2 for Windows XP");
}

TEST(NodeLine, HiddenDescriptionLeavesThePadOnly) {
    LoneNode lone(1, "Audio", "shown nowhere");
    lone.node.Data->ShowDescription = false;
    // The pad still fills the line to the indent: 6 characters and 2 blanks make 8.
    EXPECT_EQ(NodeLine(&lone.node, 8), "-Audio  ");
}

// Thirteen is the length of "-FILELIST.TXT", the entry this pad follows. Below that the pad is
// four blanks; at exactly 13 it is empty.
TEST(EntryPad, IsIndentLessThirteenOrFourBlanks) {
    const std::pair<int, size_t> cases[] = {{0, 4}, {10, 4}, {12, 4}, {13, 0}, {15, 2}, {25, 12}, {105, 92}};
    for (auto [indent, blanks] : cases) EXPECT_EQ(EntryPad(indent), std::string(blanks, ' ')) << indent;
}

TEST(FileEnd, EntryOfTheFileAndTheDateLine) {
    EXPECT_EQ(FileListLine(25), "-FILELIST.TXT            The file you are now reading.");
    EXPECT_EQ(FileListLine(0), "-FILELIST.TXT    The file you are now reading.");
    // The date is moved right by the whole indent and its fields are written as given, so "99"
    // stays two digits.
    EXPECT_EQ(DateLine(25, {"7", "5", "2005"}), "                         7/5/2005");
    EXPECT_EQ(DateLine(0, {"12", "31", "99"}), "12/31/99");
}

TEST(TitleBlock, UnderlinesTheTitleAndPadsTheLabels) {
    const TStringList lines = TitleBlock("File list for X58", "File Name", "Description", 25);
    ASSERT_EQ(lines.Count(), 4);
    EXPECT_EQ(lines[0], "File list for X58");
    EXPECT_EQ(lines[1], "=================");
    EXPECT_EQ(lines[2], "File Name                Description");
    EXPECT_EQ(lines[3], "-----------------");

    // From 18 up, label and pad together fill the indent, as in 18 - 9 = 9. From 17 down the pad
    // is a fixed six blanks.
    const std::pair<int, size_t> pads[] = {{25, 16}, {20, 11}, {18, 9}, {17, 6}, {15, 6}, {0, 6}};
    for (auto [indent, pad] : pads)
        EXPECT_EQ(TitleBlock("T", "File Name", "D", indent)[2], "File Name" + std::string(pad, ' ') + "D") << indent;
}

// The date comes from the clock, so only its form can be checked: "10" passes, "05" would not.
TEST(LocalDateEdits, HaveNoLeadingZeros) {
    const DateEdits date = LocalDateEdits();
    for (const std::string* field : {&date.Month, &date.Day, &date.Year}) {
        ASSERT_FALSE(field->empty());
        EXPECT_NE((*field)[0], '0');
    }
    EXPECT_EQ(date.Year.size(), 4u);
}

}  // namespace
