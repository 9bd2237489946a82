#include "ini_text_edit.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ini_contents.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

struct Write {
    const char* section;
    const char* key;
    const char* value;
};

std::string Written(const std::string& text, const std::vector<Write>& writes) {
    TIniText ini(text);
    for (const Write& w : writes) EXPECT_TRUE(ini.Write(w.section, w.key, w.value)) << w.section << " " << w.key;
    return ini.Bytes();
}

// The file as the profile functions leave it after the same writes.
std::string WrittenByTheProfileFunctions(const std::string& path, const std::string& text,
                                         const std::vector<Write>& writes) {
    WriteFileBytes(path, text);
    for (const Write& w : writes) EXPECT_TRUE(WritePrivateProfileStringA(w.section, w.key, w.value, path.c_str()));
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
    return ReadFileBytes(path);
}

const std::vector<Write> kStateKeys = {
    {"SETUP_ITEM", "(1)Done", "1"}, {"SETUP_ITEM", "(2)Done", "0"}, {"SETUP_ITEM", "InitialDir", "D:\\"}};

}  // namespace

// A text in the form the profile functions write themselves (every line a
// header or "key=value" ended by CR LF) comes out byte for byte as they would
// leave it: values replaced in place, keys added at the end of their section
// in the order written, sections added at the end, in the text's encoding.
TEST(IniText, WritesAsTheProfileFunctionsDoOnTheirOwnForm) {
    const struct {
        const char* name;
        std::string text;
        std::vector<Write> writes;
    } cases[] = {
        {"an empty text", "", kStateKeys},
        {"keys replaced and added", "[SETUP_ITEM]\r\nItemNumber=2\r\n(1)Done=0\r\n", kStateKeys},
        {"a section after it", "[SETUP_ITEM]\r\n(1)Done=2\r\n[PLATFORM]\r\nSpecified OS=NT\r\n", kStateKeys},
        {"the first of two sections of the name, in another case",
         "[setup_item]\r\na=1\r\n[B]\r\nb=1\r\n[SETUP_ITEM]\r\n(2)Done=5\r\n", kStateKeys},
        {"a key in another case keeps its name", "[SETUP_ITEM]\r\n(1)DONE=0\r\n", kStateKeys},
        {"the first of two lines of a key", "[SETUP_ITEM]\r\n(1)Done=0\r\n(1)Done=3\r\n", kStateKeys},
        {"a new section", "[A]\r\nx=1\r\n", {{"B", "k", "v"}, {"A", "y", "2"}, {"B", "k", "w"}}},
        {"a last line without its line break", "[A]\r\nx=1", {{"A", "y", "2"}}},
        {"values with blanks and quotes", "[A]\r\nx=1\r\n", {{"A", "x", "  \"a b\" "}, {"A", "y", "'c'"}}},
        {"an empty value", "[A]\r\nx=1\r\n", {{"A", "x", ""}, {"A", "y", ""}}},
        {"no change: the text as it was, blanks and all", " [A] \r\n\r\n x = 1 \r\n\r\n", {{"A", "x", "1"}}},
        {"UTF-16 LE",
         "\xFF\xFE" + ToUtf16Le("[SETUP_ITEM]\r\n(1)Done=0\r\n[B]\r\nb=\xE9\r\n"),
         {{"SETUP_ITEM", "(1)Done", "1"}, {"B", "c", "\xE9t\xE9"}, {"SETUP_ITEM", "InitialDir", "D:\\"}}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(
            SameBytes(Written(c.text, c.writes), WrittenByTheProfileFunctions(dir / "p.ini", c.text, c.writes)));
    }
}

// In any other text every line keeps its bytes but those of the keys written
// (comments, blank lines, blanks, the ends of lines), and the profile
// functions read the same sections, keys and values in it as in the file
// they write themselves.
TEST(IniText, KeepsEveryOtherLineAsItStands) {
    const struct {
        const char* name;
        std::string text;
        std::vector<Write> writes;
        std::string expected;
    } cases[] = {
        {"comments, blank lines and blanks",
         "; the catalogue\r\n\r\n  [ SETUP_ITEM ]  \r\n  (1)Done = 0  \r\n; item 2\r\n\r\n[B]\r\nb=1\r\n", kStateKeys,
         "; the catalogue\r\n\r\n  [ SETUP_ITEM ]  \r\n(1)Done=1\r\n; item 2\r\n(2)Done=0\r\nInitialDir=D:\\\r\n\r\n"
         "[B]\r\nb=1\r\n"},
        {"lines ended by LF or CR", "[SETUP_ITEM]\n(1)Done=0\n\n[B]\rb=1\r", kStateKeys,
         "[SETUP_ITEM]\n(1)Done=1\n(2)Done=0\r\nInitialDir=D:\\\r\n\n[B]\rb=1\r"},
        {"keys before the first section and a key without a value", "x=1\r\n[SETUP_ITEM]\r\n(1)Done\r\n(2)Done=0\r\n",
         kStateKeys, "x=1\r\n[SETUP_ITEM]\r\n(1)Done=1\r\n(2)Done=0\r\nInitialDir=D:\\\r\n"},
        {"a section added after a last line without its line break",
         "; end",
         {{"A", "k", "v"}},
         "; end\r\n[A]\r\nk=v\r\n"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string written = Written(c.text, c.writes);
        EXPECT_TRUE(SameBytes(written, c.expected));
        WriteFileBytes(dir / "t.ini", written);
        WrittenByTheProfileFunctions(dir / "p.ini", c.text, c.writes);
        IniContents ours, theirs;
        ASSERT_TRUE(ours.Read(dir / "t.ini"));
        ASSERT_TRUE(theirs.Read(dir / "p.ini"));
        EXPECT_TRUE(ours.Agrees(theirs));
    }
}

// What the profile functions could not store whole, or would read back as
// another entry, changes nothing.
TEST(IniText, RefusesWhatWouldNotReadBackAsTheEntryWritten) {
    const std::string text = "[A]\r\nx=1\r\n";
    const std::string tooLong(32767, 'v');
    const Write refused[] = {
        {"A", "x", "1\r\ny=2"}, {"A", "x\ny", "1"}, {"A\r", "x", "1"},           {"", "x", "1"},
        {" ", "x", "1"},        {"A", "", "1"},     {"A", "x=y", "1"},           {"A", "[B]", "1"},
        {"A", ";x", "1"},       {"A]", "x", "1"},   {"A", "x", tooLong.c_str()},
    };
    for (const Write& w : refused) {
        SCOPED_TRACE(std::string(w.section) + "|" + w.key + "|" + std::string(w.value).substr(0, 20));
        TIniText ini(text);
        EXPECT_FALSE(ini.Write(w.section, w.key, w.value));
        EXPECT_EQ(ini.Bytes(), text);
    }
    TIniText ini(text);
    EXPECT_FALSE(ini.Write("A", "x", std::string("1\0y", 3)));
    EXPECT_EQ(ini.Bytes(), text);
}
