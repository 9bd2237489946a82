/*
 * Builds small setup catalogues, has the model read them and checks the item list, the fields of
 * the items, the warnings and the global settings that result. A test edits the fixture's builder,
 * then calls Read, which writes the file and hands it to the model. Builder and model keep their
 * state between reads within a test, so case loops start with a new builder and reset the model
 * fields that their cases depend on. Tables of cases carry a label that is traced on failure.
 */
#include <gtest/gtest.h>

#include <functional>

#include "catalogue_builder.h"
#include "fake_model.h"
#include "sysutils.h"

using testing_support::CatalogueBuilder;
using testing_support::WindowsDirFiles;

namespace {

class CatalogueReader : public testing::Test {
protected:
    // Writes the builder's present content first, so edits made to cat after this call do not
    // reach the model until the next one.
    bool Read() {
        cat.Write();
        return model.ReadSetupItems("Kocd_tmp.ini");
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> numbers;
        for (const auto& item : model.items) numbers.push_back(item->Number);
        return numbers;
    }
    // For catalogues that should leave one item. The EXPECTs do not stop the test, so at() guards
    // the access: an empty list throws instead of being read out of bounds. Fetch the reference
    // anew after another Read, which fills the list again.
    const ITEM& Only() const {
        EXPECT_EQ(model.items.size(), 1u);
        EXPECT_EQ(model.itemCount, 1);
        return *model.items.at(0);
    }

    WindowsDirFiles files;
    FakeModel model;
    CatalogueBuilder cat;
};

using Numbers = std::vector<std::string>;
using Texts = std::vector<std::string>;

// A refusal has to empty the model as well as return false, so a good catalogue is read first:
// itemCount must go from 1 back to 0.
TEST_F(CatalogueReader, RefusesAMissingFileAndASupportFlagOf0) {
    struct Case {
        const char* what;
        std::function<void(CatalogueBuilder&)> edit;
        bool write;
    };
    // An empty flag and one that is not a number are refused just as 0 is.
    const Case cases[] = {
        {"no file", [](CatalogueBuilder&) {}, false},
        {"flag missing", [](CatalogueBuilder& c) { c.Remove("Support Dorvane"); }, true},
        {"flag 0", [](CatalogueBuilder& c) { c.Set("Support Dorvane", "0"); }, true},
        {"flag not a number", [](CatalogueBuilder& c) { c.Set("Support Dorvane", "yes"); }, true},
        {"flag empty", [](CatalogueBuilder& c) { c.Set("Support Dorvane", ""); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CatalogueBuilder good;
        good.Driver(1);
        good.Write();
        ASSERT_TRUE(model.ReadSetupItems("Kocd_tmp.ini"));
        ASSERT_EQ(model.itemCount, 1);

        // The good catalogue must be gone before the bad one is tried: the "no file" case writes
        // nothing, and a leftover file would be accepted there.
        WindowsDirFiles clean;
        CatalogueBuilder bad;
        bad.Driver(1);
        c.edit(bad);
        if (c.write) bad.Write();
        EXPECT_FALSE(model.ReadSetupItems("Kocd_tmp.ini"));
        EXPECT_TRUE(model.items.empty());
        EXPECT_EQ(model.itemCount, 0);
    }
}

TEST_F(CatalogueReader, ReadsTheGlobalKeys) {
    struct Case {
        const char* what;
        std::function<void(CatalogueBuilder&)> edit;
        int supportFlag;
        std::string specifiedOS;
        std::string sourceRoot;
    };
    // Each row changes one key, and the other expected values are what an untouched builder gives.
    // An empty OS reads as NT_English, while an empty InitialDir leaves the model's earlier source
    // root in place.
    const Case cases[] = {
        {"hexadecimal flag", [](CatalogueBuilder& c) { c.Set("Support Dorvane", "0x2"); }, 2, "NT_English", "Z:\\old\\"},
        {"empty OS", [](CatalogueBuilder& c) { c.Set("Specified OS", "", "PLATFORM"); }, 1, "NT_English", "Z:\\old\\"},
        {"OS", [](CatalogueBuilder& c) { c.Set("Specified OS", "NT_German", "PLATFORM"); }, 1, "NT_German", "Z:\\old\\"},
        {"empty InitialDir", [](CatalogueBuilder& c) { c.Set("InitialDir", ""); }, 1, "NT_English", "Z:\\old\\"},
        {"InitialDir", [](CatalogueBuilder& c) { c.Set("InitialDir", "E:\\"); }, 1, "NT_English", "E:\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model.sourceRoot = "Z:\\old\\";
        cat = CatalogueBuilder();
        c.edit(cat);
        ASSERT_TRUE(Read());
        EXPECT_EQ(model.supportFlag, c.supportFlag);
        EXPECT_EQ(model.specifiedOS, c.specifiedOS);
        EXPECT_EQ(model.sourceRoot, c.sourceRoot);
    }
}

// Which items the tab, software-type and recovery filters keep, and the
// warnings they give.
TEST_F(CatalogueReader, FiltersItemsByTabSoftwareTypeAndRecovery) {
    struct Case {
        const char* what;
        std::function<void(CatalogueBuilder&)> edit;
        int tab;
        bool recover;
        Numbers kept;
        Texts warnings;
    };
    // The warnings reveal the order of the filters. An item with software type 0 is dropped
    // silently if its tab matches, so the warning for one that has no Tab shows that the tab is
    // tested first. Tab -1 counts as missing, and tab 01 does not match tab 1 because the
    // comparison is on text.
    const Case cases[] = {
        {"no ItemNumber", [](CatalogueBuilder& c) { c.Item(1, {{"Tab", "0"}}); }, 0, false, {}, {}},
        {"a gap in the numbering",
         [](CatalogueBuilder& c) { c.Set("ItemNumber", "3").Item(1, {{"Tab", "0"}}).Item(3, {{"Tab", "0"}}); },
         0, false, {"1", "3"}, {"Tab value missing: item-2"}},
        {"tab tested before software type",
         [](CatalogueBuilder& c) { c.Set("ItemNumber", "1").Item(1, {{"SoftwareType", "0"}}); },
         0, false, {}, {"Tab value missing: item-1"}},
        {"empty tab and tab -1",
         [](CatalogueBuilder& c) { c.Set("ItemNumber", "2").Item(1, {{"Tab", ""}}).Item(2, {{"Tab", "-1"}}); },
         0, false, {}, {"Tab value missing: item-1", "Tab value missing: item-2"}},
        {"other tab and software type 0 are silent",
         [](CatalogueBuilder& c) {
             // Tab 0 is being read: item 1 belongs to tab 1 and item 2 has software type 0, so
             // both drop out without a warning and item 3 stays.
             c.Set("ItemNumber", "3").Item(1, {{"Tab", "1"}}).Item(2, {{"Tab", "0"}, {"SoftwareType", "0"}});
             c.Item(3, {{"Tab", "0"}, {"SoftwareType", "1"}});
         },
         0, false, {"3"}, {}},
        {"tab compared as text",
         [](CatalogueBuilder& c) { c.Set("ItemNumber", "2").Item(1, {{"Tab", "01"}}).Item(2, {{"Tab", "1"}}); },
         1, false, {"2"}, {}},
        {"hidden in recovery before the tab test",
         [](CatalogueBuilder& c) {
             // Item 1 has no Tab and still gives no warning, so the recovery filter must come
             // before the tab test. The empty HideInRecovery of item 3 does not hide it.
             c.Set("ItemNumber", "3").Item(1, {{"HideInRecovery", "1"}}).Item(2, {{"Tab", "0"}, {"HideInRecovery", "1"}});
             c.Item(3, {{"Tab", "0"}, {"HideInRecovery", ""}});
         },
         0, true, {"3"}, {}},
        {"HideInRecovery without the switch",
         [](CatalogueBuilder& c) { c.Set("ItemNumber", "1").Item(1, {{"Tab", "0"}, {"HideInRecovery", "1"}}); },
         0, false, {"1"}, {}},
        {"keys of numbers past ItemNumber are ignored",
         [](CatalogueBuilder& c) { c.Set("ItemNumber", "1").Item(1, {{"Tab", "0"}}).Item(2, {{"Tab", "0"}}); },
         0, false, {"1"}, {}},
        {"a key spelt with a leading zero is not the item's",
         [](CatalogueBuilder& c) { c.Set("ItemNumber", "1").Set("(01)Tab", "0"); },
         0, false, {}, {"Tab value missing: item-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cat = CatalogueBuilder();
        c.edit(cat);
        model.tab = c.tab;
        // Both lists begin with the same entry, so the cases differ in the switch alone.
        model.params = c.recover ? Texts{"00", "-RECOVER"} : Texts{"00"};
        // FakeModel appends to this list, so warnings of the case before would otherwise be
        // counted again.
        model.warnings.clear();
        ASSERT_TRUE(Read());
        EXPECT_EQ(Listed(), c.kept);
        EXPECT_EQ(model.itemCount, static_cast<int>(c.kept.size()));
        EXPECT_EQ(model.warnings, c.warnings);
    }
}

// One field of a record, with what a missing key and an empty value give.
struct FieldCase {
    const char* key;
    std::function<std::string(const ITEM&)> field;
    const char* whenMissing;
    const char* whenEmpty;
};

// Title and Dependency are the rows that tell a missing key from an empty one: without its key a
// Title reads "NO Title", with an empty value it stays empty. In the other rows both give the same
// result.
const FieldCase kFields[] = {
    {"Path", [](const ITEM& i) { return i.Path; }, "", ""},
    {"Title", [](const ITEM& i) { return i.Title; }, "NO Title", ""},
    {"Description", [](const ITEM& i) { return i.Description; }, "", ""},
    {"Version", [](const ITEM& i) { return i.Version; }, "", ""},
    {"UpgradeType", [](const ITEM& i) { return i.UpgradeType; }, "-1", "-1"},
    {"Dependency", [](const ITEM& i) { return i.Dependency; }, "0xff", ""},
    {"VendorProductKey", [](const ITEM& i) { return i.VendorProductKey; }, "", ""},
    {"HardwareID", [](const ITEM& i) { return i.HardwareID; }, "", ""},
    {"isUninstalled", [](const ITEM& i) { return i.isUninstalled; }, "0", "0"},
    {"Selected", [](const ITEM& i) { return i.Selected; }, "-1", "-1"},
    {"Done", [](const ITEM& i) { return i.Done; }, "0", "0"},
    {"OldVersion", [](const ITEM& i) { return i.OldVersion; }, "", ""},
    {"InstallReboot", [](const ITEM& i) { return i.Install.Reboot; }, "-1", "-1"},
    {"InstallFinishTimeOutSecond", [](const ITEM& i) { return i.Install.FinishTimeOutSecond; }, "120", "120"},
    {"InstallFinishType", [](const ITEM& i) { return i.Install.FinishType; }, "4", "4"},
    {"UninstallReboot", [](const ITEM& i) { return i.Uninstall.Reboot; }, "-1", "-1"},
    {"UninstallFinishTimeOutSecond", [](const ITEM& i) { return i.Uninstall.FinishTimeOutSecond; }, "120", "120"},
};

// Three items cover the three states of a key: item 1 lacks it, item 2 has it empty, and item 3
// holds "v" and the key's name, such as vTitle. The distinct values show up a field that was
// filled from the wrong key.
TEST_F(CatalogueReader, GivesMissingAndEmptyKeysTheirDefaults) {
    cat.Driver(1).Driver(2).Driver(3);
    // Driver gives each item a Title, which has to go before item 1 can show the default.
    cat.Remove("(1)Title");
    for (const FieldCase& f : kFields) {
        cat.Item(2, {{f.key, ""}});
        cat.Item(3, {{f.key, std::string("v") + f.key}});
    }
    ASSERT_TRUE(Read());
    ASSERT_EQ(model.itemCount, 3);
    for (const FieldCase& f : kFields) {
        SCOPED_TRACE(f.key);
        EXPECT_EQ(f.field(*model.items[0]), f.whenMissing);
        EXPECT_EQ(f.field(*model.items[1]), f.whenEmpty);
        EXPECT_EQ(f.field(*model.items[2]), std::string("v") + f.key);
    }
    const ITEM& plain = *model.items[0];
    EXPECT_EQ(plain.Number, "1");
    EXPECT_TRUE(plain.Installable);
    EXPECT_FALSE(plain.DefaultDriver);
    EXPECT_EQ(plain.Install.Action, "Install");
    EXPECT_EQ(plain.Uninstall.Action, "Uninstall");
    // Item 1 has upgrade type -1, for which the uninstall finish keys are not read. The type
    // therefore stays empty here, while the install block falls back to 4.
    EXPECT_EQ(plain.Uninstall.FinishType, "");
    // The window lists belong to finish type 2; with the default type 4 they are not even created.
    EXPECT_FALSE(plain.Install.ProcessClassNames.has_value());
}

// Unlike software type 0, which drops the item, type 5 keeps it in the list and clears
// Installable.
TEST_F(CatalogueReader, SoftwareType5IsListedButNotInstallable) {
    cat.Driver(1, {{"SoftwareType", "5"}});
    ASSERT_TRUE(Read());
    EXPECT_FALSE(Only().Installable);
}

// The upgrade type is compared as text, so 01 does not count as 1. Reboot and time-out are read in
// all five cases; the finish type and its registry path depend on the upgrade type.
TEST_F(CatalogueReader, ReadsTheUninstallFinishKeysOnlyForUpgradeTypes1And3) {
    const struct {
        const char* upgradeType;
        const char* finishType;
    } cases[] = {{"1", "0"}, {"3", "0"}, {"2", ""}, {"", ""}, {"01", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upgradeType);
        cat = CatalogueBuilder();
        cat.Driver(1, {{"UpgradeType", c.upgradeType}, {"UninstallReboot", "1"}, {"UninstallFinishTimeOutSecond", "30"},
                       {"UninstallFinishType", "0"}, {"UninstallFinishRegistryPath", "HKLM\\Software\\X"}});
        ASSERT_TRUE(Read());
        const FinishTerm& u = Only().Uninstall;
        EXPECT_EQ(u.Reboot, "1");
        EXPECT_EQ(u.FinishTimeOutSecond, "30");
        EXPECT_EQ(u.FinishType, c.finishType);
        // The dereference looks at the first character: where no finish type is expected, the path
        // must be empty too, although the catalogue holds one.
        EXPECT_EQ(u.FinishRegistryPath, *c.finishType ? "HKLM\\Software\\X" : "");
    }
}

// Item 1 has finish type 0, whose registry keys are read: the empty value type and the missing
// value both become -1. Item 2 has the unknown type x, which is kept as it stands while the keys
// that go with known types are ignored.
TEST_F(CatalogueReader, ReadsARegistryFinishAndLeavesOtherTypesBare) {
    cat.Driver(1, {{"InstallFinishType", "0"}, {"InstallFinishRegistryPath", "HKLM\\Software\\V"},
                   {"InstallFinishRegistryValueName", "Done"}, {"InstallFinishRegistryValueType", ""}});
    cat.Driver(2, {{"InstallFinishType", "x"}, {"InstallFinishRegistryPath", "HKLM\\Software\\V"},
                   {"InstallFinishMessage", "M"}, {"InstallProcessCount", "1"}});
    ASSERT_TRUE(Read());
    const FinishTerm& typed = model.items[0]->Install;
    EXPECT_EQ(typed.FinishRegistryValueType, "-1");
    EXPECT_EQ(typed.FinishRegistryPath, "HKLM\\Software\\V");
    EXPECT_EQ(typed.FinishRegistryValueName, "Done");
    EXPECT_EQ(typed.FinishRegistryValue, "-1");
    const FinishTerm& other = model.items[1]->Install;
    EXPECT_EQ(other.FinishType, "x");
    // Joined into one string, the five fields equal the empty text just when each of them is
    // empty.
    EXPECT_EQ(other.FinishRegistryValueType + other.FinishRegistryPath + other.FinishRegistryValue +
                  other.ProcessCount + other.FinishMessage,
              "");
    EXPECT_FALSE(other.ProcessClassNames.has_value());
}

// Finish type 1 takes its registry path from the vendor key instead of the item's finish keys. The
// subkey is appended without a separator: TAVO\Audio and Dorvane give TAVO\AudioDorvane, while
// \Flag brings its own backslash and gives TAVO\Audio\Flag.
TEST_F(CatalogueReader, GeneratesTheRegistryFlagOfFinishType1) {
    // Upgrade type 1 is needed for the uninstall block; without it the finish type there would
    // stay empty.
    cat.Driver(1, {{"VendorProductKey", "TAVO\\Audio"}, {"UpgradeType", "1"}, {"InstallFinishType", "1"},
                   {"UninstallFinishType", "1"}});
    ASSERT_TRUE(Read());
    for (const FinishTerm* block : {&Only().Install, &Only().Uninstall}) {
        SCOPED_TRACE(block->Action);
        EXPECT_EQ(block->FinishRegistryValueType, "0");
        EXPECT_EQ(block->FinishRegistryPath, "HKEY_LOCAL_MACHINE\\Software\\TAVO\\AudioDorvane");
        EXPECT_EQ(block->FinishRegistryValueName, "Finish");
        EXPECT_EQ(block->FinishRegistryValue, "1");
    }

    // The builder is not reset, so item 1 keeps its driver keys. One Subkey serves both blocks,
    // but each block has a value name of its own.
    cat.Item(1, {{"Subkey", "\\Flag"}, {"InstallFinishValueName", "In"}, {"UninstallFinishValueName", "Out"}},
             "Dorvane_INFO");
    ASSERT_TRUE(Read());
    EXPECT_EQ(Only().Install.FinishRegistryPath, "HKEY_LOCAL_MACHINE\\Software\\TAVO\\Audio\\Flag");
    EXPECT_EQ(Only().Install.FinishRegistryValueName, "In");
    EXPECT_EQ(Only().Uninstall.FinishRegistryValueName, "Out");
}

// A count of 3 visits windows 3, 2 and 1. Window 2 has no keys and still takes an empty place,
// which keeps class and caption lists in step. With 0x2 the walk starts at window 2, so C3 is left
// out.
TEST_F(CatalogueReader, ListsProcessWindowsFromTheHighestNumberDown) {
    const struct {
        const char* count;
        std::vector<std::string> classes;
        std::vector<std::string> captions;
    } cases[] = {
        {"3", {"C3", "", "C1"}, {"T3", "", ""}},
        {"0x2", {"", "C1"}, {"", ""}},
        {"", {}, {}},
        {"0", {}, {}},
        {"-2", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        cat = CatalogueBuilder();
        cat.Driver(1, {{"InstallFinishType", "2"}, {"InstallProcessCount", c.count}, {"InstallProcess1ClassName", "C1"},
                       {"InstallProcess3ClassName", "C3"}, {"InstallProcess3CaptionName", "T3"}});
        ASSERT_TRUE(Read());
        const FinishTerm& block = Only().Install;
        // The count keeps its catalogue spelling, so 0x2 and -2 are stored as written; an empty
        // one becomes 0.
        EXPECT_EQ(block.ProcessCount, *c.count ? c.count : "0");
        // For finish type 2 both lists exist even when they are empty, unlike for other types. The
        // ASSERT has to come before the lists are dereferenced.
        ASSERT_TRUE(block.ProcessClassNames && block.ProcessCaptionNames);
        EXPECT_EQ(*block.ProcessClassNames, c.classes);
        EXPECT_EQ(*block.ProcessCaptionNames, c.captions);
    }
}

// Message type 0 gives a fixed text for each action and type 1 the item's own message. Type 2, an
// empty type and a missing one leave the message empty, even though the item has one.
TEST_F(CatalogueReader, ChoosesTheFinishMessageByItsType) {
    const struct {
        const char* messageType;  // nullptr: the key is missing
        const char* install;
        const char* uninstall;
    } cases[] = {
        {"0", "Dorvanne_INSTALL_FINISH", "Dorvanne_UNINSTALL_FINISH"},
        {"1", "MyInstall", "MyUninstall"},
        {"2", "", ""},
        {"", "", ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.messageType ? c.messageType : "missing");
        cat = CatalogueBuilder();
        // Upgrade type 3 lets the uninstall finish keys be read, so both blocks can be checked in
        // one pass.
        cat.Driver(1, {{"UpgradeType", "3"}, {"InstallFinishType", "3"}, {"UninstallFinishType", "3"},
                       {"InstallFinishMessage", "MyInstall"}, {"UninstallFinishMessage", "MyUninstall"}});
        if (c.messageType)
            cat.Item(1, {{"InstallFinishMessageType", c.messageType}, {"UninstallFinishMessageType", c.messageType}});
        ASSERT_TRUE(Read());
        EXPECT_EQ(Only().Install.FinishMessage, c.install);
        EXPECT_EQ(Only().Uninstall.FinishMessage, c.uninstall);
    }
}

// The counts decide how long the lists are, not the number of usable checks: with 0x3, check 1
// stays although its type abc reads as -1, and check 3 stays without a type and keeps its registry
// fields.
TEST_F(CatalogueReader, ReadsExistenceAndVersionChecks) {
    cat.Driver(1, {{"VendorProductKey", "TAVO\\Lan"}, {"HardwareID", "PCI\\VEN_1,x"}, {"ExistCount", "0x3"},
                   {"Exist1Type", "abc"}, {"Exist2Type", "0x2"}, {"Exist2FilePath", "%WINDIR%\\a.dll"},
                   {"Exist3RegistryPath", "HKLM\\Software\\L"}, {"Exist3RegistryValueName", "V"},
                   {"VersionCount", "1"}, {"Version1Type", "3"}, {"Version1FilePath", "f"}});
    // A negative count and one that is not a number both give an empty list, although keys for
    // check 1 are there.
    cat.Driver(2, {{"ExistCount", "-1"}, {"Exist1Type", "2"}, {"VersionCount", "many"}, {"Version1Type", "2"}});
    ASSERT_TRUE(Read());
    const TVerUtil& checks = model.items[0]->VerUtil;
    ASSERT_EQ(checks.exists.size(), 3u);
    EXPECT_EQ(checks.exists[0].Type, -1);
    EXPECT_EQ(checks.exists[1].Type, 2);
    EXPECT_EQ(checks.exists[1].FilePath, "%WINDIR%\\a.dll");
    EXPECT_EQ(checks.exists[2].Type, -1);
    EXPECT_EQ(checks.exists[2].RegistryPath, "HKLM\\Software\\L");
    EXPECT_EQ(checks.exists[2].RegistryValueName, "V");
    // The vendor key is an item key, copied into each check so that a check can be evaluated
    // without its item.
    for (const TVerExistInfo& check : checks.exists) EXPECT_EQ(check.VendorProductKey, "TAVO\\Lan");
    ASSERT_EQ(checks.versions.size(), 1u);
    EXPECT_EQ(checks.versions[0].Type, 3);
    EXPECT_EQ(checks.versions[0].FilePath, "f");
    EXPECT_EQ(checks.versions[0].VendorProductKey, "TAVO\\Lan");
    EXPECT_EQ(checks.versions[0].HardwareID, "PCI\\VEN_1,x");

    EXPECT_TRUE(model.items[1]->VerUtil.exists.empty());
    EXPECT_TRUE(model.items[1]->VerUtil.versions.empty());
}

// In this catalogue a prerequisite shares the first hexadecimal digit of the wizard item's
// Dependency and has a higher second digit. Item 3 with 0x10 thus gathers items 1 (0x1f) and 4
// (0x11), and item 5 with 0x30 gathers item 8 (0x31), which comes after it.
TEST_F(CatalogueReader, WizardKeepsItsItemAndAllItsPrerequisites) {
    struct Case {
        const char* what;
        int wizardItem;
        bool badList;  // item 7, between item 5 and its prerequisite 8
        Numbers kept;
        Texts warnings;
    };
    // A wizard item that cannot be found leaves the list empty, yet the read itself still
    // succeeds. Item 6 exists but belongs to tab 1, so it is treated the same way.
    const Case cases[] = {
        {"prerequisites kept whether or not they need installing", 3, false, {"1", "3", "4"}, {}},
        {"0xff: no prerequisites", 2, false, {"2"}, {}},
        {"prerequisite after the item", 5, false, {"5", "8"}, {}},
        {"a bad list stops the collection", 5, true, {"5"}, {"Dependency check error on item 4"}},
        {"no such item", 9, false, {}, {}},
        {"item of the other tab", 6, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cat = CatalogueBuilder();
        // Item 1 has equal versions and item 4 has no old version; the first case expects both to
        // be kept.
        cat.Driver(1, {{"Dependency", "0x1f"}, {"Version", "1.0"}, {"OldVersion", "1.0"}});
        cat.Driver(2, {{"Dependency", "0xff"}});
        cat.Driver(3, {{"Dependency", "0x10"}, {"Version", "1.0"}});
        cat.Driver(4, {{"Dependency", "0x11"}, {"Version", "2.0"}});
        cat.Driver(5, {{"Dependency", "0x30"}});
        cat.Driver(6, {{"Tab", "1"}, {"Dependency", "0x20"}});
        // The bad list sits between item 5 and item 8, so stopping there loses item 8 while item 5
        // itself stays.
        cat.Driver(7, {{"Dependency", c.badList ? "0x1,0x2" : "0x50"}});
        cat.Driver(8, {{"Dependency", "0x31"}});
        model.wizardItem = c.wizardItem;
        model.warnings.clear();
        ASSERT_TRUE(Read());
        EXPECT_EQ(Listed(), c.kept);
        EXPECT_EQ(model.itemCount, static_cast<int>(c.kept.size()));
        EXPECT_EQ(model.warnings, c.warnings);
    }
}

// Process counts are stricter than check counts: a word raises EConvertError instead of counting
// as none. The first read fills the list, so the final checks show that neither the old items nor
// those read before the error remain.
TEST_F(CatalogueReader, AProcessCountThatIsNoNumberEndsTheReadWithAnEmptyList) {
    cat.Driver(1, {{"InstallFinishType", "2"}, {"InstallProcessCount", "2"}});
    ASSERT_TRUE(Read());
    ASSERT_EQ(model.itemCount, 1);

    // Upgrade type 1 makes the reader reach the uninstall process count. Valid items stand before
    // and after this one, and neither may be left in the list.
    cat.Driver(2, {{"UpgradeType", "1"}, {"UninstallFinishType", "2"}, {"UninstallProcessCount", "two"}});
    cat.Driver(3);
    // Written outside the try block, so that the handler covers the reading alone.
    cat.Write();
    try {
        model.ReadSetupItems("Kocd_tmp.ini");
        // FAIL ends the test here, so a read that raises nothing does not go on to the checks
        // below.
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'two' is not a valid integer value");
    }
    EXPECT_TRUE(model.items.empty());
    EXPECT_EQ(model.itemCount, 0);
}

}  // namespace
