// Catalogues come from outside: damaged files, absurd counts and values must
// give a sound reading, never a crash or a hang.
#include <windows.h>

#include <gtest/gtest.h>

#include "catalogue_builder.h"
#include "fake_model.h"

using testing_support::CatalogueBuilder;
using testing_support::KeyValues;
using testing_support::WindowsDirFiles;
using testing_support::WriteFileBytes;

namespace {

using Numbers = std::vector<std::string>;
using Texts = std::vector<std::string>;

class CatalogueBadInput : public testing::Test {
protected:
    bool Read() {
        cat.Write();
        return model.ReadSetupItems("Kocd_tmp.ini");
    }
    Numbers Listed() const {
        Numbers numbers;
        for (const auto& item : model.items) numbers.push_back(item->Number);
        return numbers;
    }

    WindowsDirFiles files;
    FakeModel model;
    CatalogueBuilder cat;
};

// Each of the first ten missing numbers of a file gets its box, as an item
// without a tab value does; after them each run of missing numbers gets one.
TEST_F(CatalogueBadInput, MissingItemsAreWarnedOneByOneUpToTenThenOnceForTheRest) {
    struct Case {
        const char* what;
        const char* itemNumber;
        std::vector<int> present;
        Numbers kept;
        Texts warnings;
    };
    auto missing = [](std::initializer_list<int> numbers, Texts more = {}) {
        Texts texts;
        for (int n : numbers) texts.push_back("Tab value missing: item-" + std::to_string(n));
        texts.insert(texts.end(), more.begin(), more.end());
        return texts;
    };
    const Case cases[] = {
        {"absurd count", "2000000000", {1, 2}, {"1", "2"},
         missing({3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {"Tab value missing: 1999999988 more items from item-13 to item-2000000000"})},
        {"absurd numbers present", "2147483647", {1, 2000000000}, {"1", "2000000000"},
         missing({2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                 {"Tab value missing: 2147483635 more items from item-12 to item-2147483647"})},
        {"ten missing", "12", {1, 12}, {"1", "12"}, missing({2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
        {"eleven missing", "13", {1, 13}, {"1", "13"}, missing({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
        {"the ten counted across runs", "24", {1, 5, 20}, {"1", "5", "20"},
         missing({2, 3, 4, 6, 7, 8, 9, 10, 11, 12},
                 {"Tab value missing: 11 more items from item-13 to item-24"})},
        {"count not a number", "lots", {1}, {}, {}},
        {"negative count", "-5", {1}, {}, {}},
        {"hexadecimal count", "0x2", {1, 2}, {"1", "2"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cat = CatalogueBuilder();
        cat.Set("ItemNumber", c.itemNumber);
        for (int n : c.present) cat.Item(n, {{"Tab", "0"}});
        model.warnings.clear();
        ASSERT_TRUE(Read());
        EXPECT_EQ(Listed(), c.kept);
        EXPECT_EQ(model.itemCount, static_cast<int>(c.kept.size()));
        EXPECT_EQ(model.warnings, c.warnings);
    }
}

// A check without keys never holds and never gives a version, but it clears the
// default-driver flag of the check before it. Past the item's key count the
// list may leave such checks out; it must keep every check that has keys, and
// end with one without keys where the whole count does.
TEST_F(CatalogueBadInput, CheckCountsPastTheItemsKeysKeepWhatTheDetectionSees) {
    struct Case {
        const char* what;
        KeyValues keys;
        bool exists;           // an existence check holds
        Texts named;           // the types of the checks with keys, in order
        bool endsWithoutKeys;  // the last check has no keys
    };
    const Case cases[] = {
        {"absurd counts", {{"ExistCount", "1000000000"}, {"Exist1Type", "2"}, {"Exist1FilePath", "a.dll"},
                           {"VersionCount", "0x7fffffff"}, {"Version1Type", "0"}, {"Version1RegistryPath", "HKLM\\X"}},
         false, {"2"}, true},
        {"a check far past the key count", {{"ExistCount", "9"}, {"Exist9Type", "3"}, {"VersionCount", "9"},
                                            {"Version9Type", "2"}},
         true, {"3"}, false},
        {"checks far apart", {{"ExistCount", "2000000000"}, {"exist500000000TYPE", "3"}, {"Exist7FilePath", "b.dll"},
                              {"VersionCount", "30"}, {"Version20Type", "2"}},
         true, {"-1", "3"}, true},
        {"a spelling the reader does not use names no check", {{"ExistCount", "50"}, {"Exist040Type", "3"}},
         false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cat = CatalogueBuilder();
        cat.Driver(1, c.keys);
        ASSERT_TRUE(Read());
        const TVerUtil& checks = model.items.at(0)->VerUtil;
        EXPECT_EQ(checks.IsExist(), c.exists);
        EXPECT_LE(checks.exists.size(), 20u);
        EXPECT_LE(checks.versions.size(), 20u);
        Texts named;
        for (const TVerExistInfo& check : checks.exists)
            if (check.Type != -1 || !check.FilePath.empty()) named.push_back(std::to_string(check.Type));
        EXPECT_EQ(named, c.named);
        ASSERT_FALSE(checks.exists.empty());
        const TVerExistInfo& last = checks.exists.back();
        EXPECT_EQ(last.Type == -1 && last.FilePath.empty(), c.endsWithoutKeys);
    }
}

TEST_F(CatalogueBadInput, AVersionCheckAtTheKeyCountIsFollowedByOneWithoutKeys) {
    // Four keys (Tab, Title and these two), and check 4 of 20 has one of them:
    // the checks after it clear the flag it may set, so one must follow it.
    cat.Driver(1, {{"VersionCount", "20"}, {"Version4Type", "3"}});
    ASSERT_TRUE(Read());
    const std::vector<TVersionInfo>& versions = model.items.at(0)->VerUtil.versions;
    ASSERT_EQ(versions.size(), 5u);
    EXPECT_EQ(versions[3].Type, 3);
    EXPECT_EQ(versions.back().Type, -1);
}

TEST_F(CatalogueBadInput, AnAbsurdProcessCountKeepsAListTheCountDescribes) {
    cat.Driver(1, {{"InstallFinishType", "2"}, {"InstallProcessCount", "100000000"},
                   {"InstallProcess100000000ClassName", "Top"}, {"InstallProcess1ClassName", "Bottom"}});
    ASSERT_TRUE(Read());
    const FinishTerm& block = model.items.at(0)->Install;
    ASSERT_TRUE(block.ProcessClassNames && block.ProcessCaptionNames);
    size_t kept = block.ProcessClassNames->size();
    EXPECT_GT(kept, 1u);
    EXPECT_LE(kept, 6u);
    EXPECT_EQ(block.ProcessCaptionNames->size(), kept);
    EXPECT_EQ(block.ProcessCount, std::to_string(kept));
    // The wait walks from the top: the first windows stay, and a window without
    // names follows, at which the wait holds until its time-out as it would.
    EXPECT_EQ((*block.ProcessClassNames)[0], "Top");
    EXPECT_EQ((*block.ProcessClassNames)[1], "");
}

TEST_F(CatalogueBadInput, HugeValuesAreCutAt2047Characters) {
    cat.Driver(1, {{"Title", std::string(100000, 'T')}, {"Dependency", std::string(5000, ',')}});
    ASSERT_TRUE(Read());
    EXPECT_EQ(model.items.at(0)->Title, std::string(2047, 'T'));
    EXPECT_EQ(model.items.at(0)->Dependency.size(), 2047u);
}

TEST_F(CatalogueBadInput, DamagedFilesGiveWhatTheyHoldOrARefusal) {
    struct Case {
        const char* what;
        std::string bytes;
        bool accepted;
        Numbers kept;
    };
    CatalogueBuilder whole;
    whole.Driver(1).Driver(2, {{"Title", "Second item"}});
    std::string text = whole.Text();
    const Case cases[] = {
        {"empty file", "", false, {}},
        {"binary junk", std::string("\x7f\x45\x4c\x46\x01\x00\xff\xfe\x00\x01[\x00]=\n\x1a", 16), false, {}},
        {"cut in the middle of a value", text.substr(0, text.find("Second") + 3), true, {"1", "2"}},
        {"cut in a section header", "[SETUP_ITEM]\r\nSupport Dorvane=1\r\nItemNumber=1\r\n(1)Tab=0\r\n[PLAT", true, {"1"}},
        {"lines without a value and stray text",
         "garbage\r\n[SETUP_ITEM]\r\nSupport Dorvane=1\r\n=\r\n(1)Tab\r\nItemNumber=2\r\n(2)Tab=0\r\n\x01\x02\r\n", true,
         {"2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(TFormZKModel::WindowsFilePath("Kocd_tmp.ini"), c.bytes);
        EXPECT_EQ(model.ReadSetupItems("Kocd_tmp.ini"), c.accepted);
        EXPECT_EQ(Listed(), c.kept);
        EXPECT_EQ(model.itemCount, static_cast<int>(c.kept.size()));
    }
}

TEST_F(CatalogueBadInput, AFolderInPlaceOfTheCatalogueIsRefused) {
    std::string path = TFormZKModel::WindowsFilePath("Kocd_tmp.ini");
    ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
    bool read = model.ReadSetupItems("Kocd_tmp.ini");
    RemoveDirectoryA(path.c_str());
    EXPECT_FALSE(read);
    EXPECT_EQ(model.itemCount, 0);
}

}  // namespace
