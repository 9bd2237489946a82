// Grafter and Reroute on a real disk that runs full while they work: the
// profile functions report every write done while the file they rewrite is
// cut short. The target must stay byte for byte as it was, no copy may be
// left, and the tool must say it failed.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/small_disk.h"
#include "support/test_support.h"

using ::testing::UnorderedElementsAre;
using namespace testing_support;

namespace {

const std::string kSmallDisk = SmallDisk();

// An INI file of about 260 KB: 112 sections of 40 keys.
std::string LargeIni(const std::string& firstSection) {
    std::string text = firstSection;
    for (int section = 0; section < 112; ++section) {
        text += "[Section" + std::to_string(section) + "]\r\n";
        for (int key = 0; key < 40; ++key)
            text += "Key" + std::to_string(key) + "=" + std::string(50, static_cast<char>('a' + key % 26)) + "\r\n";
    }
    return text;
}

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string noSmallDisk = NoSmallDisk();
        if (PathExists(kSmallDisk + ".reason")) GTEST_SKIP() << "no small disk to fill: " << noSmallDisk;
        ASSERT_EQ(noSmallDisk, "");
        // What a test leaves would change the room that the next one measures.
        RemoveFolderContents();
        ASSERT_THAT(FolderEntries(kSmallDisk), ::testing::IsEmpty());
        ASSERT_EQ(SpaceOf(kSmallDisk).Used(), 0u);
    }
    void TearDown() override { RemoveFolderContents(); }

    // Fills the disk until `room` bytes are left.
    void FillLeaving(unsigned long long room) { ASSERT_TRUE(FillSmallDiskLeaving(room)); }

    TempDir outside;
    const std::string target = kSmallDisk + "\\target.ini";

private:
    static void RemoveFolderContents() {
        for (const std::string& name : FolderEntries(kSmallDisk)) RemoveTree(kSmallDisk + "\\" + name);
    }
};

// How much room the disk keeps beside the target: none for the copy, or
// enough for the copy but not for what the change adds.
struct Room {
    const char* name;
    long long beyondTheTarget;
};

const Room kRooms[] = {{"no room for the copy", -4096}, {"room for the copy, not for the change", 8192}};

}  // namespace

TEST_F(FullDisk, GrafterLeavesTheTargetAsItWasAndSaysItFailed) {
    // 200 new keys of 300 bytes, and one value replaced.
    std::string script = "[Section5]\r\nKey3=replaced\r\n[New]\r\n";
    for (int key = 0; key < 200; ++key) script += "New" + std::to_string(key) + "=" + std::string(300, 'n') + "\r\n";
    WriteFileBytes(outside / "source.ini", script);
    const std::string targetText = LargeIni("");
    for (const Room& room : kRooms) {
        SCOPED_TRACE(room.name);
        WriteFileBytes(target, targetText);
        FillLeaving(targetText.size() + room.beyondTheTarget);

        RunResult r = RunBuiltProgram("grafter.exe", Quote(outside / "source.ini") + " " + Quote(target));
        EXPECT_EQ(r.exitCode, 1u);
        EXPECT_EQ(r.output, "Insert script error!!");
        EXPECT_TRUE(SameBytes(ReadFileBytes(target), targetText));
        EXPECT_THAT(FolderEntries(kSmallDisk), UnorderedElementsAre("target.ini", "filler"));
        DeleteFileA((kSmallDisk + "\\filler").c_str());
    }
}

TEST_F(FullDisk, RerouteLeavesTheAnswerFileAsItWasAndSaysItFailed) {
    const std::string text = LargeIni("[Unattended]\r\nOemPreinstall=No\r\nOemPnPDriversPath=\"C:\\Drivers\"\r\n");
    // A folder of 20,000 characters, as long as the command line allows.
    const std::string folder = "C:\\" + std::string(20000, 'f');
    for (const Room& room : kRooms) {
        SCOPED_TRACE(room.name);
        WriteFileBytes(target, text);
        FillLeaving(text.size() + room.beyondTheTarget);

        RunResult r = RunBuiltProgram("reroute.exe", Quote(target) + " " + Quote(folder));
        EXPECT_EQ(r.exitCode, 1u);
        EXPECT_EQ(r.output, "Can not write file " + target);
        EXPECT_TRUE(SameBytes(ReadFileBytes(target), text));
        EXPECT_THAT(FolderEntries(kSmallDisk), UnorderedElementsAre("target.ini", "filler"));
        DeleteFileA((kSmallDisk + "\\filler").c_str());
    }
}

// With room enough both tools work on the small disk as anywhere, so that the
// failures above are those of the full disk.
TEST_F(FullDisk, WithRoomEnoughBothToolsChangeTheFile) {
    WriteFileBytes(outside / "source.ini", "[Section5]\r\nKey3=replaced\r\n");
    WriteFileBytes(target, LargeIni("[Unattended]\r\n"));
    FillLeaving(2 * LargeIni("").size());

    RunResult r = RunBuiltProgram("grafter.exe", Quote(outside / "source.ini") + " " + Quote(target));
    EXPECT_EQ(r.exitCode, 0u) << r.output;
    r = RunBuiltProgram("reroute.exe", Quote(target) + " C:\\Drivers");
    EXPECT_EQ(r.exitCode, 0u) << r.output;
    char value[64];
    GetPrivateProfileStringA("Section5", "Key3", "", value, sizeof value, target.c_str());
    EXPECT_STREQ(value, "replaced");
    GetPrivateProfileStringA("Unattended", "OemPnPDriversPath", "", value, sizeof value, target.c_str());
    EXPECT_STREQ(value, "C:\\Drivers");
    EXPECT_THAT(FolderEntries(kSmallDisk), UnorderedElementsAre("target.ini", "filler"));
}
