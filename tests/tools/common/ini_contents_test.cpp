#include "ini_contents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

using testing_support::TempDir;
using testing_support::WriteFileBytes;

namespace {

struct Write {
    const char* section;
    const char* key;
    const char* value;
};

struct ChangeCase {
    const char* name;
    const char* before;
    std::vector<Write> writes;
    const char* after;  // a file as a platform may have written it
    bool agrees;
};

std::ostream& operator<<(std::ostream& out, const ChangeCase& c) { return out << c.name; }

class ChangedFile : public ::testing::TestWithParam<ChangeCase> {};

}  // namespace

// What the old file held with the writes made must be what the new file
// holds: a lost line, a lost repeat of a key or a section, a value or a key
// too many all show; where the platform put what it added and the ways it
// matches names in another case do not.
TEST_P(ChangedFile, AgreesWithTheOldContentsAndTheWritesExactly) {
    const ChangeCase& c = GetParam();
    TempDir dir;
    WriteFileBytes(dir / "before.ini", c.before);
    WriteFileBytes(dir / "after.ini", c.after);
    IniContents expected, written;
    ASSERT_TRUE(expected.Read(dir / "before.ini"));
    for (const Write& w : c.writes) expected.Set(w.section, w.key, w.value);
    ASSERT_TRUE(written.Read(dir / "after.ini"));
    EXPECT_EQ(written.Agrees(expected), c.agrees);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedFile,
    ::testing::Values(
        ChangeCase{"Unchanged", "[A]\r\na=1\r\n[B]\r\nb=2\r\n", {}, "[A]\r\na=1\r\n[B]\r\nb=2\r\n", true},
        ChangeCase{"LastLineLost", "[A]\r\na=1\r\n[B]\r\nb=2\r\n", {}, "[A]\r\na=1\r\n[B]\r\n", false},
        ChangeCase{"SecondOfTwoEqualKeysLost", "[A]\r\nk=1\r\nk=2\r\n", {}, "[A]\r\nk=1\r\n", false},
        ChangeCase{"RepeatedSectionLost", "[A]\r\na=1\r\n[A]\r\nb=2\r\n", {}, "[A]\r\na=1\r\n", false},
        ChangeCase{"ValueChanged", "[A]\r\na=1\r\n", {}, "[A]\r\na=2\r\n", false},
        ChangeCase{"KeyTooMany", "[A]\r\na=1\r\n", {}, "[A]\r\na=1\r\nx=\r\n", false},
        ChangeCase{"ValueReplacedAndKeysAdded", "[A]\r\na=1\r\nb=2\r\n",
                   {{"A", "a", "new"}, {"A", "c", "3"}, {"N", "n", "4"}},
                   "[N]\r\nn=4\r\n[A]\r\nc=3\r\na=new\r\nb=2\r\n", true},
        ChangeCase{"NewValueMissing", "[A]\r\na=1\r\n", {{"A", "c", "3"}}, "[A]\r\na=1\r\n", false},
        ChangeCase{"FirstOfTwoEqualKeysReplaced", "[A]\r\nk=1\r\nk=2\r\n", {{"A", "K", "new"}},
                   "[A]\r\nk=new\r\nk=2\r\n", true},
        ChangeCase{"ValuesInTheirReadForm", "[A]\r\na=1\r\n", {{"A", "a", "  \"quoted\" "}},
                   "[A]\r\na=\"quoted\"\r\n", true},
        ChangeCase{"AsciiLettersMatchInEitherCase", "[S]\r\nk=old\r\n", {{"s", "K", "new"}}, "[S]\r\nk=new\r\n",
                   true},
        ChangeCase{"OtherLettersMatchedAsOnWindows", "[\xE9t\xE9]\r\ncaf\xE9=old\r\n",
                   {{"\xC9T\xC9", "CAF\xC9", "new"}}, "[\xE9t\xE9]\r\ncaf\xE9=new\r\n", true},
        ChangeCase{"OtherLettersKeptApartAsUnderWine", "[\xE9t\xE9]\r\ncaf\xE9=old\r\n",
                   {{"\xC9T\xC9", "CAF\xC9", "new"}}, "[\xE9t\xE9]\r\ncaf\xE9=old\r\n[\xC9T\xC9]\r\nCAF\xC9=new\r\n",
                   true}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });
