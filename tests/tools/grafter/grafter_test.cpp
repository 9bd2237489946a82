#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handles.h"
#include "support/long_path.h"
#include "support/test_support.h"
#include "sysutils.h"

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using namespace testing_support;

namespace {

RunResult Grafter(const std::string& arguments, const std::string& workDir = "") {
    return RunBuiltProgram("grafter.exe", arguments, workDir);
}

// The entries of one section as the platform reads them.
std::vector<std::string> SectionLines(const std::string& path, const char* section) {
    std::vector<char> buffer(65536);
    DWORD n = GetPrivateProfileSectionA(section, buffer.data(), static_cast<DWORD>(buffer.size()), path.c_str());
    return SplitNulSeparated(buffer.data(), n);
}

std::vector<std::string> SectionNames(const std::string& path) {
    std::vector<char> buffer(65536);
    DWORD n = GetPrivateProfileSectionNamesA(buffer.data(), static_cast<DWORD>(buffer.size()), path.c_str());
    return SplitNulSeparated(buffer.data(), n);
}

// The path must exist: for a missing file the call returns a value with all bits set, which would
// count as read-only.
bool IsReadOnly(const std::string& path) { return GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY; }

ULONGLONG NowAsFileTime() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return ULARGE_INTEGER{{now.dwLowDateTime, now.dwHighDateTime}}.QuadPart;
}

ULONGLONG LastWriteTime(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
    return ULARGE_INTEGER{{data.ftLastWriteTime.dwLowDateTime, data.ftLastWriteTime.dwHighDateTime}}.QuadPart;
}

// A text of the given length whose bytes differ from their neighbours, so that
// a cut or a garbled copy shows.
std::string Filler(size_t length) {
    std::string text(length, 'a');
    for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

// A value as the platform reads it back, with room for more than expected.
std::string ProfileValue(const std::string& path, const std::string& section, const std::string& key,
                         size_t expectedLength) {
    std::vector<char> buffer(expectedLength + 16);
    DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), "<absent>", buffer.data(),
                                       static_cast<DWORD>(buffer.size()), path.c_str());
    return std::string(buffer.data(), n);
}

class GrafterRun : public ::testing::Test {
protected:
    // Declared first because the two paths below are built from it, and members are initialized in
    // order of declaration.
    TempDir dir;
    const std::string source = dir / "source.ini";
    const std::string target = dir / "target.ini";
    std::string Files() const { return Quote(source) + " " + Quote(target); }

    // A failed run: its message, the failure exit, the target as it was and
    // no copy left beside it.
    void ExpectFailed(const RunResult& r, const std::string& message, const std::string& targetText) const {
        EXPECT_EQ(r.exitCode, 1u);
        EXPECT_EQ(r.output, message);
        EXPECT_TRUE(SameBytes(ReadFileBytes(target), targetText));
        EXPECT_THAT(FolderEntries(dir.Path()), UnorderedElementsAre("source.ini", "target.ini"));
    }
};

}  // namespace

TEST_F(GrafterRun, WritesEveryEntryIntoTheTargetAndKeepsTheRest) {
    const std::string sourceText = "[A]\r\ny=20\r\nz=3\r\n[B]\r\nb=1\r\nflag\r\neq=b=c\r\n";
    WriteFileBytes(source, sourceText);
    WriteFileBytes(target, "[T]\r\nt=1\r\n[A]\r\nx=1\r\ny=2\r\n");
    const ULONGLONG started = NowAsFileTime();

    RunResult r = Grafter(Files());
    EXPECT_GE(LastWriteTime(target), started) << "the target does not carry the time it was changed";
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(r.output, "");
    EXPECT_THAT(SectionNames(target), ElementsAre("T", "A", "B"));
    EXPECT_THAT(SectionLines(target, "A"), ElementsAre("x=1", "y=20", "z=3"));
    EXPECT_THAT(SectionLines(target, "T"), ElementsAre("t=1"));
    EXPECT_THAT(SectionLines(target, "B"), ElementsAre("b=1", "flag=", "eq=b=c"));
    EXPECT_EQ(ReadFileBytes(source), sourceText);
}

TEST_F(GrafterRun, KeyTwiceInTheSourceEndsWithItsLaterValue) {
    WriteFileBytes(source, "[S]\r\nk=first\r\nother=1\r\nk=second\r\n");
    WriteFileBytes(target, "[S]\r\nk=old\r\n");
    EXPECT_EQ(Grafter(Files()).exitCode, 0u);
    // ElementsAre also checks the order: k is overwritten twice where it stood, so it stays ahead
    // of other.
    EXPECT_THAT(SectionLines(target, "S"), ElementsAre("k=second", "other=1"));
}

// Names match without regard to case as the profile functions match them:
// the ASCII letters on every platform, the other letters of the code page on
// Windows but not under Wine. Either way the merge is done and checked.
TEST_F(GrafterRun, NamesInAnotherCaseAreMergedAsThePlatformMatchesThem) {
    const struct {
        const char* name;
        const char* section;
        const char* key;
    } cases[] = {{"ASCII letters", "s", "K"}, {"letters beyond ASCII", "\xC9T\xC9", "CAF\xC9"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(source, std::string("[") + c.section + "]\r\n" + c.key + "=new\r\n");
        WriteFileBytes(target, "[S]\r\nk=old\r\n[\xE9t\xE9]\r\ncaf\xE9=old\r\nother=1\r\n");
        RunResult r = Grafter(Files());
        EXPECT_EQ(r.exitCode, 0u) << r.output;
        EXPECT_EQ(ProfileValue(target, c.section, c.key, 3), "new");
        EXPECT_EQ(ProfileValue(target, "\xE9t\xE9", "other", 1), "1");
        EXPECT_THAT(FolderEntries(dir.Path()), UnorderedElementsAre("source.ini", "target.ini"));
    }
}

TEST_F(GrafterRun, ReadOnlyTargetIsMadeWritableAndMergedInto) {
    WriteFileBytes(source, "[S]\r\nk=new\r\n");
    WriteFileBytes(target, "[S]\r\nk=old\r\n");
    // Both files start read-only, to show that only the target loses the attribute.
    SetFileAttributesA(source.c_str(), FILE_ATTRIBUTE_READONLY);
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY);

    RunResult r = Grafter(Files());
    EXPECT_EQ(r.exitCode, 0u) << r.output;
    EXPECT_FALSE(IsReadOnly(target));
    EXPECT_TRUE(IsReadOnly(source));
    EXPECT_THAT(SectionLines(target, "S"), ElementsAre("k=new"));
}

TEST_F(GrafterRun, SourceWithoutSectionsLeavesTheTargetAsItWasButWritable) {
    // The comment and the blanks around "=" would show any rewriting, which is why the whole text
    // is compared.
    const std::string targetText = "; kept as it stands\r\n[S]\r\nk = old\r\n";
    WriteFileBytes(source, "; nothing here\r\n");
    WriteFileBytes(target, targetText);
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY);

    EXPECT_EQ(Grafter(Files()).exitCode, 0u);
    EXPECT_EQ(ReadFileBytes(target), targetText);
    EXPECT_FALSE(IsReadOnly(target));
}

// Without a folder part both files are those of the current folder, for the
// existence test and for the merge alike: nothing goes to the Windows folder.
TEST_F(GrafterRun, BareFileNamesMeanTheCurrentFolder) {
    // The process ID makes it unlikely that a file of this name already lies in the Windows
    // folder, where the profile functions look for names without a path.
    const std::string targetName = "grafter_target_" + std::to_string(GetCurrentProcessId()) + ".ini";
    char windowsDir[MAX_PATH];
    GetWindowsDirectoryA(windowsDir, MAX_PATH);
    const std::string inWindows = std::string(windowsDir) + "\\" + targetName;
    WriteFileBytes(source, "[S]\r\nk=new\r\n");
    WriteFileBytes(dir / targetName, "[S]\r\nk=old\r\n");

    RunResult r = Grafter("source.ini " + targetName, dir.Path());
    EXPECT_EQ(r.exitCode, 0u) << r.output;
    EXPECT_THAT(SectionLines(dir / targetName, "S"), ElementsAre("k=new"));
    EXPECT_FALSE(PathExists(inWindows));
    // Clears up a stray file if the check above failed; otherwise there is nothing to delete.
    DeleteFileA(inWindows.c_str());
}

TEST_F(GrafterRun, MissingFileIsReportedAndNothingIsTouched) {
    const std::string targetText = "[S]\r\nk=old\r\n";
    WriteFileBytes(target, targetText);
    RunResult r = Grafter(Files());
    EXPECT_EQ(r.exitCode, 1u);
    // The message ends without a line break, so the output is compared in full.
    EXPECT_EQ(r.output, "Can not Open file " + source);
    EXPECT_EQ(ReadFileBytes(target), targetText);

    // Now the source exists and the target does not. The profile functions create a missing file
    // when they write, so its absence is checked as well.
    DeleteFileA(target.c_str());
    WriteFileBytes(source, "[S]\r\nk=new\r\n");
    r = Grafter(Files());
    EXPECT_EQ(r.exitCode, 1u);
    EXPECT_EQ(r.output, "Can not Open file " + target);
    EXPECT_FALSE(PathExists(target));
}

TEST_F(GrafterRun, FailedWriteIsReported) {
    const std::string targetText = "[S]\r\nk=old\r\n";
    WriteFileBytes(source, "[S]\r\nk=new\r\n[T]\r\nt=1\r\n");
    WriteFileBytes(target, targetText);
    // Readable by others, writable by nobody while this handle is open.
    THandle lock(CreateFileA(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(lock);
    RunResult r = Grafter(Files());
    lock.Close();
    ExpectFailed(r, "Insert script error!!", targetText);
}

// A section name, key or value that the profile functions cannot store whole
// is refused before anything is written; up to that length the whole entry
// arrives, with the entries around it.
TEST_F(GrafterRun, SectionKeyOrValueTooLongToStoreWholeIsRefusedBeforeAnythingIsWritten) {
    const std::string targetText = "[S]\r\nk=old\r\n";
    for (size_t length : {size_t(32766), size_t(32767), size_t(40000), size_t(65535), size_t(65536), size_t(100000)}) {
        for (const EntryTexts& c : InEachPlace(Filler(length))) {
            SCOPED_TRACE(std::string(c.place) + " of " + std::to_string(length) + " bytes");
            WriteFileBytes(source, "[A]\r\nbefore=1\r\n[" + c.section + "]\r\n" + c.key + "=" + c.value +
                                       "\r\n[Z]\r\nafter=2\r\n");
            WriteFileBytes(target, targetText);
            RunResult r = Grafter(Files());
            if (length <= 32766) {
                EXPECT_EQ(r.exitCode, 0u);
                EXPECT_EQ(r.output, "");
                EXPECT_EQ(ProfileValue(target, c.section, c.key, length), c.value);
                EXPECT_EQ(GetPrivateProfileIntA("A", "before", 0, target.c_str()), 1u);
                EXPECT_EQ(GetPrivateProfileIntA("Z", "after", 0, target.c_str()), 2u);
            } else {
                ExpectFailed(r, "Insert script error!!", targetText);
            }
        }
    }
}

namespace {

struct SectionLinesCase {
    const char* section;
    std::vector<std::string> lines;
};

struct RepeatCase {
    const char* name;
    const char* source;
    const char* target;
    std::vector<SectionLinesCase> expected;  // every section of the target afterwards, in order
};

}  // namespace

// A section name that stands twice or more in the source, without regard to
// ASCII case or the blanks in its header: the entries of every occurrence
// reach the target in file order, so that a key set twice ends with its later
// value.
TEST_F(GrafterRun, EveryOccurrenceOfARepeatedSectionIsMergedInFileOrder) {
    const RepeatCase cases[] = {
        {"SecondOccurrenceInAnotherCase",
         "[A]\r\nnew1=1\r\n[C]\r\nc=3\r\n[a]\r\nnew2=2\r\n",
         "[A]\r\nx=1\r\n[B]\r\nb=1\r\n",
         {{"A", {"x=1", "new1=1", "new2=2"}}, {"B", {"b=1"}}, {"C", {"c=3"}}}},
        {"TheLaterValueOfAKeyWins",
         "[S]\r\nk=first\r\nj=1\r\n[T]\r\nt=1\r\n[S]\r\nk=second\r\n[s]\r\nk=third\r\n",
         "[S]\r\nk=old\r\n",
         {{"S", {"k=third", "j=1"}}, {"T", {"t=1"}}}},
        {"FirstOccurrenceEmpty", "[S]\r\n[S]\r\nk=1\r\n", "[T]\r\nt=1\r\n", {{"T", {"t=1"}}, {"S", {"k=1"}}}},
        {"BlanksInTheRepeatedHeader",
         "[S]\r\na=1\r\n[ s\t] comment\r\nb=2\r\n",
         "[S]\r\nold=1\r\n",
         {{"S", {"old=1", "a=1", "b=2"}}}},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(source, c.source);
        WriteFileBytes(target, c.target);
        RunResult r = Grafter(Files());
        EXPECT_EQ(r.exitCode, 0u) << r.output;
        std::vector<std::string> names;
        for (const SectionLinesCase& section : c.expected) {
            names.push_back(section.section);
            EXPECT_EQ(SectionLines(target, section.section), section.lines) << section.section;
        }
        EXPECT_EQ(SectionNames(target), names);
        EXPECT_THAT(FolderEntries(dir.Path()), UnorderedElementsAre("source.ini", "target.ini"));
    }
}

// Names that differ only in a letter beyond ASCII are one section on Windows
// and two under Wine: either way each section's own entries arrive, none in
// place of another's.
TEST_F(GrafterRun, NamesThatOnlyWindowsMatchesKeepTheirOwnEntries) {
    WriteFileBytes(source, "[\xC9T\xC9]\r\na=1\r\n[Other]\r\no=1\r\n[\xE9t\xE9]\r\nb=2\r\n");
    WriteFileBytes(target, "[X]\r\nx=1\r\n");
    RunResult r = Grafter(Files());
    EXPECT_EQ(r.exitCode, 0u) << r.output;
    EXPECT_EQ(ProfileValue(target, "\xC9T\xC9", "a", 1), "1");
    EXPECT_EQ(ProfileValue(target, "\xE9t\xE9", "b", 1), "2");
    EXPECT_EQ(ProfileValue(target, "Other", "o", 1), "1");
}

namespace {

// An ANSI text (the system code page) in UTF-8.
std::string ToUtf8(const std::string& ansi) {
    const std::wstring wide = AnsiToWide(ansi);
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &utf8[0], n, nullptr, nullptr);
    return utf8;
}

struct LinesCase {
    const char* name;
    const char* header;  // of the section, the same in both places
    const char* lines;
};

const LinesCase kLineCases[] = {
    {"BlanksAtTheEndsAndAroundTheEqualsSign", "[s]", "\t k \t=\t v w \t\r\n\x0B\x0Cx\x1A=\x1Ay\x1A\r\n"},
    {"OtherCharactersAreNoBlanks", "[s]", "\xA0k\xA0=\xA0v\xA0\r\n\x01j\x01=\x01w\x01\r\n"},
    {"LinesEndAtACarriageReturnOrALineFeed", "[s]", "a=1\rb=2\nc=3\n\rd=4\r\r\n\r\n \t \r\ne=5"},
    {"LinesWithoutAnEqualsSign", "[s]", "flag\r\n  spaced flag  \r\n[no header\r\n"},
    {"CommentsAndLinesThatAreNone", "[s]", ";c=1\r\n  ;d=2\r\n# hash=1\r\nk=;v\r\n"},
    {"QuotesAndFurtherEqualsSignsStay", "[s]", "q=\"quoted\"\r\ns='single'\r\ne=b=c\r\n"},
    {"EmptyKeys", "[s]", "=1\r\n=2\r\nk=3\r\n=4\r\n = 5\r\n"},
    {"AKeyTwice", "[s]", "k=1\r\nj=2\r\nK=3\r\n"},
    {"AHeaderWithBlanksAndText", "  [\ts ]  text", "k=1\r\n"},
    {"AHeaderNameRunsToTheLastBracket", "[s]", "k=1\r\n[x] y ]\r\nz=1\r\n"},
    {"LettersOfTheCodePage", "[s]", "caf\xE9=cr\xE8me \x80\r\n"},
};

}  // namespace

// The entries of a section that repeats are read from the source's text by
// the rules of the profile functions: whatever the lines hold, they reach the
// target exactly as they do from a source without the repeat, which the
// profile functions read, in each encoding they read. Where the text is read
// otherwise in a section that the profile functions read too, the merge
// would be refused.
TEST_F(GrafterRun, ARepeatedSectionIsReadAsTheProfileFunctionsReadTheFirst) {
    const struct {
        const char* name;
        std::string (*encode)(const std::string&);
    } encodings[] = {
        {"ANSI", [](const std::string& text) { return text; }},
        {"UTF-8", [](const std::string& text) { return "\xEF\xBB\xBF" + ToUtf8(text); }},
        {"UTF-16 LE", [](const std::string& text) { return "\xFF\xFE" + ToUtf16Le(text); }},
        {"UTF-16 BE", [](const std::string& text) { return "\xFE\xFF" + SwapBytePairs(ToUtf16Le(text)); }},
    };
    std::string allLines;
    for (const LinesCase& c : kLineCases) allLines += std::string(c.lines) + "\r\n";
    for (const auto& encoding : encodings) {
        std::vector<LinesCase> cases(std::begin(kLineCases), std::end(kLineCases));
        // In the other encodings all lines at once.
        if (std::string(encoding.name) != "ANSI") cases = {{"AllLines", "[s]", allLines.c_str()}};
        for (const LinesCase& c : cases) {
            const std::string targetText = "[S]\r\nold=1\r\n";
            // The same entries written in the same order: without a repeat,
            // with the lines in a repeat, and with the lines in the first
            // section of the name and an empty repeat.
            const std::string withoutRepeat =
                "[T]\r\nt=1\r\n" + std::string(c.header) + "\r\nfirst=1\r\nsecond=2\r\n" + c.lines + "\r\n";
            const std::string sources[] = {
                "[S]\r\nfirst=1\r\n[T]\r\nt=1\r\n" + std::string(c.header) + "\r\nsecond=2\r\n" + c.lines + "\r\n",
                withoutRepeat + "[S]\r\n",
            };
            SCOPED_TRACE(std::string(encoding.name) + ": " + c.name);
            WriteFileBytes(source, encoding.encode(withoutRepeat));
            WriteFileBytes(target, targetText);
            RunResult r = Grafter(Files());
            ASSERT_EQ(r.exitCode, 0u) << r.output;
            const std::string merged = ReadFileBytes(target);
            ASSERT_NE(merged.find("second=2\r\n"), std::string::npos) << merged;
            for (const std::string& sourceText : sources) {
                SCOPED_TRACE(sourceText);
                WriteFileBytes(source, encoding.encode(sourceText));
                WriteFileBytes(target, targetText);
                r = Grafter(Files());
                EXPECT_EQ(r.exitCode, 0u) << r.output;
                EXPECT_TRUE(SameBytes(ReadFileBytes(target), merged));
            }
        }
    }
}

// Entries without a section name, before the first header or under a header
// with an empty name, have nowhere to go: the profile functions of Windows
// take no empty section name, and under Wine they write one only at the
// beginning of the file, never under a header. Such a source is refused
// before anything is written; comments and an empty header without entries
// are no entries.
TEST_F(GrafterRun, EntriesWithoutASectionNameAreRefusedBeforeAnythingIsWritten) {
    const struct {
        const char* name;
        const char* source;
        bool refused;
    } cases[] = {
        {"KeyBeforeTheFirstHeader", "k=1\r\n[S]\r\na=1\r\n", true},
        {"LineWithoutEqualsSignBeforeTheFirstHeader", "flag\r\n[S]\r\na=1\r\n", true},
        {"EntriesAndNoHeader", "k=1\r\n", true},
        {"EmptyHeaderFirst", "[]\r\nk=1\r\n[S]\r\na=1\r\n", true},
        {"EmptyHeaderLater", "[S]\r\na=1\r\n[]\r\nk=1\r\n", true},
        {"HeaderOfBlanks", "[S]\r\na=1\r\n[ \t]\r\nk=1\r\n", true},
        {"CommentsAndBlankLinesBeforeTheFirstHeader", "; about\r\n\r\n  ;more=1\r\n[S]\r\na=1\r\n", false},
        {"EmptyHeaderWithoutEntries", "[S]\r\na=1\r\n[]\r\n; none\r\n[T]\r\nt=1\r\n", false},
    };
    const std::string targetText = "[S]\r\nold=1\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(source, c.source);
        WriteFileBytes(target, targetText);
        RunResult r = Grafter(Files());
        if (c.refused) {
            ExpectFailed(r, "Insert script error!!", targetText);
        } else {
            EXPECT_EQ(r.exitCode, 0u) << r.output;
            EXPECT_THAT(SectionLines(target, "S"), ElementsAre("old=1", "a=1"));
        }
    }
}

// A target that names a section twice: the profile functions write into the
// first section of the name and read it back for each, and the later one
// keeps what it holds. The merge is done and checked so, also from a source
// that repeats the name itself.
TEST_F(GrafterRun, AMergeIntoATargetThatNamesTheSectionTwiceGoesIntoTheFirst) {
    const std::string targetText = "[A]\r\nx=1\r\n[B]\r\nb=1\r\n[a]\r\ny=2\r\n";
    for (const char* sourceText : {"[A]\r\nk=new\r\nx=10\r\n", "[A]\r\nk=new\r\n[B]\r\nb=2\r\n[a]\r\nx=10\r\n"}) {
        SCOPED_TRACE(sourceText);
        WriteFileBytes(source, sourceText);
        WriteFileBytes(target, targetText);
        RunResult r = Grafter(Files());
        EXPECT_EQ(r.exitCode, 0u) << r.output;
        EXPECT_THAT(SectionLines(target, "A"), ElementsAre("x=10", "k=new"));
        const std::string after = ReadFileBytes(target);
        const std::string kept = "\r\n[a]\r\ny=2\r\n";
        EXPECT_TRUE(after.size() > kept.size() && after.compare(after.size() - kept.size(), kept.size(), kept) == 0)
            << after;
    }
}

// A target whose section name the profile functions cannot be asked for
// cannot be read whole, so a change to it could not be checked: it is a file
// the tool cannot open, and it stays as it was.
TEST_F(GrafterRun, TargetWithASectionNameTooLongToReadBackCannotBeOpened) {
    WriteFileBytes(source, "[S]\r\nk=new\r\n");
    for (size_t length : {size_t(32766), size_t(32767), size_t(100000)}) {
        SCOPED_TRACE(length);
        const std::string name = Filler(length);
        const std::string targetText = "[" + name + "]\r\nx=1\r\n[S]\r\nk=old\r\n";
        WriteFileBytes(target, targetText);
        RunResult r = Grafter(Files());
        if (length <= 32766) {
            EXPECT_EQ(r.exitCode, 0u) << r.output;
            EXPECT_THAT(SectionLines(target, "S"), ElementsAre("k=new"));
            EXPECT_EQ(ProfileValue(target, name, "x", 1), "1");
        } else {
            ExpectFailed(r, "Can not Open file " + target, targetText);
        }
    }
}

// The profile functions cannot open a path of MAX_PATH characters or more
// (they read nothing and drop what is written); such a source or target is a
// file the tool cannot open, and nothing changes.
TEST(GrafterPaths, APathOf260CharactersOrMoreIsAFileThatCannotBeOpened) {
    const std::string sourceText = "[S]\r\nk=new\r\n";
    const std::string targetText = "[S]\r\nk=old\r\n";
    for (bool longSource : {true, false}) {
        for (size_t length : {size_t(259), size_t(260), size_t(300)}) {
            SCOPED_TRACE(std::string(longSource ? "source" : "target") + " of " + std::to_string(length));
            TempDir dir;
            LongPathFile longFile(length, longSource ? sourceText : targetText);
            const std::string shortFile = dir / (longSource ? "target.ini" : "source.ini");
            WriteFileBytes(shortFile, longSource ? targetText : sourceText);
            const std::string& sourcePath = longSource ? longFile.Path() : shortFile;
            const std::string& targetPath = longSource ? shortFile : longFile.Path();

            RunResult r = Grafter(Quote(sourcePath) + " " + Quote(targetPath));
            const std::string targetAfter = longSource ? ReadFileBytes(shortFile) : longFile.Read();
            if (length < MAX_PATH) {
                EXPECT_EQ(r.exitCode, 0u) << r.output;
                EXPECT_NE(targetAfter.find("k=new"), std::string::npos) << targetAfter;
            } else {
                EXPECT_EQ(r.exitCode, 1u);
                EXPECT_EQ(r.output, "Can not Open file " + longFile.Path());
                EXPECT_EQ(targetAfter, targetText);
            }
            EXPECT_EQ(longFile.FolderEntries().size(), 1u) << "a copy is left beside the long file";
            EXPECT_EQ(FolderEntries(dir.Path()).size(), 1u) << "a copy is left beside the short file";
        }
    }
}

// A source or target with NUL bytes and no byte-order mark (UTF-16 without
// one) the profile functions would misread (an empty source, a target
// rewritten as garbage): it is refused as a file that cannot be opened, and
// neither file changes.
TEST_F(GrafterRun, AFileWithNulBytesAndNoByteOrderMarkIsRefusedUntouched) {
    for (const NamedBytes& c : MisreadForms("[S]\r\nk=v\r\n")) {
        for (bool inSource : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (inSource ? " source" : " target"));
            const std::string sourceBytes = inSource ? c.bytes : "[S]\r\nk=new\r\n";
            const std::string targetBytes = inSource ? "[S]\r\nk=old\r\n" : c.bytes;
            WriteFileBytes(source, sourceBytes);
            WriteFileBytes(target, targetBytes);
            RunResult r = Grafter(Files());
            ExpectFailed(r, "Can not Open file " + (inSource ? source : target), targetBytes);
            EXPECT_EQ(ReadFileBytes(source), sourceBytes);
        }
    }
}

// A UTF-16 file with its byte-order mark, LE or BE, is read as a source and
// written as a target correctly, 8-bit text included, and a target stays in
// its form with the mark.
TEST_F(GrafterRun, Utf16FilesWithByteOrderMarkAreMergedAndStayUtf16) {
    const std::string sourceText = "[S]\r\nk=caf\xE9\r\nn=1\r\n";
    const std::string targetText = "[T]\r\nt=cr\xE8me\r\n[S]\r\nk=old\r\n";
    for (const Utf16Form& form : Utf16FormsWithMark()) {
        for (bool utf16Source : {true, false}) {
            SCOPED_TRACE(std::string(form.name) + (utf16Source ? " source" : " target"));
            WriteFileBytes(source, utf16Source ? form.Encode(sourceText) : sourceText);
            WriteFileBytes(target, utf16Source ? targetText : form.Encode(targetText));
            RunResult r = Grafter(Files());
            EXPECT_EQ(r.exitCode, 0u) << r.output;
            EXPECT_THAT(SectionLines(target, "S"), ElementsAre("k=caf\xE9", "n=1"));
            EXPECT_THAT(SectionLines(target, "T"), ElementsAre("t=cr\xE8me"));
            const std::string after = ReadFileBytes(target);
            if (!utf16Source) {
                const std::string decoded = form.Decode(after.substr(2));
                EXPECT_EQ(form.Encode(decoded), after) << "not " << form.name << " throughout, with its mark";
                EXPECT_NE(decoded.find("k=caf\xE9\r\n"), std::string::npos) << decoded;
            }
        }
    }
}

TEST(Grafter, OtherThanTwoArgumentsIsASyntaxError) {
    TempDir dir;
    WriteFileBytes(dir / "a.ini", "[S]\r\nk=v\r\n");
    WriteFileBytes(dir / "b.ini", "[S]\r\nk=old\r\n");
    // No, one and three arguments: each must print the usage text and leave b.ini alone, even
    // where the first two name valid files.
    for (const std::string arguments : {"", "a.ini", "a.ini b.ini b.ini"}) {
        RunResult r = Grafter(arguments, dir.Path());
        EXPECT_EQ(r.exitCode, 1u) << arguments;
        EXPECT_EQ(r.output, "\r\nSyntax error!!\r\ngrafter.exe source_file target_file") << arguments;
    }
    EXPECT_EQ(ReadFileBytes(dir / "b.ini"), "[S]\r\nk=old\r\n");
}
