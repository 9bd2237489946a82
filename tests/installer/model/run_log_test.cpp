#include <windows.h>

#include <gtest/gtest.h>

#include "catalogue_builder.h"
#include "fake_model.h"
#include "handles.h"
#include "inifiles.h"
#include "sysutils.h"

using testing_support::CatalogueBuilder;
using testing_support::IniTextForms;
using testing_support::NamedBytes;
using testing_support::ProfileWrittenLog;
using testing_support::ReadFileBytes;
using testing_support::RunLogCopies;
using testing_support::SameBytes;
using testing_support::TestSupportCd;
using testing_support::WindowsDirFiles;
using testing_support::WriteFileBytes;

namespace {

using Lines = std::vector<std::string>;

class RunLog : public testing::Test {
protected:
    static std::string LogPath() { return TFormZKModel::WindowsFilePath("Kocd_log.ini"); }
    // Opens the log anew for each key instead of asking the model. The default text tells an
    // absent key from one that was written with an empty value.
    static std::string LogKey(const std::string& key) {
        TIniFile log(LogPath());
        return log.ReadString("SETUP_ITEM", key, "<missing>");
    }
    // Tab 0 lists items 1, 4 and 7; item 2 belongs to tab 1.
    void ReadFourItemCatalogue() {
        cat.Set("Support Dorvane", "0x2");
        // Item 2 carries state of its own from the start, so a test can tell when a write has
        // touched an item that is not listed.
        cat.Driver(1).Driver(2, {{"Tab", "1"}, {"Selected", "1"}, {"Done", "2"}}).Driver(4).Driver(7);
        cat.Write();
        // A failed ASSERT in a helper leaves just the helper, and the calling test goes on.
        ASSERT_TRUE(model.ReadSetupItems("Kocd_tmp.ini"));
        ASSERT_EQ(model.itemCount, 3);
    }

    // Members are built in this order and destroyed in reverse, so this one is there before the
    // model and the builder and outlasts both.
    WindowsDirFiles files;
    FakeModel model;
    CatalogueBuilder cat;
};

TEST(WindowsFilePath, NamesAFileOfTheWindowsDirectory) {
    char dir[MAX_PATH + 1] = {};
    ASSERT_GT(GetWindowsDirectoryA(dir, sizeof dir), 3u);
    EXPECT_EQ(TFormZKModel::WindowsFilePath("Kocd_log.ini"), std::string(dir) + "\\Kocd_log.ini");
}

TEST_F(RunLog, StartsAsACopyOfTheCatalogueWithTheCdRoot) {
    TestSupportCd cd;
    // An older log is already in place. Reading 0x2 instead of 7 later proves that the copy
    // replaced it.
    CatalogueBuilder().Set("Support Dorvane", "7").Write("Kocd_log.ini");
    ReadFourItemCatalogue();
    model.sourceRoot = cd.Root();
    ASSERT_TRUE(model.CreateRunLog());
    EXPECT_EQ(LogKey("InitialDir"), cd.Root());
    EXPECT_EQ(LogKey("Support Dorvane"), "0x2");
    EXPECT_EQ(LogKey("(2)Done"), "2");

    FakeModel resumed;
    ASSERT_TRUE(resumed.ReadSetupItems("Kocd_log.ini"));
    EXPECT_EQ(resumed.sourceRoot, cd.Root());
    EXPECT_EQ(resumed.itemCount, 3);
}

TEST_F(RunLog, IsNotCreatedWithoutACatalogue) {
    EXPECT_FALSE(model.CreateRunLog());
    EXPECT_FALSE(FileExists(LogPath()));
}

TEST_F(RunLog, ACopyOfAReadOnlyCatalogueTakesTheStateKeys) {
    ReadFourItemCatalogue();
    std::string catalogue = TFormZKModel::WindowsFilePath("Kocd_tmp.ini");
    // A plain file copy takes the read-only attribute along, which would make the state keys
    // impossible to write.
    SetFileAttributesA(catalogue.c_str(), FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(model.CreateRunLog());
    // This also fails when the log is missing, since the error value of the call has all bits set.
    EXPECT_FALSE(GetFileAttributesA(LogPath().c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(model.WriteLogIni());
    EXPECT_EQ(LogKey("(1)Selected"), "0");
}

TEST_F(RunLog, WritesTheStateOfTheListedItemsOnly) {
    ReadFourItemCatalogue();
    ASSERT_TRUE(model.CreateRunLog());
    // Positions follow the loaded items, so these ticks stand for items 1, 4 and 7. WriteLogIni
    // transfers them to the records itself, without a call to SyncSelection here.
    model.ticks = {true, false, true};
    model.items[0]->Done = "1";
    model.items[0]->OldVersion = "2.1";
    model.items[0]->isUninstalled = "1";
    model.items[2]->Done = "2";
    model.items[2]->isUninstalled = "2";
    ASSERT_TRUE(model.WriteLogIni());

    EXPECT_EQ(model.selectedCount, 2);
    // The catalogue's 0x2 was read as a number and comes back in decimal.
    EXPECT_EQ(LogKey("Support Dorvane"), "2");
    // For item 4 OldVersion is present but empty, while for item 2 the key does not exist at all,
    // which shows that nothing was written for it.
    const struct {
        const char* key;
        const char* value;
    } expected[] = {
        {"(1)Selected", "1"}, {"(1)Done", "1"}, {"(1)OldVersion", "2.1"}, {"(1)isUninstalled", "1"},
        {"(4)Selected", "0"}, {"(4)Done", "0"}, {"(4)OldVersion", ""},    {"(4)isUninstalled", "0"},
        {"(7)Selected", "1"}, {"(7)Done", "2"}, {"(7)OldVersion", ""},    {"(7)isUninstalled", "2"},
        {"(2)Selected", "1"}, {"(2)Done", "2"}, {"(2)OldVersion", "<missing>"},
    };
    for (const auto& e : expected) EXPECT_EQ(LogKey(e.key), e.value) << e.key;

    FakeModel resumed;
    ASSERT_TRUE(resumed.ReadSetupItems("Kocd_log.ini"));
    ASSERT_EQ(resumed.itemCount, 3);
    EXPECT_EQ(resumed.supportFlag, 2);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ITEM& before = *model.items[i];
        const ITEM& after = *resumed.items[i];
        EXPECT_EQ(after.Number, before.Number);
        EXPECT_EQ(after.Selected, before.Selected);
        EXPECT_EQ(after.Done, before.Done);
        EXPECT_EQ(after.OldVersion, before.OldVersion);
        EXPECT_EQ(after.isUninstalled, before.isUninstalled);
    }
}

TEST_F(RunLog, ALogWithoutStateKeysReadsAsAFreshRun) {
    ReadFourItemCatalogue();
    ASSERT_TRUE(model.CreateRunLog());
    FakeModel resumed;
    ASSERT_TRUE(resumed.ReadSetupItems("Kocd_log.ini"));
    for (const auto& item : resumed.items) {
        // The value -1 marks an item with no recorded choice, as distinct from 0, which is written
        // for an unticked one.
        EXPECT_EQ(item->Selected, "-1");
        EXPECT_EQ(item->Done, "0");
        EXPECT_EQ(item->isUninstalled, "0");
    }
}

TEST_F(RunLog, AMissingLogIsCopiedFromTheCatalogueFirst) {
    ReadFourItemCatalogue();
    // The second tick belongs to item 4, because item 2 is on the other tab and takes no position.
    model.ticks = {false, true, false};
    ASSERT_TRUE(model.WriteLogIni());
    EXPECT_TRUE(model.dialogs.empty());
    EXPECT_EQ(LogKey("(4)Selected"), "1");
    EXPECT_EQ(LogKey("(2)Done"), "2");
}

TEST_F(RunLog, IsNotWrittenWithoutALogOrACatalogueToStartFrom) {
    ReadFourItemCatalogue();
    DeleteFileA(TFormZKModel::WindowsFilePath("Kocd_tmp.ini").c_str());
    EXPECT_FALSE(model.WriteLogIni());
    // The caller tells the user; the model shows nothing of its own.
    EXPECT_TRUE(model.dialogs.empty());
    EXPECT_FALSE(FileExists(LogPath()));
    EXPECT_EQ(model.RunLogFailure(), "Can not create log file: " + LogPath());
}

// Whatever keeps the log from being written whole, the log keeps every byte
// and no copy of it is left beside it.
TEST_F(RunLog, ALogThatCannotBeWrittenWholeIsLeftAsItWas) {
    const DWORD kNotHeld = ~DWORD(0);
    const struct {
        const char* name;
        DWORD share;  // how the log is held open while GO writes it
        size_t oldVersionLength;
    } cases[] = {
        {"held open without sharing: it cannot be read", 0, 0},
        {"held open for reading only: it cannot be replaced", FILE_SHARE_READ, 0},
        {"a value too long for the profile functions", kNotHeld, 40000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadFourItemCatalogue();
        ASSERT_TRUE(model.CreateRunLog());
        const std::string before = ReadFileBytes(LogPath());
        model.items[0]->OldVersion = std::string(c.oldVersionLength, '1');
        model.ticks = {true, true, true};
        THandle held;
        if (c.share != kNotHeld) {
            held.Reset(CreateFileA(LogPath().c_str(), GENERIC_READ, c.share, nullptr, OPEN_EXISTING, 0, nullptr));
            ASSERT_TRUE(held);
        }
        EXPECT_FALSE(model.WriteLogIni());
        held.Close();
        EXPECT_TRUE(SameBytes(ReadFileBytes(LogPath()), before));
        EXPECT_EQ(RunLogCopies(), Lines{});
        FakeModel resumed;
        EXPECT_TRUE(resumed.ReadSetupItems("Kocd_log.ini"));
        EXPECT_EQ(resumed.itemCount, 3);
        model.items[0]->OldVersion.clear();
    }
}

// The log holds what the profile functions wrote into it when it was made by
// them, key by key: the catalogue's bytes, the keys in place or added at the
// end of [SETUP_ITEM] in the order written, every line ended by CR LF, in the
// catalogue's encoding (ANSI, or UTF-8, UTF-16 LE or BE with its byte-order
// mark, each of which the profile functions read and write).
TEST_F(RunLog, HoldsTheBytesTheProfileFunctionsWrite) {
    TestSupportCd cd;
    const struct {
        const char* name;
        const char* after;  // text after the catalogue's sections
    } cases[] = {
        {"[SETUP_ITEM] last", ""},
        {"a section after [SETUP_ITEM]", "[PLATFORM]\r\nSpecified OS=NT_English\r\n"},
    };
    for (const auto& c : cases) {
        cat = CatalogueBuilder();
        cat.Set("InitialDir", "D:\\");
        cat.Driver(1, {{"OldVersion", "0.9"}}).Driver(2, {{"Tab", "1"}, {"Done", "2"}}).Driver(4).Raw(c.after);
        for (const NamedBytes& form : IniTextForms(cat.Text())) {
            SCOPED_TRACE(std::string(c.name) + ", " + form.name);
            const std::string& catalogue = form.bytes;
            WriteFileBytes(TFormZKModel::WindowsFilePath("Kocd_tmp.ini"), catalogue);
            ASSERT_TRUE(model.ReadSetupItems("Kocd_tmp.ini"));
            model.sourceRoot = cd.Root();
            ASSERT_TRUE(model.CreateRunLog());
            ProfileWrittenLog expected(catalogue);
            expected.Write("InitialDir", model.sourceRoot);
            EXPECT_TRUE(SameBytes(ReadFileBytes(LogPath()), expected.Bytes()));

            model.ticks = {true, false};
            model.items[1]->Done = "1";
            ASSERT_TRUE(model.WriteLogIni());
            expected.WriteRunState(model);
            EXPECT_TRUE(SameBytes(ReadFileBytes(LogPath()), expected.Bytes()));
        }
    }
}

// Without the cut, the text after a line break would stand on a line of its
// own and read as a key: here keys that the log does not hold yet, so that the
// first key of a name cannot hide them.
TEST_F(RunLog, AValueWithALineBreakCannotWriteKeysOfItsOwn) {
    ReadFourItemCatalogue();
    ASSERT_TRUE(model.CreateRunLog());
    model.items[0]->OldVersion = "1.0\r\n(3)HideInRecovery=1\r\n(3)Tab=0";
    model.items[1]->Done = "1\n(5)Tab=0";
    ASSERT_TRUE(model.WriteLogIni());
    EXPECT_EQ(LogKey("(1)OldVersion"), "1.0");
    EXPECT_EQ(LogKey("(4)Done"), "1");
    for (const char* injected : {"(3)HideInRecovery", "(3)Tab", "(5)Tab"})
        EXPECT_EQ(LogKey(injected), "<missing>") << injected;
}

}  // namespace
