#include "tick_rules.h"

#include <gtest/gtest.h>

#include "cd_fixture.h"
#include "exp_rules.h"

using namespace testing_support;

namespace {

// Root - A - A1 - A11
//          - A2
//      - B
class Ticks : public ::testing::Test {
protected:
    void SetUp() override {
        cd.Folder("A\\A1\\A11").Folder("A\\A2").Folder("B");
        dirs = std::make_unique<DirStructure>(cd.Root(), nullptr, 6, reporter);
        CreateDescriptions(dirs->RootDir.get(), 6);
        dirs->FillTreeView(&view, nullptr);
    }
    DirNode* N(const std::string& relative) const {
        return relative.empty() ? dirs->RootDir.get() : dirs->FindNode(cd.Path(relative));
    }
    void SetAll(bool ticked) {
        for (const char* name : {"", "A", "A\\A1", "A\\A1\\A11", "A\\A2", "B"}) N(name)->Checked = ticked;
    }
    // The ticks of root, A, A1, A11, A2, B as a text of 0 and 1.
    std::string Ticked() const {
        std::string text;
        for (const char* name : {"", "A", "A\\A1", "A\\A1\\A11", "A\\A2", "B"}) text += N(name)->Checked ? '1' : '0';
        return text;
    }
    // The state images in the same order.
    std::string Images() const {
        std::string text;
        for (const char* name : {"", "A", "A\\A1", "A\\A1\\A11", "A\\A2", "B"})
            text += static_cast<char>('0' + N(name)->TreeNode->StateIndex);
        return text;
    }

    FixtureCD cd;
    RecordingReporter reporter;
    FakeTreeView view;
    std::unique_ptr<DirStructure> dirs;
};

TEST_F(Ticks, SetCheckedTicksAncestorsAndSubtreeButUnticksOnlyTheSubtree) {
    SetAll(false);
    SetChecked(N("A\\A1"), true);
    EXPECT_EQ(Ticked(), "111100");
    SetChecked(N("A"), false);
    EXPECT_EQ(Ticked(), "100000");
    EXPECT_EQ(view.StateChanges, 5);  // only FillTreeView's: the model rule sets no image
}

TEST_F(Ticks, HasCheckedChildLooksAtDirectChildrenOnly) {
    SetAll(false);
    N("A\\A1\\A11")->Checked = true;
    EXPECT_FALSE(HasCheckedChild(N("A")));
    EXPECT_TRUE(HasCheckedChild(N("A\\A1")));
    EXPECT_FALSE(HasCheckedChild(N("B")));
}

TEST_F(Ticks, CompactUnticksUndescribedNodesFromTheLeavesUp) {
    N("A\\A2")->Data->Description = "kept";
    CompactNode(N(""));
    EXPECT_EQ(Ticked(), "110010");

    // Without any description everything goes, the root included.
    N("A\\A2")->Data->Description.clear();
    SetAll(true);
    CompactNode(N(""));
    EXPECT_EQ(Ticked(), "000000");

    // It only unticks: an unticked described node stays unticked.
    SetAll(false);
    N("B")->Data->Description = "described";
    N("A\\A1\\A11")->Checked = true;
    CompactNode(N(""));
    EXPECT_EQ(Ticked(), "000000");
}

TEST_F(Ticks, CompactKeepsANodeWhoseChildKeepsItsTick) {
    N("A\\A1\\A11")->Data->Description = "leaf";
    CompactNode(N(""));
    EXPECT_EQ(Ticked(), "111100");
}

TEST_F(Ticks, SetNodeStateMovesImagesAndTicksTogether) {
    SetAll(false);
    SyncStateImages(N(""), view);
    EXPECT_EQ(Images(), "111111");

    SetNodeState(N("A\\A1\\A11"), false, kStateTicked, view);
    EXPECT_EQ(Ticked(), "111100");
    EXPECT_EQ(Images(), "222211");

    SetNodeState(N("A"), true, kStateTicked, view);
    EXPECT_EQ(Ticked(), "111110");
    EXPECT_EQ(Images(), "222221");

    SetNodeState(N("A"), true, kStateUnticked, view);
    EXPECT_EQ(Ticked(), "100000");
    EXPECT_EQ(Images(), "211111");
}

TEST_F(Ticks, ClickOnTheImageTogglesButNeverUnticksAParentOfATickedChild) {
    SetAll(false);
    SyncStateImages(N(""), view);
    // An unticked row three levels deep: it and its ancestors get ticked.
    EXPECT_TRUE(ToggleStateImage(N("A\\A1\\A11"), N("A\\A1\\A11")->TreeNode->StateIndex, view));
    EXPECT_EQ(Ticked(), "111100");
    EXPECT_EQ(Images(), "222211");

    EXPECT_FALSE(ToggleStateImage(N("A\\A1"), kStateTicked, view));
    EXPECT_EQ(Ticked(), "111100");

    SetNodeState(N("A\\A1\\A11"), true, kStateUnticked, view);
    EXPECT_TRUE(ToggleStateImage(N("A\\A1"), kStateTicked, view));
    EXPECT_EQ(Ticked(), "110000");
    EXPECT_EQ(Images(), "221111");
}

TEST_F(Ticks, SyncStateImagesFollowsTheModel) {
    SetAll(true);
    N("B")->Checked = false;
    N("A\\A1\\A11")->Checked = false;
    SyncStateImages(N(""), view);
    EXPECT_EQ(Images(), "222121");
}

}  // namespace
