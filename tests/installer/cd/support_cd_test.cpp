#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_model.h"
#include "handles.h"
#include "support/test_support.h"
#include "sysutils.h"

using testing_support::DeliverablesDir;
using testing_support::RemoveTree;
using testing_support::TempDir;
using testing_support::TestsDir;
using testing_support::WriteFileBytes;

namespace {

// The test session makes R: and T: CD-ROM drives over folders that the tests
// fill, and S: a CD-ROM drive without a disc; in that order they are listed.
const char* const kDriveR = "R:\\";
const char* const kNoDisc = "S:\\";
const char* const kDriveT = "T:\\";
const char* const kPrompt = "Please insert the Support CD and then click OK !";

void EmptyDrive(const std::string& root) {
    WIN32_FIND_DATAA found;
    TFindHandle search(FindFirstFileA((root + "*").c_str(), &found));
    if (!search) return;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            RemoveTree(root + name);
        } else {
            ClearReadOnly(root + name);
            DeleteFileA((root + name).c_str());
        }
    } while (FindNextFileA(search.Get(), &found));
}

// Puts a disc into a drive: the support CD (with "ver.tag") or another one.
void InsertDisc(const std::string& root, bool supportCd) {
    CreateDirectoryA((root + "Bin").c_str(), nullptr);
    WriteFileBytes(root + (supportCd ? "ver.tag" : "readme.txt"), "");
}

class SupportCd : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* root : {kDriveR, kNoDisc, kDriveT})
            ASSERT_EQ(GetDriveTypeA(root), static_cast<UINT>(DRIVE_CDROM))
                << root << " is no CD-ROM drive: the tests need the drives of scripts/wine-session.sh";
        ASSERT_EQ(DiskSize(kNoDisc[0] - 'A' + 1), -1) << "S: should have no disc";
        ASSERT_GT(DiskSize(kDriveR[0] - 'A' + 1), 0);
        EmptyDrive(kDriveR);
        EmptyDrive(kDriveT);
        // A program folder that is not on a CD, unless a test says otherwise.
        model.programFolder = dir / "Dorvane\\";
        CreateDirectoryA(model.programFolder.c_str(), nullptr);
    }
    void TearDown() override {
        EmptyDrive(kDriveR);
        EmptyDrive(kDriveT);
    }

    TempDir dir;
    FakeModel model;
};

// The catalogue's root comes first, before the launcher's folder and the drives.
TEST_F(SupportCd, InitialDirHoldingTheCdIsKeptWithoutSearching) {
    const std::string root = dir / "cd\\";
    CreateDirectoryA(root.c_str(), nullptr);
    InsertDisc(root, true);
    InsertDisc(kDriveR, true);  // a search would find this one
    WriteFileBytes(model.programFolder + "..\\Zoradid.exe", "");
    model.sourceRoot = root;

    EXPECT_TRUE(model.LocateSourceRoot());
    EXPECT_EQ(model.sourceRoot, root);
    EXPECT_TRUE(model.dialogs.empty());
}

// Dorvane in <root>\Bin\Dorvane\ with the launcher in <root>\Bin\: the root is
// two levels up, written with the dots, and is taken without a "ver.tag".
TEST_F(SupportCd, ProgramRunFromTheCdNamesTheRootTwoLevelsUp) {
    const std::string bin = dir / "cd\\Bin\\";
    CreateDirectoryA((dir / "cd").c_str(), nullptr);
    CreateDirectoryA(bin.c_str(), nullptr);
    model.programFolder = bin + "Dorvane\\";
    CreateDirectoryA(model.programFolder.c_str(), nullptr);
    WriteFileBytes(bin + "Zoradid.exe", "");
    InsertDisc(kDriveR, true);

    for (const std::string& initialDir : {std::string(), dir / "old\\"}) {
        model.sourceRoot = initialDir;
        EXPECT_TRUE(model.LocateSourceRoot()) << "InitialDir " << initialDir;
        EXPECT_EQ(model.sourceRoot, model.programFolder + "..\\..\\") << "InitialDir " << initialDir;
    }
    EXPECT_TRUE(model.dialogs.empty());
}

TEST_F(SupportCd, FirstDriveHoldingTheCdIsTakenWithoutAPrompt) {
    const struct {
        bool rHasDisc, rIsCd, tHasDisc, tIsCd;
        const char* found;
    } cases[] = {
        {true, true, false, false, kDriveR},
        {true, false, true, true, kDriveT},  // past another disc and the empty S:
        {false, false, true, true, kDriveT},
        {true, true, true, true, kDriveR},
    };
    for (const auto& c : cases) {
        EmptyDrive(kDriveR);
        EmptyDrive(kDriveT);
        if (c.rHasDisc) InsertDisc(kDriveR, c.rIsCd);
        if (c.tHasDisc) InsertDisc(kDriveT, c.tIsCd);
        model.sourceRoot = dir / "old\\";
        model.dialogs.clear();

        EXPECT_TRUE(model.LocateSourceRoot()) << c.found;
        EXPECT_EQ(model.sourceRoot, c.found);
        EXPECT_TRUE(model.dialogs.empty()) << c.found;
    }
}

// The user inserts the CD into T: after prompt number `insertAfter` (0 never):
// only a CD inserted after the first prompt is found, by the second search.
TEST_F(SupportCd, AsksTwiceAtMostForTheCd) {
    const struct {
        int insertAfter;
        bool found;
        size_t prompts;
    } cases[] = {{1, true, 1}, {2, false, 2}, {0, false, 2}};
    for (const auto& c : cases) {
        EmptyDrive(kDriveT);
        InsertDisc(kDriveR, false);
        model.dialogs.clear();
        model.sourceRoot.clear();
        model.onDialog = [&](const FakeModel::Dialog&) {
            if (static_cast<int>(model.dialogs.size()) == c.insertAfter) InsertDisc(kDriveT, true);
        };

        EXPECT_EQ(model.LocateSourceRoot(), c.found) << "inserted after prompt " << c.insertAfter;
        EXPECT_EQ(model.sourceRoot, c.found ? kDriveT : "") << "inserted after prompt " << c.insertAfter;
        ASSERT_EQ(model.dialogs.size(), c.prompts) << "inserted after prompt " << c.insertAfter;
        for (const FakeModel::Dialog& d : model.dialogs) {
            EXPECT_EQ(d.text, kPrompt);
            EXPECT_EQ(d.buttons, DialogButtons::ok);
        }
    }
}

// The prompt goes through the language module: the probe binds the stand-in
// beside it, scripted to translate the prompt.
TEST_F(SupportCd, ThePromptIsShownInTheUsersLanguage) {
    const std::string program = dir / "app\\";
    ASSERT_TRUE(CreateDirectoryA(program.c_str(), nullptr));
    ASSERT_TRUE(CopyFileA((TestsDir() + "cd_prompt_probe.exe").c_str(), (program + "probe.exe").c_str(), TRUE));
    ASSERT_TRUE(CopyFileA((DeliverablesDir() + "RoRadozAver.dll").c_str(), (program + "RoRadozAver.dll").c_str(), TRUE));
    WriteFileBytes(program + "RoRadozAver.ini",
                   std::string("[Translations]\r\n") + kPrompt + "=CD wo irete OK wo oshite kudasai\r\n");
    InsertDisc(kDriveR, false);

    testing_support::RunResult r = testing_support::RunProgram(testing_support::Quote(program + "probe.exe"));
    EXPECT_EQ(r.exitCode, 3u) << r.output;
    EXPECT_EQ(testing_support::OutputLines(r.output),
              std::vector<std::string>(2, "CD wo irete OK wo oshite kudasai"));
}

}  // namespace
