#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "multilang.h"
#include "support/test_support.h"

using testing_support::TestsDir;
using testing_support::Quote;
using testing_support::RunProgram;
using testing_support::TempDir;
using testing_support::WriteFileBytes;

// Every allocation of this program is counted, so that a test can tell
// whether a call made an object.
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = HeapAlloc(GetProcessHeap(), 0, size ? size : 1)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    if (block) HeapFree(GetProcessHeap(), 0, block);
}
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

TEST(ToHex, WritesTheLowestDigitsInUpperCaseWithoutTerminator) {
    const struct {
        unsigned value;
        unsigned count;
        const char* digits;
    } cases[] = {{0x0409, 4, "0409"}, {0x0409, 2, "09"}, {0x0C0A, 2, "0A"},
                 {0x3FF, 2, "FF"},    {0xABCDEF, 6, "ABCDEF"}, {0x1F, 4, "001F"}};
    for (const auto& c : cases) {
        // The filler shows exactly which characters were written: a NUL or a digit too many would
        // overwrite a '#'. For 0x0C0A and a count of 2 the buffer must read "0A######".
        char buffer[] = "########";
        lumo::ToHex(c.value, buffer, c.count);
        EXPECT_EQ(std::string(buffer), c.digits + std::string(8 - c.count, '#')) << std::hex << c.value;
    }
}

TEST(MultiLang, LookUpReadsTheTranslationOrGivesTheMarker) {
    TempDir dir;
    WriteFileBytes(dir / "de.ini", "[Translations]\r\nhello=Hallo\r\n");
    lumo::MultiLang& loader = *lumo::MultiLang::Instance();
    EXPECT_EQ(loader.LookUp((dir / "de.ini").c_str(), "hello"), "Hallo");
    EXPECT_EQ(loader.LookUp((dir / "de.ini").c_str(), "absent"), "Error 737");
    // A missing file and a missing key give the same marker, so a caller cannot tell them apart by
    // the text.
    EXPECT_EQ(loader.LookUp((dir / "missing.ini").c_str(), "hello"), "Error 737");
}

// A destroyed instance may leave its address to the next one, so the test
// counts what Instance allocates instead of comparing addresses.
TEST(MultiLang, InstanceIsSharedAndMadeAnewAfterItWasDestroyed) {
    lumo::MultiLang* first = lumo::MultiLang::Instance();
    long before = allocations;
    lumo::MultiLang* again = lumo::MultiLang::Instance();
    const long madeForTheSecondCall = allocations - before;
    EXPECT_EQ(again, first);
    EXPECT_EQ(madeForTheSecondCall, 0);

    delete first;
    before = allocations;
    lumo::MultiLang* second = lumo::MultiLang::Instance();
    const long madeAfterTheDelete = allocations - before;
    EXPECT_EQ(madeAfterTheDelete, 1) << "the destroyed instance was handed out again";
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetPrimaryLangID(), GetSystemDefaultLangID() & 0x3FF);
}

// ---- the loader in a program folder of the test's own ----

namespace {

std::string HexKey(unsigned value, int digits) {
    char text[16];
    // The width is only a minimum, so a caller has to mask the value first; 9 with two digits
    // gives "09".
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// The language table keys for this system: the full identifier, and the
// primary language cut to two digits as the loader writes it.
std::string FullKey() { return HexKey(GetSystemDefaultLangID(), 4); }
std::string PrimaryKey() { return HexKey(GetSystemDefaultLangID() & 0xFF, 2); }

class ProgramFolder : public ::testing::Test {
protected:
    // folderName makes the program's path as long as a test needs.
    void SetUpFolder(const std::string& folderName = "app") {
        m_folder = m_dir / folderName + "\\";
        ASSERT_TRUE(CreateDirectoryA(m_folder.c_str(), nullptr));
        m_probe = m_folder + "probe.exe";
        ASSERT_TRUE(CopyFileA((TestsDir() + "lumo_multilang_probe.exe").c_str(), m_probe.c_str(), TRUE));
        CreateDirectoryA(Root().c_str(), nullptr);
    }

    std::string Root() const { return m_folder + "LangFiles\\"; }

    void WriteTable(const std::string& entries) {
        WriteFileBytes(Root() + "RoRadozAver.ini", "[Languages]\r\n" + entries);
    }

    // Returns the language's folder.
    std::string WriteLanguage(const std::string& name, const std::string& translations) {
        const std::string folder = Root() + name + "\\";
        CreateDirectoryA(folder.c_str(), nullptr);
        WriteFileBytes(folder + name + ".ini", "[Translations]\r\n" + translations);
        return folder;
    }

    std::vector<std::string> Ask(const std::string& questions) {
        // Each call starts a new process, so the loader reads the language files afresh. The probe
        // ends with 2 on an unknown question, which the exit code check below reports along with
        // the output.
        testing_support::RunResult result = RunProgram(Quote(m_probe) + " " + questions);
        EXPECT_EQ(result.exitCode, 0u) << result.output;
        return testing_support::OutputLines(result.output);
    }

    TempDir m_dir;
    std::string m_folder;
    std::string m_probe;
};

}  // namespace

TEST_F(ProgramFolder, FullIdentifierNamesTheLanguageAndEnglishFillsTheGaps) {
    SetUpFolder();
    // Both keys are present, so the test shows that the full identifier goes before the primary
    // language.
    WriteTable(FullKey() + "=German\r\n" + PrimaryKey() + "=NotThisOne\r\n");
    // A translation that equals the marker text counts as missing, so "marker" is answered from
    // the English file.
    const std::string german =
        WriteLanguage("German", "hello=Hallo\r\nmarker=Error 737\r\n");
    const std::string english =
        WriteLanguage("English", "hello=Hello\r\nonly=English only\r\nmarker=From English\r\n");
    WriteFileBytes(german + "both.bmp", "");
    WriteFileBytes(english + "both.bmp", "");
    WriteFileBytes(english + "english.bmp", "");

    // A file found in neither folder still gets an answer: the path it would have in the English
    // folder.
    EXPECT_THAT(Ask("lang langdir langini text hello text only text marker text none "
                    "file both.bmp file english.bmp file none.bmp"),
                ::testing::ElementsAre("German", german, german + "German.ini", "Hallo", "English only",
                                       "From English", "Error 737", german + "both.bmp",
                                       english + "english.bmp", english + "none.bmp"));
}

TEST_F(ProgramFolder, PrimaryLanguageServesEverySublanguage) {
    SetUpFolder();
    // Only the two-digit key is in the table, so the lookup has to fall back from the full
    // identifier.
    WriteTable(PrimaryKey() + "=French\r\n");
    WriteLanguage("French", "hello=Bonjour\r\n");
    EXPECT_THAT(Ask("lang text hello"), ::testing::ElementsAre("French", "Bonjour"));
}

TEST_F(ProgramFolder, WithoutTableTheLanguageIsEnglish) {
    SetUpFolder();
    // The LangFiles folder exists, but no table is written, so nothing assigns a language to the
    // system.
    const std::string english = WriteLanguage("English", "hello=Hello\r\n");
    EXPECT_THAT(Ask("lang langdir text hello"), ::testing::ElementsAre("English", english, "Hello"));
}

// The program's path is first read into 128 bytes, and a path that fills the
// buffer may have been cut: paths around and beyond 128 characters come back
// whole (the language tree beside them keeps them below the path limit).
TEST_F(ProgramFolder, ProgramPathOfAnyLengthIsReadWhole) {
    // The folder name fills the path up to the wanted length. Each length must exceed this fixed
    // part, or the unsigned subtraction would wrap.
    const size_t fixedPart = m_dir.Path().size() + std::string("\\probe.exe").size();
    for (size_t length : {127, 128, 129, 220}) {
        // Each length gives a folder name of its own, so the fixture can be set up again within
        // one test.
        SetUpFolder(std::string(length - fixedPart, 'p'));
        // Confirms the sum above; with a wrong length the cases would miss the edge of the buffer
        // unnoticed.
        ASSERT_EQ(m_probe.size(), length);
        WriteTable(FullKey() + "=Dutch\r\n");
        WriteLanguage("Dutch", "hello=Hallo daar\r\n");
        EXPECT_THAT(Ask("exe lang text hello"), ::testing::ElementsAre(m_probe, "Dutch", "Hallo daar"))
            << "program path of " << length << " characters";
    }
}

// An empty name is a hit: the paths are built with it all the same.
TEST_F(ProgramFolder, AnEmptyTableEntryNamesALanguageWithoutAName) {
    SetUpFolder();
    WriteTable(FullKey() + "=\r\n" + PrimaryKey() + "=French\r\n");
    WriteLanguage("English", "hello=Hello\r\n");
    EXPECT_THAT(Ask("lang langdir langini text hello"),
                ::testing::ElementsAre("", Root() + "\\", Root() + "\\.ini", "Hello"));
}

// The marker itself as a language name reads as no entry.
TEST_F(ProgramFolder, ATableEntryThatIsTheMarkerCountsAsMissing) {
    SetUpFolder();
    WriteTable(FullKey() + "=Error 737\r\n" + PrimaryKey() + "=French\r\n");
    EXPECT_THAT(Ask("lang"), ::testing::ElementsAre("French"));
    WriteTable(FullKey() + "=Error 737\r\n");
    EXPECT_THAT(Ask("lang"), ::testing::ElementsAre("English"));
}
