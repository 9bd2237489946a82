#include <gtest/gtest.h>

#include "fake_model.h"
#include "sysutils.h"

#include <vector>

namespace {

// An aggregate with defaults, so {"0x10"} alone is a complete row: an installable item with
// nothing installed yet. With needsInstalling false the item gets an installed version whatever
// the last field says.
struct Row {
    const char* dependency;
    bool needsInstalling = true;
    bool installable = true;
    bool installed = false;  // an installed version is known
};

// Records numbered 1, 2, ... in row order; an item needs installing when its
// offered version is newer than the installed one.
void Fill(FakeModel& model, const std::vector<Row>& rows) {
    model.items.clear();
    int n = 0;
    for (const Row& r : rows) {
        auto item = std::make_unique<ITEM>();
        item->Number = std::to_string(++n);
        item->Title = "Item " + item->Number;
        item->Dependency = r.dependency;
        item->Installable = r.installable;
        item->Version = r.needsInstalling ? "2.0" : "1.0";
        item->OldVersion = r.installed || !r.needsInstalling ? "1.0" : "";
        item->Done = "0";
        model.items.push_back(std::move(item));
    }
    model.itemCount = n;
}

std::vector<std::string> Texts(const TStringList& list) { return {list.begin(), list.end()}; }

TEST(CompareDependencyCodes, FindsTheHigherCodeOfTheFirstPairInOneGroup) {
    const struct {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"0x10", "0x11", -1},         {"0x11", "0x10", 1},          {"0x12", "0x10", 1},
        {"0x10", "0x20", 0},          {"0x10", "0x10", 0},          {"0x10,0x21", "0x22", -1},
        {"0x22", "0x10,0x21", 1},     {"0x10,0x2f", "0x1f,0x20", -1}, {"0xf0", "0xff", -1},
        {"0x10xyz", "0x11", -1},      {" 0x10 , \t0x21", "0x22", -1}, {"16", "17", -1},
        {"$10", "$1F", -1},           {"x1F", "0X10", 1},           {"0x0f", "0x10", 0},
        // The bound: codes that differ by exactly 16 are in groups next to each other.
        {"0x20", "0x30", 0},          {"0x3f", "0x2f", 0},          {"0x20", "0x2f", -1},
        // Codes of opposite signs XOR to a negative number, which counts as a group.
        {"-1", "0x10", -1},           {"0x10", "-16", 1},
    };
    FakeModel model;
    for (const auto& c : cases) EXPECT_EQ(model.CompareDependencyCodes(c.a, c.b), c.expected) << c.a << " / " << c.b;
}

TEST(CompareDependencyCodes, ListsThatDoNotReadRaiseTheConversionError) {
    FakeModel model;
    // A blank element, as after a trailing comma, is as bad as an unreadable one, and the error
    // comes whichever side holds the list.
    for (const char* bad : {"", "0x1,0x2", "0x10,", "0x10,,0x11", "abc", "0xzz", "1 2"}) {
        EXPECT_THROW(model.CompareDependencyCodes(bad, "0x10"), EConvertError) << bad;
        EXPECT_THROW(model.CompareDependencyCodes("0x10", bad), EConvertError) << bad;
    }
}

TEST(CollectPrerequisites, ListsEveryPrerequisiteAndCountsThoseThatNeedInstalling) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        int index;
        int count;
        std::vector<std::string> listed;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"one group", {{"0x10"}, {"0x11", false}, {"0x12"}}, 0, 1, {"2", "3"}, {}},
        {"the middle code", {{"0x10"}, {"0x11"}, {"0x12"}}, 1, 1, {"3"}, {}},
        {"its own group makes it its own prerequisite", {{"0x10,0x11"}, {"0x20"}}, 0, 1, {"1"}, {}},
        {"0xff has none", {{"0xff"}, {"0xf0"}}, 0, 0, {}, {}},
        {"0xff is the highest of its group", {{"0xf5"}, {"0xff"}, {"0xff", false}}, 0, 1, {"2", "3"}, {}},
        {"0xff first means none, whatever follows", {{"0xff,0x10"}, {"0x11"}}, 0, 0, {}, {}},
        {"a leading blank is not none", {{" 0xff,0x10"}, {"0x11"}}, 0, 1, {"2"}, {}},
        {"a bad own list", {{"0x10"}, {"0x1,0x2"}}, 1, 0, {}, {"Dependency check error on item 1"}},
        {"an empty own list", {{"0x10"}, {""}}, 1, 0, {}, {"Dependency check error on item 1"}},
        {"a bad list of another row stops the walk",
         {{"0x10"}, {"0x11"}, {"bad"}, {"0x12"}}, 0, 1, {"2"}, {"Dependency check error on item 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeModel model;
        Fill(model, c.rows);
        TStringList list;
        list.Add("kept");
        EXPECT_EQ(model.CollectPrerequisites(c.index, list), c.count);
        std::vector<std::string> listed = c.listed;
        listed.insert(listed.begin(), "kept");
        EXPECT_EQ(Texts(list), listed);
        EXPECT_EQ(model.warnings, c.warnings);
    }
}

TEST(CollectPrerequisites, CountsAnItemWhoseDeviceRunsTheDefaultDriver) {
    FakeModel model;
    Fill(model, {{"0x10"}, {"0x11", false}});
    // Both versions are 1.0 here, so it is the flag alone that brings the count to 1.
    model.items[1]->DefaultDriver = true;
    TStringList list;
    EXPECT_EQ(model.CollectPrerequisites(0, list), 1);
}

TEST(FindBlockingPrerequisite, FindsAMissingPrerequisiteThatCannotBeInstalled) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        int expected;
    };
    const Case cases[] = {
        {"missing and not installable", {{"0x10"}, {"0x11", true, false}}, 1},
        {"installed", {{"0x10"}, {"0x11", true, false, true}}, -1},
        {"installable", {{"0x10"}, {"0x11"}}, -1},
        {"not a prerequisite", {{"0x11"}, {"0x10", true, false}}, -1},
        {"0xff is an ordinary code here", {{"0xf0"}, {"0xff", true, false}}, 1},
        {"the first of several", {{"0x10"}, {"0x20", true, false}, {"0x12", true, false}, {"0x11", true, false}}, 2},
        {"an unreadable row is passed over", {{"0x10"}, {"0x1,0x2", true, false}, {"0x11", true, false}}, 2},
        {"an unreadable own list", {{""}, {"0x11", true, false}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeModel model;
        Fill(model, c.rows);
        EXPECT_EQ(model.FindBlockingPrerequisite(0), c.expected);
        EXPECT_TRUE(model.warnings.empty());
    }
}

TEST(SyncSelection, CopiesTheTicksIntoTheRecords) {
    FakeModel model;
    Fill(model, {{"0xff"}, {"0xff"}, {"0xff"}});
    // Ticks belong to records by position, so the vector needs one entry for each item that Fill
    // made.
    model.ticks = {true, false, true};
    EXPECT_EQ(model.SyncSelection(), 2);
    EXPECT_EQ(model.selectedCount, 2);
    EXPECT_EQ(model.items[0]->Selected, "1");
    EXPECT_EQ(model.items[1]->Selected, "0");
    EXPECT_EQ(model.items[2]->Selected, "1");
}

}  // namespace

namespace {

struct TickCase {
    const char* what;
    std::vector<Row> rows;
    std::vector<bool> ticks;  // before the change; the changed row included
    int index;
    bool ticked;
    std::vector<std::string> screen;
    std::vector<std::string> warnings = {};
};

TEST(PropagateDependencies, ATickTicksTheItemsOwnPrerequisitesThatDorvaneCanInstall) {
    const TickCase cases[] = {
        {"those that need installing", {{"0x10"}, {"0x11"}, {"0x12", false}}, {true, false, false}, 0, true,
         {"tick 1 1"}},
        {"never one that is greyed", {{"0x10"}, {"0x11", true, false}, {"0x12"}}, {true, false, false}, 0, true,
         {"tick 2 1"}},
        {"not carried over further", {{"0x10"}, {"0x11,0x20"}, {"0x21"}}, {true, false, false}, 0, true,
         {"tick 1 1"}},
        {"none for 0xff", {{"0xff"}, {"0xff"}}, {true, false}, 0, true, {}},
        {"a code that does not read ends the walk",
         {{"0x10"}, {"0x11"}, {"bad"}, {"0x12"}}, {true, false, false, false}, 0, true, {"tick 1 1"},
         {"Dependency check error on item 0"}},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.what);
        FakeModel model;
        Fill(model, c.rows);
        model.ticks = c.ticks;
        model.PropagateDependencies(c.index, c.ticked);
        EXPECT_EQ(model.screen, c.screen);
        EXPECT_EQ(model.warnings, c.warnings);
        EXPECT_TRUE(model.dialogs.empty());
    }
}

TEST(PropagateDependencies, ATickOnAnItemThatIsDoneChangesNothing) {
    FakeModel model;
    Fill(model, {{"0x10"}, {"0x11"}});
    model.items[0]->Done = "1";
    model.PropagateDependencies(0, true);
    EXPECT_TRUE(model.screen.empty());
}

TEST(PropagateDependencies, UntickingAPrerequisiteAsksAndTicksItAgainUnlessTheAnswerIsYes) {
    const std::string question =
        "Please install this item before installing the following drivers\nItem 1\nItem 2\n\n"
        "Are you sure to cancel this item?";
    for (TModalResult answer : {mrYes, mrNo, mrCancel}) {
        SCOPED_TRACE(answer);
        FakeModel model;
        // Item 4 depends on item 3 too, but it is not ticked; item 5 is done.
        Fill(model, {{"0x10"}, {"0x11"}, {"0x12"}, {"0x13"}, {"0x10"}});
        model.items[4]->Done = "1";
        model.ticks = {true, true, false, false, true};
        model.answers = {answer};
        model.PropagateDependencies(2, false);
        ASSERT_EQ(model.dialogs.size(), 1u);
        EXPECT_EQ(model.dialogs[0].text, question);
        EXPECT_EQ(model.dialogs[0].buttons, DialogButtons::yesNo);
        EXPECT_EQ(model.screen, answer == mrYes ? std::vector<std::string>{} : std::vector<std::string>{"tick 2 1"});
    }
}

TEST(PropagateDependencies, UntickingAsksNothingWhenTheItemNeedsNoInstallOrNothingDependsOnIt) {
    for (bool needsInstalling : {false, true}) {
        FakeModel model;
        Fill(model, {{"0x10"}, {"0x12", needsInstalling}, {"0x20"}});
        model.ticks = {needsInstalling ? false : true, false, true};
        model.PropagateDependencies(1, false);
        EXPECT_TRUE(model.dialogs.empty());
        EXPECT_TRUE(model.screen.empty());
    }
}

TEST(DependencyRules, ARowIndexOutsideTheListReadsNothing) {
    FakeModel model;
    Fill(model, {{"0x10"}, {"0x11", true, false}});
    model.ticks = {true, true};
    for (int index : {-1, 2, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(model.FindBlockingPrerequisite(index), -1);
        TStringList list;
        EXPECT_EQ(model.CollectPrerequisites(index, list), 0);
        EXPECT_EQ(list.Count(), 0);
        model.PropagateDependencies(index, true);
        model.PropagateDependencies(index, false);
    }
    EXPECT_TRUE(model.screen.empty());
    EXPECT_TRUE(model.warnings.empty());
    EXPECT_TRUE(model.dialogs.empty());
}

TEST(CountRequiredReboots, CountsTheTickedItemsStepsThatReboot) {
    FakeModel model;
    Fill(model, {{"0xff"}, {"0xff"}, {"0xff"}, {"0xff"}, {"0xff"}});
    const struct {
        const char* selected;
        const char* installReboot;
        const char* uninstallReboot;
        const char* upgradeType;
    } items[] = {
        {"1", "1", "1", "3"},   // 2
        {"1", "-1", "1", "2"},  // 0: type 2 never uninstalls
        {"1", "01", "1", "-1"}, // 1: "01" is no "1"; type -1 still counts the uninstall
        {"0", "1", "1", "1"},   // 0: not ticked
        {"1", "-1", "1", "0"},  // 0
    };
    for (int i = 0; i < 5; ++i) {
        model.items[i]->Selected = items[i].selected;
        model.items[i]->Install.Reboot = items[i].installReboot;
        model.items[i]->Uninstall.Reboot = items[i].uninstallReboot;
        model.items[i]->UpgradeType = items[i].upgradeType;
    }
    EXPECT_EQ(model.CountRequiredReboots(), 3);
}

}  // namespace
