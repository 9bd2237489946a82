// The default files embedded in this test program as in Tabulon itself.
#include "text_resource.h"

#include <gtest/gtest.h>

#include "analysis.h"
#include "cd_fixture.h"
#include "default_rules_text.h"
#include "inifiles.h"
#include "text_lines.h"

using namespace testing_support;

namespace {

class DefaultFiles : public ::testing::Test {
protected:
    TempDir dir;
    // The running program itself is the module that holds the embedded texts.
    HMODULE self = GetModuleHandleA(nullptr);
};

TEST_F(DefaultFiles, RulesFileIsWrittenByteForByte) {
    const std::string target = dir / "FileList_Exp.ini";
    ASSERT_EQ(ExtractTextResource(self, kRulesResource, kTextResourceType, target), ExtractResult::Written);
    const std::string expected = kDefaultRulesText;
    // The size is pinned as well, because comparing the file with the constant alone would not
    // notice a change made to both.
    EXPECT_EQ(expected.size(), 309u);
    EXPECT_EQ(ReadFileBytes(target), expected);
}

TEST_F(DefaultFiles, SupportTextIsPlainTextInCRLFLines) {
    const std::string target = dir / "TECHSUPP.ini";
    ASSERT_EQ(ExtractTextResource(self, kTechSuppResource, kTextResourceType, target), ExtractResult::Written);
    const std::string text = ReadFileBytes(target);
    // substr below needs at least two characters, so a shorter text must stop the test here.
    ASSERT_GT(text.size(), 2u);
    EXPECT_EQ(text.find('\0'), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    const TStringList lines = LoadTextLines(target);
    EXPECT_GT(lines.Count(), 3);
    // Splitting at CR LF must leave neither character in a line; a stray one would show up here.
    for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
}

TEST_F(DefaultFiles, MissingResourceWritesNothing) {
    const std::string target = dir / "None.ini";
    EXPECT_EQ(ExtractTextResource(self, "NoSuchText", kTextResourceType, target), ExtractResult::NoResource);
    // Name and type must both match: a known name under another type counts as no resource.
    EXPECT_EQ(ExtractTextResource(self, kRulesResource, "OTHERTYPE", target), ExtractResult::NoResource);
    EXPECT_FALSE(PathExists(target));
}

TEST_F(DefaultFiles, UnwritableTargetFailsAndLeavesNoFile) {
    // The parent folder does not exist, and extraction must not make it.
    EXPECT_EQ(ExtractTextResource(self, kRulesResource, kTextResourceType, dir / "missing\\FileList_Exp.ini"),
              ExtractResult::WriteFailed);
    EXPECT_FALSE(PathExists(dir / "missing"));
    // Here the target is an existing folder, which cannot be opened as a file to write.
    EXPECT_EQ(ExtractTextResource(self, kRulesResource, kTextResourceType, dir.Path()), ExtractResult::WriteFailed);
}

TEST_F(DefaultFiles, DefaultRulesListTheKnownFoldersAndTheSupportFile) {
    FixtureCD cd;
    // Manual and TECHSUPP.TXT are empty files; the descriptions expected below come from the
    // rules, not from contents.
    cd.Folder("Drivers\\Audio").Folder("LinuxDrivers").File("Manual").File("TECHSUPP.TXT");
    const std::string rules = cd.Scratch() / "FileList_Exp.ini";
    ASSERT_EQ(ExtractTextResource(self, kRulesResource, kTextResourceType, rules), ExtractResult::Written);
    // The rules file has blanks around the equals sign, and the value read starts after them.
    EXPECT_EQ(TIniFile(rules).ReadString("Title", "FileTitle", ""),
              "File list for the included support software for<%1>motherboard");

    RecordingReporter reporter;
    const auto dirs = AnalyzeSCD(cd.Root(), rules, reporter);
    // The rule's text ends in three blanks in the file, which the description no longer has.
    EXPECT_EQ(dirs->FindNode(cd.Path("LinuxDrivers"))->Data->Description, "Support Linux Drivers.");
    // Manual is a file here: it becomes a file node with the rule's text.
    EXPECT_EQ(dirs->FindNode(cd.Path("Manual"))->Data->Description, "User guide PDF file.");
    // This rule is the last line of the file and has no line end, yet it must be read.
    EXPECT_EQ(dirs->FindNode(cd.Path("TECHSUPP.TXT"))->Data->Description, "TECHSUPP.ini");
    // The only rule that covers this folder is the ShowAllDir entry .\Drivers, which has no value.
    EXPECT_TRUE(dirs->FindNode(cd.Path("Drivers\\Audio"))->Checked);
}

}  // namespace
