/*
 * Exercises reading, writing and enumerating ini files through real files in temporary folders.
 * Many lengths sit just around the sizes at which an internal buffer has to grow, because a cut
 * reply looks much like a complete one there. IniAccess hands out memos for a file or a section,
 * and SecEnum and KeyEnum open on these and step through the entries until IsDone. The last part
 * breaks the required order of calls on purpose and expects the process to end with a matching
 * assertion report.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "iniaccess.h"
#include "support/test_support.h"

using lumo::IniAccess;
using lumo::KeyEnum;
using lumo::SecEnum;
using testing_support::ReadFileBytes;
using testing_support::TempDir;
using testing_support::WriteFileBytes;

namespace {

// A text of the given length that differs from its neighbours in length and
// content, so that a cut or a stale buffer shows.
std::string Filler(size_t length, char first) {
    std::string text(length, first);
    // The characters cycle through seven neighbours: length 9 from 'a' gives "abcdefgab".
    for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>(first + i % 7);
    return text;
}

// Entry texts whose bytes, each with its terminating NUL, add up to total.
std::vector<std::string> EntriesOfTotalSize(size_t total, const std::string& stem) {
    std::vector<std::string> entries;
    size_t left = total;
    while (left > 0) {
        // Entries take 20 bytes until fewer than 40 are left, and the last one takes the rest. A
        // total of 505 gives 24 entries of 20 bytes and one of 25. With a total of at least 20,
        // the last entry is therefore never too short for its stem and number.
        const size_t bytes = left >= 40 ? 20 : left;
        std::string entry = stem + std::to_string(entries.size()) + "_";
        // One byte is set aside for the NUL. The prefix has to fit in what remains, or the
        // unsigned subtraction would wrap to a huge length.
        entry += std::string(bytes - 1 - entry.size(), 'x');
        entries.push_back(entry);
        left -= bytes;
    }
    return entries;
}

std::vector<std::string> WalkSections(const std::string& path) {
    IniAccess ini;
    ini.Open(path.c_str());
    std::vector<std::string> names;
    SecEnum sections;
    // Assigning a memo opens the enumerator, which must be closed until then; other tests pass the
    // memo to the constructor, so both ways are covered.
    sections = ini.GetFileMemo();
    for (; !sections.IsDone(); sections.Next()) names.push_back(sections.GetName());
    return names;
}

std::vector<std::string> WalkLines(const std::string& path, const char* section) {
    // Uses an object of its own, so a caller that still has the file open sees what has reached
    // the file, not the state of its own object.
    IniAccess ini;
    ini.Open(path.c_str());
    std::vector<std::string> lines;
    KeyEnum keys;
    keys = ini.GetSectionMemo(section);
    for (; !keys.IsDone(); keys.Next()) lines.push_back(keys.GetLine());
    return lines;
}

}  // namespace

// The first buffer holds 128 bytes: a value of 127 characters plus its NUL
// fills it exactly and has to be read again with a larger one. Lengths around
// each doubling come back whole, read by one object in rising and then
// falling order, so that a grown buffer is also reused.
TEST(IniAccessGetString, ReadsValuesAroundEveryBufferSizeWhole) {
    const std::vector<size_t> lengths = {0, 1, 125, 126, 127, 128, 129, 254, 255, 256, 257, 511, 512, 3000};
    TempDir dir;
    std::string content = "[s]\r\n";
    for (size_t length : lengths) content += "k" + std::to_string(length) + "=" + Filler(length, 'a') + "\r\n";
    WriteFileBytes(dir / "values.ini", content);

    IniAccess ini;
    ASSERT_TRUE(ini.Open((dir / "values.ini").c_str()));
    std::vector<size_t> order = lengths;
    // The longest value is read twice in a row where the two runs meet; after that, each shorter
    // value is read into a buffer that held a longer one.
    order.insert(order.end(), lengths.rbegin(), lengths.rend());
    for (size_t length : order) {
        // A value left untouched would show as "stale". The key of length 0 exists with an empty
        // value, so it must give an empty text and not the default.
        std::string out = "stale";
        ini.GetString("s", ("k" + std::to_string(length)).c_str(), "default", out);
        EXPECT_EQ(out, Filler(length, 'a')) << "value of " << length << " characters";
    }
}

// A list reply ends in two NULs, so with a section or key absent the
// boundary lies one byte lower: a first entry of 126 characters already
// needs a larger buffer.
TEST(IniAccessGetString, ReadsTheFirstEntryOfAListWhole) {
    for (size_t length : {124, 125, 126, 127, 128, 129, 300}) {
        TempDir dir;
        const std::string section = Filler(length, 'A');
        const std::string key = Filler(length, 'a');
        // The second key and the second section make both lists longer than their first entry, so
        // the reply goes on after the part that is checked.
        WriteFileBytes(dir / "list.ini", "[" + section + "]\r\n" + key + "=1\r\nnext=2\r\n[other]\r\nk=v\r\n");

        IniAccess ini;
        ini.Open((dir / "list.ini").c_str());
        std::string out;
        // A null section asks for the list of section names, and a null key for the keys of a
        // section. Only the first entry of the list arrives in out.
        ini.GetString(nullptr, nullptr, "", out);
        EXPECT_EQ(out, section) << "section name of " << length << " characters";
        ini.GetString(section.c_str(), nullptr, "", out);
        EXPECT_EQ(out, key) << "key of " << length << " characters";
    }
}

// The enumerators start with 512 bytes; the platform's reply needs one more
// byte for the list's end, and a reply of 510 bytes (size - 2) may be a cut
// one. Lists around 512 and 1024 bytes are walked in full.
TEST(Enumerators, WalkListsAroundEveryBufferSizeInFull) {
    for (size_t total : {505, 508, 509, 510, 511, 512, 513, 520, 1021, 1022, 1023, 1024, 1025, 5000}) {
        TempDir dir;
        const std::vector<std::string> names = EntriesOfTotalSize(total, "sec");
        const std::vector<std::string> lines = EntriesOfTotalSize(total, "k");
        std::string content = "[" + names[0] + "]\r\n";
        // Putting '=' in place of the third character keeps each entry's size, so the total still
        // holds: "k0_xx" becomes "k0=xx". From "k10_" on it replaces a digit, so the key k1 occurs
        // many times, and the walk has to return each of those lines.
        for (const std::string& line : lines) content += line.substr(0, 2) + "=" + line.substr(3) + "\r\n";
        // The first section already stands above with all the lines under it, so the loop starts
        // at 1.
        for (size_t i = 1; i < names.size(); ++i) content += "[" + names[i] + "]\r\nk=v\r\n";
        WriteFileBytes(dir / "lists.ini", content);

        EXPECT_EQ(WalkSections(dir / "lists.ini"), names) << "section names of " << total << " bytes";
        std::vector<std::string> expectedLines;
        for (const std::string& line : lines) expectedLines.push_back(line.substr(0, 2) + "=" + line.substr(3));
        EXPECT_EQ(WalkLines(dir / "lists.ini", names[0].c_str()), expectedLines)
            << "entries of " << total << " bytes";
    }
}

TEST(KeyEnum, SplitsEachEntryAtItsFirstEqualsSign) {
    TempDir dir;
    WriteFileBytes(dir / "split.ini", "[s]\r\na=b=c\r\n=x\r\nflag\r\nnext=1\r\n");
    IniAccess ini;
    ini.Open((dir / "split.ini").c_str());
    KeyEnum keys(ini.GetSectionMemo("s"));

    struct Entry {
        std::string line, key, value;
    };
    // Only the first sign splits, so "a=b=c" has the value "b=c". A line without a sign is all
    // key, and one that begins with a sign has an empty key.
    const std::vector<Entry> expected = {{"a=b=c", "a", "b=c"}, {"=x", "", "x"}, {"flag", "flag", ""}, {"next=1", "next", "1"}};
    for (const Entry& entry : expected) {
        ASSERT_FALSE(keys.IsDone()) << entry.line;
        EXPECT_EQ(keys.GetLine(), entry.line);
        EXPECT_EQ(keys.GetKey(), entry.key) << entry.line;
        EXPECT_EQ(keys.GetValue(), entry.value) << entry.line;
        keys.Next();
    }
    EXPECT_TRUE(keys.IsDone());
}

// Reading and closing never create or rewrite a file.
TEST(IniAccess, TreatsAMissingOrEmptyFileAsEmpty) {
    TempDir dir;
    WriteFileBytes(dir / "empty.ini", "");
    for (const std::string name : {"missing.ini", "empty.ini"}) {
        const std::string path = dir / name;
        {
            // The inner block destroys the object before the file is looked at again, so the check
            // covers closing as well as reading.
            IniAccess ini;
            ASSERT_TRUE(ini.Open(path.c_str())) << name;
            std::string out;
            ini.GetString("s", "k", "fallback", out);
            EXPECT_EQ(out, "fallback") << name;
            // Starts at a value other than the default, so that -7 proves the default was stored.
            std::int32_t number = 0;
            ini.GetInt("s", "k", -7, number);
            EXPECT_EQ(number, -7) << name;
            // An enumerator over nothing is open and done at once, so a caller's loop simply does
            // not run.
            EXPECT_TRUE(SecEnum(ini.GetFileMemo()).IsDone()) << name;
            EXPECT_TRUE(KeyEnum(ini.GetSectionMemo("s")).IsDone()) << name;
        }
        // The missing file must still be missing, and the empty one must still be there.
        EXPECT_EQ(testing_support::PathExists(path), name == "empty.ini");
    }
    EXPECT_EQ(ReadFileBytes(dir / "empty.ini"), "");
}

TEST(IniAccess, WriteIntWritesDecimalTextUpToElevenCharacters) {
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {{INT_MIN, "-2147483648"}, {-1, "-1"}, {0, "0"}, {INT_MAX, "2147483647"}};
    TempDir dir;
    const std::string path = dir / "ints.ini";
    for (const auto& c : cases) {
        {
            // The object is gone before the raw bytes are read, so the number is looked for in the
            // file after closing.
            IniAccess ini(path.c_str());
            ASSERT_TRUE(ini.WriteInt("s", "n", c.value));
        }
        // The line end is part of the search, so a number that lost its last digits does not
        // match.
        EXPECT_NE(ReadFileBytes(path).find(std::string("n=") + c.text + "\r\n"), std::string::npos) << c.text;
        IniAccess ini(path.c_str());
        // This default is none of the written values, so a failed read cannot pass for a good one.
        std::int32_t back = 12345;
        ini.GetInt("s", "n", 12345, back);
        EXPECT_EQ(back, c.value);
    }
}

TEST(IniAccess, WriteSectionReplacesTheEntriesAndClearSectionEmptiesThem) {
    TempDir dir;
    const std::string path = dir / "sections.ini";
    WriteFileBytes(path, "[s]\r\nold=1\r\n[t]\r\nkeep=1\r\n");
    IniAccess ini(path.c_str());
    // The nine bytes are two entries of three characters, each with its NUL, and the literal's own
    // NUL, which closes the list. The explicit length is needed because a string built from the
    // bare literal would stop after "a=1".
    ASSERT_TRUE(ini.WriteSection("s", std::string("a=1\0b=2\0", 9).c_str()));
    EXPECT_EQ(WalkLines(path, "s"), (std::vector<std::string>{"a=1", "b=2"}));
    ASSERT_TRUE(ini.ClearSection("s"));
    EXPECT_EQ(WalkLines(path, "s"), std::vector<std::string>{});
    EXPECT_EQ(WalkLines(path, "t"), std::vector<std::string>{"keep=1"});
}

// ---- misuse ends the program, naming the failed condition ----

namespace {

// One wrong use of the classes. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores. The condition is the exact source text that the assertion
// report quotes, so it must change together with the assertion.
struct Misuse {
    const char* name;
    const char* condition;
    std::function<void(const std::string& iniPath)> act;
};

// GoogleTest prints the parameter through this operator, which gives a readable name in its
// messages.
std::ostream& operator<<(std::ostream& out, const Misuse& misuse) { return out << misuse.name; }

// The report as a regular expression of GoogleTest's own, simple kind.
std::string ReportPattern(const std::string& condition) {
    std::string escaped;
    for (char c : condition) {
        // Parentheses are special in a pattern, so "!IsOpen()" becomes "!IsOpen\(\)". The cast
        // matters because isalnum is undefined for negative values.
        if (!isalnum(static_cast<unsigned char>(c)) && c != '!') escaped += '\\';
        escaped += c;
    }
    // The source file name is fixed, but the line number is left open, so edits there do not break
    // the tests.
    return "Assertion failed: " + escaped + ", file iniaccess\\.cpp, line \\d+";
}

class Precondition : public ::testing::TestWithParam<Misuse> {};

}  // namespace

TEST_P(Precondition, EndsTheProgramNamingTheCondition) {
    TempDir dir;
    const std::string path = dir / "p.ini";
    WriteFileBytes(path, "[s]\r\nk=v\r\n");
    // The misuse runs in a child process, which must end with a failure and write the expected
    // report to its error output; the test program itself goes on.
    EXPECT_DEATH(GetParam().act(path), ReportPattern(GetParam().condition));
}

INSTANTIATE_TEST_SUITE_P(
    IniAccessAndEnumerators, Precondition,
    ::testing::Values(
        Misuse{"IniAccessOpenedTwice", "!IsOpen()",
               [](const std::string& p) {
                   IniAccess ini(p.c_str());
                   ini.Open(p.c_str());
               }},
        Misuse{"IniAccessReadWhileClosed", "IsOpen()",
               [](const std::string&) {
                   IniAccess ini;
                   std::string out;
                   ini.GetString("s", "k", "", out);
               }},
        Misuse{"SecEnumAssignedTwice", "!IsOpen()",
               [](const std::string& p) {
                   IniAccess ini(p.c_str());
                   SecEnum sections;
                   // The first assignment opens the enumerator, so the second meets the same
                   // condition as a second Open.
                   sections = ini.GetFileMemo();
                   sections = ini.GetFileMemo();
               }},
        Misuse{"SecEnumOpenedTwice", "!IsOpen()",
               [](const std::string& p) {
                   SecEnum sections;
                   sections.Open(p.c_str());
                   sections.Open(p.c_str());
               }},
        Misuse{"KeyEnumAssignedTwice", "!IsOpen()",
               [](const std::string& p) {
                   IniAccess ini(p.c_str());
                   KeyEnum keys;
                   keys = ini.GetSectionMemo("s");
                   keys = ini.GetSectionMemo("s");
               }},
        Misuse{"KeyEnumOpenedTwice", "!IsOpen()",
               [](const std::string& p) {
                   KeyEnum keys;
                   keys.Open(p.c_str(), "s");
                   keys.Open(p.c_str(), "s");
               }},
        Misuse{"SecEnumAskedWhileClosed", "IsOpen()", [](const std::string&) { SecEnum().IsDone(); }},
        Misuse{"KeyEnumAskedWhileClosed", "IsOpen()", [](const std::string&) { KeyEnum().IsDone(); }},
        Misuse{"SecEnumAdvancedWhenDone", "!IsDone()",
               [](const std::string& p) {
                   SecEnum sections(lumo::FileMemo{p});
                   while (!sections.IsDone()) sections.Next();
                   // One step beyond the end, which the loop above has reached.
                   sections.Next();
               }},
        Misuse{"KeyEnumAdvancedWhenDone", "!IsDone()",
               [](const std::string& p) {
                   KeyEnum keys(lumo::SectionMemo{p, "s"});
                   // Section s holds the single entry k=v, so this step reaches the end and the
                   // next one is the misuse.
                   keys.Next();
                   keys.Next();
               }}),
    [](const ::testing::TestParamInfo<Misuse>& info) { return std::string(info.param.name); });
