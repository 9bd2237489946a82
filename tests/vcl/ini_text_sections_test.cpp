// The sections read from an INI file's text against the profile functions,
// on texts that show their rules, in each encoding they read.
#include "ini_text_sections.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"
#include "sysutils.h"

using namespace testing_support;

namespace {

using Entries = std::vector<std::string>;

std::string Text(const char* text, size_t size) { return std::string(text, size); }

const std::vector<std::string> kTexts = {
    "",
    "[S]\r\na=1\r\n",
    "top=before any section\r\n[S]\r\n  a = 1 \r\nb\r\nc=\r\n; comment = x\r\n# hash = y\r\nq=\"quoted\"\r\n"
    "dup=first\r\nDUP=second\r\n=no key\r\n\tt\tab\t=\tv\tx\t\r\neq=a=b\r\n  [notsec]\r\nx=1\r\n[S]\r\nlater=2\r\n"
    "[ spaced ]\r\nsp=1\r\n[broken\r\nbr=1\r\n[T]x\r\ntx=1\r\n[U]]\r\nu=1\r\n[A] tail ]x\r\nat=1\r\n[]\r\nempty=1\r\n",
    "[S]\nlf=1\nlf2=2\rcr=3\r\n\r\n\n\rlast=no line end",
    // The end-of-file character is a blank; no other control character is.
    "[S]\r\n\x0B" "a\x0C=\x0B" "1\x0C\r\nctrl=\x01v\x01\r\n\x01k=1\r\nk\x01=2\r\n\x1A\r\nz=9\x1A\r\n[\x01S]\r\ns=1\r\n"
    "[\x1AZ\x1A]\r\nzz=1\r\n",
    // An empty key right after another empty key is dropped; one after a
    // comment or a key is not.
    "[S]\r\n=1\r\n=2\r\nx=1\r\n=3\r\n;c\r\n=4\r\n=5\r\n",
    Text("[S]\r\na=1\0hidden\r\nb\0=2\r\n\0\r\n=3\r\n\0x=4\r\nc\r\n[N\0x]\r\nn=1\r\n[N]\r\nm=1\r\n", 61),
    "[S]\r\n\xC4rger=\xE9t\xE9\r\n",
};

Entries Names(const std::string& path) {
    std::vector<char> buffer(65536);
    const DWORD n = GetPrivateProfileSectionNamesA(buffer.data(), static_cast<DWORD>(buffer.size()), path.c_str());
    return SplitNulSeparated(buffer.data(), n);
}

Entries SectionEntries(const std::string& path, const std::string& name) {
    std::vector<char> buffer(65536);
    const DWORD n =
        GetPrivateProfileSectionA(name.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()), path.c_str());
    return SplitNulSeparated(buffer.data(), n);
}

}  // namespace

// The profile functions name every section of a name and give the entries of
// the first one each time: so must the text's sections read.
TEST(ReadIniText, ReadsTheSectionsTheProfileFunctionsRead) {
    TempDir dir;
    const std::string path = dir / "sections.ini";
    for (size_t t = 0; t < kTexts.size(); ++t) {
        for (const NamedBytes& form : IniTextForms(kTexts[t])) {
            SCOPED_TRACE("text " + std::to_string(t) + " in " + form.name);
            WriteFileBytes(path, form.bytes);
            std::vector<IniTextSection> sections;
            ASSERT_TRUE(ReadIniText(path, sections));
            ASSERT_FALSE(sections.empty());
            EXPECT_EQ(sections[0].name, "");
            Entries names;
            for (const IniTextSection& section : sections)
                if (!section.name.empty()) names.push_back(section.name);
            EXPECT_EQ(names, Names(path));
            for (size_t i = 0; i < sections.size(); ++i) {
                const std::string& name = sections[i].name;
                bool first = !name.empty();
                for (size_t j = 0; j < i && first; ++j) first = !SameText(sections[j].name, name);
                if (first) {
                    EXPECT_EQ(sections[i].entries, SectionEntries(path, name)) << "[" << name << "]";
                }
            }
        }
    }
}

// What the profile functions cannot be asked: the entries of a repeated
// section, and those without a section name.
TEST(ReadIniText, GivesEachSectionItsOwnEntries) {
    const std::string text = "a=1\r\n[S]\r\nb=2\r\n[]\r\n c = 3 \r\n[s]\r\nd=4\r\n[S]\r\n";
    const std::vector<IniTextSection> expected = {{"", {"a=1"}}, {"S", {"b=2"}}, {"", {"c=3"}}, {"s", {"d=4"}}, {"S", {}}};
    TempDir dir;
    for (const NamedBytes& form : IniTextForms(text)) {
        SCOPED_TRACE(form.name);
        WriteFileBytes(dir / "own.ini", form.bytes);
        std::vector<IniTextSection> sections;
        ASSERT_TRUE(ReadIniText(dir / "own.ini", sections));
        ASSERT_EQ(sections.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(sections[i].name, expected[i].name) << i;
            EXPECT_EQ(sections[i].entries, expected[i].entries) << i;
        }
    }
    std::vector<IniTextSection> sections = {{"stale", {}}};
    EXPECT_FALSE(ReadIniText(dir / "missing.ini", sections));
    EXPECT_EQ(sections.size(), 1u);
}

TEST(SplitIniEntry, SplitsAtTheFirstEquals) {
    EXPECT_EQ(SplitIniEntry("k=v=w"), std::make_pair(std::string("k"), std::string("v=w")));
    EXPECT_EQ(SplitIniEntry("k"), std::make_pair(std::string("k"), std::string()));
    EXPECT_EQ(SplitIniEntry("=v"), std::make_pair(std::string(), std::string("v")));
}
