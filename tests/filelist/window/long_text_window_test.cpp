// Tabulon.exe on descriptions longer than any line a list box or a buffer of
// the platform is made for: every text the INI files give reaches the file
// list whole, in both run modes.
#include <gtest/gtest.h>

#include <algorithm>

#include "sysutils.h"
#include "tabulon_fixture.h"

using namespace testing_support;

namespace {

// The profile functions give at most this many characters of a value.
constexpr size_t kValueLimit = 2047;

enum class Source { CurrentDir, Entry, Constant, Title };

struct LongTextCase {
    const char* name;
    Source source;
    size_t length;
};

void PrintTo(const LongTextCase& c, std::ostream* os) { *os << c.name; }

class LongDescription : public TabulonTest, public ::testing::WithParamInterface<LongTextCase> {
protected:
    // The fixture CD with a text of the case's length (a different letter at
    // each position, so that a cut or a doubled piece shows) in the case's
    // source; the listing it gives.
    std::vector<std::string> Prepare() {
        const LongTextCase& c = GetParam();
        MakeCd(cd);
        WriteDefaultFiles();
        std::string text;
        for (size_t i = 0; i < c.length; ++i) text += static_cast<char>('A' + i % 26);
        shown = text.substr(0, kValueLimit);
        std::vector<std::string> listing = Listing();
        switch (c.source) {
        case Source::CurrentDir:
            cd.File("Drivers\\TavoSetup.ini", "[FileList]\r\nCurrentDir=" + text + "\r\n");
            listing[0] = "-Drivers" + Blanks(17) + shown;
            break;
        case Source::Entry:
            cd.File("Drivers\\TavoSetup.ini", "[FileList]\r\nCurrentDir=All drivers\r\nLan=" + text + "\r\n");
            listing.insert(listing.begin() + (Before("Drivers", "Lan", "Audio") ? 1 : 4),
                           {"  -Lan" + Blanks(19) + shown, ""});
            break;
        case Source::Constant:
            WriteFileBytes(work / "FileList_Exp.ini", std::string(kDefaultRules) + "\r\n.\\Utils = " + text + "\r\n");
            listing.insert(listing.begin() + (Before("", "Utils", "Drivers") ? 0 : 5), {"-Utils" + Blanks(19) + shown, ""});
            break;
        case Source::Title:
            cd.File("Drivers\\Audio\\English.ini", "[Default]\r\nTitle=" + text + "\r\n");
            listing[1] = "  -Audio" + Blanks(17) + shown + " V1.2 for Windows XP";
            break;
        }
        return listing;
    }
    // The system lists `first` before `second` in the CD's folder `folder`.
    bool Before(const std::string& folder, const std::string& first, const std::string& second) const {
        const std::vector<std::string> names = FolderEntries(folder.empty() ? cd.Root() : cd.Path(folder), true);
        return std::find(names.begin(), names.end(), first) < std::find(names.begin(), names.end(), second);
    }

    std::string shown;  // the text as the INI files give it
};

TEST_P(LongDescription, ReachesTheSavedFileWhole) {
    const std::vector<std::string> listing = Prepare();
    auto program = Start();
    program->Choose(kGenerate, cd.Root());
    unsigned long exitCode = 99;
    ASSERT_TRUE(program->Ended(30000, exitCode)) << "the program did not end";
    EXPECT_EQ(exitCode, 0u);
    std::vector<std::string> lines = TitleBlock();
    lines.insert(lines.end(), listing.begin(), listing.end());
    lines.push_back("-FILELIST.TXT" + Blanks(12) + "The file you are now reading.");
    const std::vector<std::string> date = TodaysDate();
    lines.push_back(Blanks(25) + date[0] + "/" + date[1] + "/" + date[2]);
    EXPECT_EQ(ReadFileBytes(cd.Path("FILELIST.TXT")), CRLF(lines));
}

TEST_P(LongDescription, IsShownWholeInTheListing) {
    const std::vector<std::string> listing = Prepare();
    auto program = Start();
    program->Preview(cd.Root());
    EXPECT_EQ(program->Lines("Tabulon.ListBox1.Lines"), listing);
    EXPECT_GT(program->Number("Tabulon.ListBox1.HorizontalExtent"), 0);
    if (GetParam().source == Source::Title) {
        program->ClickRowText(program->Row("Audio"));
        EXPECT_EQ(program->Get("Tabulon.edtTitle.Text"), shown);
    }
}

const std::vector<LongTextCase> kLongTextCases = {
    {"CurrentDir1100", Source::CurrentDir, 1100},  {"CurrentDir2000", Source::CurrentDir, 2000},
    {"CurrentDir10000", Source::CurrentDir, 10000}, {"Entry1100", Source::Entry, 1100},
    {"Entry2000", Source::Entry, 2000},            {"Entry10000", Source::Entry, 10000},
    {"Constant1100", Source::Constant, 1100},      {"Constant2000", Source::Constant, 2000},
    {"Constant10000", Source::Constant, 10000},    {"Title1100", Source::Title, 1100},
    {"Title2000", Source::Title, 2000},            {"Title10000", Source::Title, 10000},
};

INSTANTIATE_TEST_SUITE_P(Tabulon, LongDescription, ::testing::ValuesIn(kLongTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
