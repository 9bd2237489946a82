// The run log on a Windows directory that runs full: the real Dorvane.exe with
// the Windows directory on the small disk (small_disk.sh windows runs this
// program so), filled to several levels between no room for a copy of the log
// and room for all. The log is written whole or not at all: when it cannot be,
// it keeps every byte, no copy of it is left, the user is told, and nothing is
// installed.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dorvane_fixture.h"
#include "formzk_model.h"
#include "support/small_disk.h"
#include "util/windows_dir.h"

using namespace testing_support;
using Lines = std::vector<std::string>;

namespace {

const unsigned long long kPage = 4096;
// The catalogue, and so the log the start makes of it, takes six pages of the
// disk and leaves 60 bytes of the last one free: fewer than the state keys
// that GO adds.
const unsigned long long kCataloguePages = 6;
const size_t kCatalogueSize = kCataloguePages * kPage - 60;

std::string LogPath() { return TFormZKModel::WindowsFilePath("Kocd_log.ini"); }

// How much room the disk keeps when the log is written, and whether that is
// enough for its copy.
struct Room {
    const char* name;
    unsigned long long bytes;
    bool enough;
};

class SmallWindowsDir : public DorvaneTest {
protected:
    void SetUp() override {
        const std::string noSmallDisk = NoSmallDisk();
        if (!noSmallDisk.empty()) GTEST_SKIP() << "no small disk to fill: " << noSmallDisk;
        if (PathExists(SmallDisk() + ".windows-reason"))
            GTEST_SKIP() << "the Windows directory is not on the small disk: "
                         << ReadFileBytes(SmallDisk() + ".windows-reason");
        if (SpaceOf(GetWindowsDir() + "\\").total != SpaceOf(SmallDisk()).total)
            GTEST_SKIP() << "the Windows directory is not on the small disk: run this program through "
                            "tests/tools/full_disk/small_disk.sh windows";
        RemoveSmallDiskFiller();
    }
    void TearDown() override { RemoveSmallDiskFiller(); }

    // Item 1 to install, item 2 that cannot be installed from here (so that
    // the list shows at once), and a description that brings the catalogue
    // to its size.
    void TwoItems() {
        cat = CatalogueBuilder();
        Item(1);
        Item(2, "2.0", {{"SoftwareType", "5"}});
        cat.Set("InitialDir", cd.Root());
        cat.Set("(2)Description", "");
        const size_t size = cat.Text().size();
        ASSERT_LT(size, kCatalogueSize);
        cat.Set("(2)Description", std::string(kCatalogueSize - size, 'd'));
        ASSERT_EQ(cat.Text().size(), kCatalogueSize);
    }
};

}  // namespace

TEST_F(SmallWindowsDir, GoWritesTheRunLogWholeOrInstallsNothing) {
    const Room rooms[] = {
        {"no room for the copy", 0, false},
        {"room for half of it", kCataloguePages / 2 * kPage, false},
        {"room for the log as it was, not for GO's keys", kCataloguePages * kPage, false},
        {"room for all", (kCataloguePages + 1) * kPage, true},
    };
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.name);
        key.DeleteTree("Item1");
        TwoItems();
        StandInSetup one = Setup(1, Installs(1));
        auto dorvane = Start("00");
        ASSERT_TRUE(dorvane->WaitFor("FormZK.Visible", "True", 30000));
        const std::string before = ReadFileBytes(LogPath());
        ASSERT_EQ(before.size(), kCatalogueSize);
        ASSERT_TRUE(FillSmallDiskLeaving(room.bytes));
        dorvane->Click("FormZK", "imgGo");
        if (room.enough) {
            EXPECT_EQ(dorvane->WaitForDialog("msgDialog", 30000), "All installations have been completed.");
            EXPECT_EQ(one.Starts().size(), 1u);
            const std::string log = ReadFileBytes(LogPath());
            EXPECT_NE(log.find("(1)Selected=1\r\n(1)Done=0\r\n"), std::string::npos) << log.substr(log.size() - 200);
        } else {
            EXPECT_EQ(dorvane->WaitForDialog("msgDialog", 30000), "Can not create log file: " + LogPath());
            dorvane->Answer("imgOK");
            EXPECT_TRUE(dorvane->WaitFor("FormZK.runControl", "0"));
            EXPECT_EQ(one.Starts(), Lines{});
            EXPECT_TRUE(SameBytes(ReadFileBytes(LogPath()), before));
        }
        EXPECT_EQ(RunLogCopies(), Lines{});
        dorvane.reset();
        RemoveSmallDiskFiller();
    }
}

// The normal start makes the log anew from the catalogue; a log of an earlier
// run that it cannot replace stays as it was, and the program ends.
TEST_F(SmallWindowsDir, TheStartMakesTheRunLogWholeOrEnds) {
    const Room rooms[] = {
        {"no room for the copy", 0, false},
        {"room for half of it", kCataloguePages / 2 * kPage, false},
        {"room for all", kCataloguePages * kPage, true},
    };
    const std::string earlier = "[SETUP_ITEM]\r\nSupport Dorvane=1\r\nItemNumber=1\r\n(1)Done=1\r\n";
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.name);
        TwoItems();
        WriteFileBytes(LogPath(), earlier);
        cat.Write();
        ASSERT_TRUE(FillSmallDiskLeaving(room.bytes));
        // Written again as it stands: it takes no more room.
        auto dorvane = Start("00");
        if (room.enough) {
            EXPECT_TRUE(dorvane->WaitFor("FormZK.Visible", "True", 30000));
            EXPECT_TRUE(SameBytes(ReadFileBytes(LogPath()), cat.Text()));
        } else {
            EXPECT_EQ(dorvane->WaitForDialog("msgDialog", 30000), "Can not create log file: " + LogPath());
            dorvane->Click("msgDialog", "imgOK");
            EXPECT_TRUE(dorvane->Ended(15000));
            EXPECT_TRUE(SameBytes(ReadFileBytes(LogPath()), earlier));
        }
        EXPECT_EQ(RunLogCopies(), Lines{});
        dorvane.reset();
        RemoveSmallDiskFiller();
    }
}
