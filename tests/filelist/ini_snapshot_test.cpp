// The snapshot against the profile functions themselves, on files that show
// their rules: every answer must be the same.
#include "ini_snapshot.h"

#include <gtest/gtest.h>

#include "inifiles.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

// Texts with embedded NULs carry an explicit length, because a std::string built from a plain
// literal ends at the first NUL; whoever edits one must recount it. Literals such as "\x0B" "a"
// are split because a hex escape swallows every hex digit that follows, and "\x0Ba" would be a
// single character.
const std::vector<std::string> kTexts = {
    "",
    "[S]\r\na=1\r\n",
    "top=before any section\r\n[S]\r\n  a = 1 \r\nb\r\nc=\r\n; comment = x\r\n;plain comment\r\n# hash = y\r\n"
    "q1=\"quoted\"\r\nq2='single'\r\nq3=\"mixed'\r\nq4=\"\r\nq5= \" spaced \" \r\nq6=\"a\"b\"\r\ndup=first\r\n"
    "DUP=second\r\n=no key\r\n\tt\tab\t=\tv\tx\t\r\neq=a=b\r\n  [notsec]\r\nx=1\r\n[S]\r\nlater=2\r\na=3\r\n"
    "[ spaced ]\r\nsp=1\r\n[broken\r\nbr=1\r\n[T]x\r\ntx=1\r\n[U]]\r\nu=1\r\n[]\r\nempty=1\r\n",
    "[S]\nlf=1\nlf2=2\rcr=3\r\n\r\n\n\rlast=no line end",
    std::string("[S]\r\na=1\0hidden\r\nb=2\0x=5\r\n", 26),
    "\xEF\xBB\xBF[S]\r\na=\xC3\xA4\xC3\xA9\r\n",
    std::string("\xFF\xFE[\0S\0]\0\r\0\n\0a\0=\0\xE4\0\r\0\n\0", 22),
    std::string("\xFE\xFF\0[\0S\0]\0\r\0\n\0a\0=\0\xE9", 18),
    "[S]\r\n\xC4rger=\xE9t\xE9\r\n\xE4rger=lower\r\n",
    "[S]\r\n\x0B" "a\x0C=\x0B" "1\x0C\r\n b =  \r\nctrl=\x01v\x01\r\n",
    "[S]\r\nk[1]=x\r\n[x] y=1\r\nz=2\r\n[sEc]\r\na=1\r\n",
    "[S]\r\nlong=" + std::string(3000, 'x') + "\r\nquoted=\"" + std::string(2100, 'y') + "\"\r\n",
    "[S]\r\n\"k\"=1\r\n'k2'='v'\r\n",
    "[FileList]\r\nNOMORESEARCH = 1\r\nnomoresearch = 0\r\nCurrentDir =  Audio driver  \r\nSub\\readme.txt = Read\r\n",
    // The end-of-file character, which files from CDs may hold, is a blank.
    "[S]\r\na=1\x1A\r\n\x1A b \x1A= 2\r\n[\x1AT]\r\nt=1\x1A\r\n\x1A",
    // A name, a key and a value end at a NUL, which does not end the line.
    std::string("[N\0x]\r\nk\0y=1\r\nv=2\0z\r\n[T]\0\r\nt=1\r\n", 32),
};

// Every name is tried on every text, so each is also asked for where it does not occur. "s" and
// "SEC" differ from the headers in letter case, and "U]" probes the header "[U]]".
const std::vector<std::string> kSections = {"", "S", "s", "notsec", "spaced", " spaced ", "broken", "T", "U", "U]",
                                            "x", "SEC", "FileList", "N", "missing"};
// Keys that a section listing may leave out or spell differently, such as a line without "=", a
// comment, or "DUP" beside "dup".
const std::vector<std::string> kExtraKeys = {"b", ";plain comment", "; comment", "later", "", "A", "DUP", "k", "\xE4rger",
                                             "v", "missing"};

std::vector<std::string> Items(const TStringList& list) { return {list.begin(), list.end()}; }

TEST(TIniSnapshot, AnswersAsTheProfileFunctions) {
    TempDir dir;
    const std::string path = dir / "snapshot.ini";
    for (size_t t = 0; t < kTexts.size(); ++t) {
        SCOPED_TRACE("text " + std::to_string(t));
        WriteFileBytes(path, kTexts[t]);
        const TIniFile profile(path);
        const TIniSnapshot snapshot = TIniSnapshot::Load(path);
        // Holds for the first text too: an empty file still exists.
        EXPECT_TRUE(snapshot.Exists());
        for (const std::string& section : kSections) {
            SCOPED_TRACE("section [" + section + "]");
            TStringList expected, actual;
            profile.ReadSection(section, expected);
            snapshot.ReadSection(section, actual);
            EXPECT_EQ(Items(actual), Items(expected));
            // Taken from the profile's list, so a key that the snapshot fails to list is still
            // read from both.
            std::vector<std::string> keys = Items(expected);
            keys.insert(keys.end(), kExtraKeys.begin(), kExtraKeys.end());
            // Several defaults are needed to tell an absent key from an empty value: with "" alone
            // both would read as "".
            for (const std::string& key : keys)
                for (const char* fallback : {"", "<default>", "trailing  "})
                    EXPECT_EQ(snapshot.ReadString(section, key, fallback), profile.ReadString(section, key, fallback))
                        << "key '" << key << "'";
        }
    }
}

TEST(TIniSnapshot, MissingFileOrFolderGivesTheDefaults) {
    TempDir dir;
    // The second path exists but is a folder, which must count as no file.
    for (const std::string& path : {dir / "missing.ini", dir.Path()}) {
        const TIniSnapshot snapshot = TIniSnapshot::Load(path);
        EXPECT_FALSE(snapshot.Exists());
        EXPECT_EQ(snapshot.ReadString("S", "a", "d"), "d");
        TStringList keys;
        // Shows that ReadSection empties the list it is given even when there is nothing to read.
        keys.Add("stale");
        snapshot.ReadSection("S", keys);
        EXPECT_EQ(keys.Count(), 0);
    }
}

}  // namespace
