// Tabulon.exe's "Generate" mode: the compacted file list saved at once without
// a main window, the question before an existing file is overwritten and the
// save dialog after "No".
#include <gtest/gtest.h>

#include <algorithm>

#include "sysutils.h"
#include "tabulon_fixture.h"

using namespace testing_support;

namespace {

class Generate : public TabulonTest {
protected:
    // Runs the program to its end in the "Generate" mode, watching that its
    // main window never shows; `answer` handles whatever it asks meanwhile.
    template <class Answer>
    void Run(Answer answer, const std::string& folder = "") {
        MakeCd(cd);
        WriteDefaultFiles();
        auto program = Start();
        program->Choose(kGenerate, folder.empty() ? cd.Root() : folder);
        answer(*program);
        bool shown = false;
        unsigned long exitCode = 99;
        const DWORD start = GetTickCount();
        while (!program->Ended(0, exitCode) && GetTickCount() - start < 15000) {
            for (HWND window : ProcessWindows(program->ProcessId()))
                shown = shown || (IsWindowVisible(window) && WindowText(window) == "Tabulon");
            Sleep(5);
        }
        ASSERT_TRUE(program->Ended(0, exitCode)) << "the program did not end";
        EXPECT_EQ(exitCode, 0u);
        EXPECT_FALSE(shown) << "the main window showed";
    }
    std::vector<std::string> CdFiles() const {
        std::vector<std::string> all = FolderEntries(cd.Root());
        std::vector<std::string> files;
        for (const std::string& name : all)
            if (!(GetFileAttributesA(cd.Path(name).c_str()) & FILE_ATTRIBUTE_DIRECTORY)) files.push_back(name);
        std::sort(files.begin(), files.end());
        return files;
    }
};

TEST_F(Generate, SavesTheCompactedListIntoTheCdsRootAndEnds) {
    Run([](Tabulon&) {});
    EXPECT_EQ(ReadFileBytes(cd.Path("FILELIST.TXT")), FileList());
}

TEST_F(Generate, KeepsEightBitTextAndCountsItsBytes) {
    // "Ger\xE4t" and "f\xFCr" in the system code page: one byte a letter.
    cd.File("Ger\xE4t\\TavoSetup.ini", "[FileList]\r\nCurrentDir=Ger\xE4t f\xFCr Ton\r\n");
    Run([](Tabulon&) {});
    const std::string list = ReadFileBytes(cd.Path("FILELIST.TXT"));
    EXPECT_NE(list.find("\r\n-Ger\xE4t" + Blanks(19) + "Ger\xE4t f\xFCr Ton\r\n"), std::string::npos) << list;
}

TEST_F(Generate, TakesTheTypedFolderWithoutItsTrailingBackslash) {
    cd.File("FILELIST.TXT", "old list\r\n");
    Run(
        [&](Tabulon& program) {
            ShownDialog box = program.WaitForBox();
            ASSERT_NE(box.window, nullptr) << "no question";
            EXPECT_EQ(box.text, "Overwrite the existed file ? \n" + cd.Path("FILELIST.TXT"));
            AnswerDialog(box, IDYES);
        },
        cd.Root() + "\\");
    EXPECT_EQ(ReadFileBytes(cd.Path("FILELIST.TXT")), FileList());
}

struct OverwriteCase {
    const char* name;
    bool yes;
    std::string typedName;  // in the save dialog after "No"; empty: cancelled
    int filterIndex;
    std::string written;  // the file that gets the list; empty: none
};

void PrintTo(const OverwriteCase& c, std::ostream* os) { *os << c.name; }

class GenerateOverExisting : public Generate, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(GenerateOverExisting, AsksFirstAndSavesWhereTheUserSays) {
    const OverwriteCase& c = GetParam();
    cd.File("FILELIST.TXT", "old list\r\n");
    Run([&](Tabulon& program) {
        ShownDialog box = program.WaitForBox();
        ASSERT_NE(box.window, nullptr) << "no question";
        EXPECT_EQ(box.caption, "Tabulon");
        EXPECT_EQ(box.text, "Overwrite the existed file ? \n" + cd.Path("FILELIST.TXT"));
        // Owned by the main window, hidden as it is.
        EXPECT_EQ(GetWindow(box.window, GW_OWNER), program.Window("Tabulon"));
        AnswerDialog(box, c.yes ? IDYES : IDNO);
        if (c.yes) return;
        HWND dialog = program.WaitForSaveDialog();
        ASSERT_NE(dialog, nullptr) << "no save dialog";
        program.AnswerSaveDialog(dialog, c.typedName, c.filterIndex);
    });
    std::vector<std::string> expected = {"FILELIST.TXT", "TECHSUPP.TXT"};
    if (!c.written.empty() && c.written != "FILELIST.TXT") expected.push_back(c.written);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(CdFiles(), expected);
    if (!c.written.empty()) {
        EXPECT_EQ(ReadFileBytes(cd.Path(c.written)), FileList());
    }
    if (c.written != "FILELIST.TXT") {
        EXPECT_EQ(ReadFileBytes(cd.Path("FILELIST.TXT")), "old list\r\n");
    }
}

const std::vector<OverwriteCase> kOverwriteCases = {
    {"Yes", true, "", 1, "FILELIST.TXT"},
    {"NoThenCancel", false, "", 1, ""},
    {"NoThenTextFilesAddsTheExtension", false, "list", 1, "list.txt"},
    // A name with an extension of its own keeps it as typed.
    {"NoThenTextFilesKeepsTheTxtExtension", false, "list.txt", 1, "list.txt"},
    {"NoThenTextFilesKeepsAnotherExtension", false, "list.md", 1, "list.md"},
    {"NoThenAnyFilesTakesTheNameAsTyped", false, "list", 2, "list"},
};

INSTANTIATE_TEST_SUITE_P(Tabulon, GenerateOverExisting, ::testing::ValuesIn(kOverwriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReplaceCase {
    const char* name;
    std::string typedName;  // in the save dialog after "No"
    int filterIndex;
    std::string existing;  // the file that this names, there already
    int answer;            // to the question before it is replaced
    std::string typedNext;  // in the dialog shown again after "No"; empty: cancelled
    std::string written;    // the file that gets the list; empty: none
};

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class GenerateIntoAnotherExisting : public Generate, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(GenerateIntoAnotherExisting, AsksBeforeReplacingItAndGoesBackToTheDialogOnNo) {
    const ReplaceCase& c = GetParam();
    cd.File("FILELIST.TXT", "old list\r\n");
    cd.File(c.existing, "old\r\n");
    Run([&](Tabulon& program) {
        AnswerDialog(program.WaitForBox(), IDNO);
        HWND dialog = program.WaitForSaveDialog();
        ASSERT_NE(dialog, nullptr) << "no save dialog";
        program.AnswerSaveDialog(dialog, c.typedName, c.filterIndex);
        ShownDialog question = program.WaitForBox();
        ASSERT_NE(question.window, nullptr) << "no question";
        EXPECT_EQ(question.text, cd.Path(c.existing) + " already exists.\nDo you want to replace it?");
        EXPECT_EQ(question.caption, "Tabulon");
        EXPECT_EQ(GetWindow(question.window, GW_OWNER), program.Window("Tabulon"));
        AnswerDialog(question, c.answer);
        if (c.answer == IDYES) return;
        dialog = program.WaitForSaveDialog();
        ASSERT_NE(dialog, nullptr) << "the save dialog did not come back";
        program.AnswerSaveDialog(dialog, c.typedNext, c.filterIndex);
    });
    EXPECT_EQ(ReadFileBytes(cd.Path("FILELIST.TXT")), "old list\r\n");
    EXPECT_EQ(ReadFileBytes(cd.Path(c.existing)), c.written == c.existing ? FileList() : "old\r\n");
    if (!c.written.empty()) {
        EXPECT_EQ(ReadFileBytes(cd.Path(c.written)), FileList());
    }
}

const std::vector<ReplaceCase> kReplaceCases = {
    // The name the user typed is not the file that "Text files" makes of it.
    {"TextFilesAddsTheExtensionOfAFileThere", "list", 1, "list.txt", IDYES, "", "list.txt"},
    {"TypedWithItsExtension", "list.txt", 1, "list.txt", IDYES, "", "list.txt"},
    {"AnyFiles", "list", 2, "list", IDYES, "", "list"},
    {"NoThenAnotherName", "list", 1, "list.txt", IDNO, "other", "other.txt"},
    {"NoThenCancel", "list", 1, "list.txt", IDNO, "", ""},
};

INSTANTIATE_TEST_SUITE_P(Tabulon, GenerateIntoAnotherExisting, ::testing::ValuesIn(kReplaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class SaveDialog : public TabulonTest {};

TEST_F(SaveDialog, LeavesTheProgramWithItsOwnFilesAndTheAnalysedFolder) {
    // Nothing in the current folder: the program extracts its default files.
    MakeCd(cd);
    cd.File("FILELIST.TXT", "old list\r\n");
    TempDir elsewhere;
    auto program = Start();
    program->Preview(cd.Root());
    program->SetText("Tabulon.edtMonth", "1");
    program->SetText("Tabulon.edtDay", "2");
    program->SetText("Tabulon.edtYear", "2030");

    // Saved through the dialog into another folder; the dialog leaves
    // another current folder behind.
    program->Press("Tabulon.btnSave");
    ShownDialog box = program->WaitForBox();
    ASSERT_NE(box.window, nullptr) << "no question";
    AnswerDialog(box, IDNO);
    HWND dialog = program->WaitForSaveDialog();
    ASSERT_NE(dialog, nullptr) << "no save dialog";
    program->AnswerSaveDialog(dialog, elsewhere / "list.txt");
    program->Settle();
    ASSERT_TRUE(PathExists(elsewhere / "list.txt"));
    ASSERT_FALSE(SameText(program->Get("Application.CurrentFolder") + "\\", work.Path()));

    // The rules and the support text are still found where they were.
    program->PressSpinner("UpDown3", true);
    std::vector<std::string> title = TitleBlock();
    title[2] = "File Name" + Blanks(21) + "Description";  // at Indent 30
    EXPECT_EQ(program->Lines("Tabulon.lbxFileTitle.Lines"), title);
    std::vector<std::string> support = OutputLines(ReadFileBytes(work / "TECHSUPP.ini") + "\r\n");
    ASSERT_FALSE(support.empty());
    std::vector<std::string> listing = program->Lines("Tabulon.ListBox1.Lines");
    ASSERT_GE(listing.size(), 6u);
    EXPECT_EQ(listing[5], "-TECHSUPP.TXT" + Blanks(17) + support[0]);

    // The next save still targets the analysed folder, with the typed date.
    program->Press("Tabulon.btnSave");
    box = program->WaitForBox();
    ASSERT_NE(box.window, nullptr) << "no question";
    EXPECT_EQ(box.text, "Overwrite the existed file ? \n" + cd.Path("FILELIST.TXT"));
    AnswerDialog(box, IDYES);
    program->Settle();
    std::vector<std::string> saved = OutputLines(ReadFileBytes(cd.Path("FILELIST.TXT")));
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.back(), Blanks(30) + "1/2/2030");

    // Closing deletes the extracted files from the first current folder only.
    PostMessageA(program->Window("Tabulon"), WM_CLOSE, 0, 0);
    ASSERT_TRUE(program->Ended());
    EXPECT_FALSE(PathExists(work / "TECHSUPP.ini"));
    EXPECT_FALSE(PathExists(work / "FileList_Exp.ini"));
    EXPECT_EQ(FolderEntries(elsewhere.Path().substr(0, elsewhere.Path().size() - 1)),
              std::vector<std::string>{"list.txt"});
}

TEST_F(SaveDialog, OpensInTheAnalysedFolderEachTime) {
    MakeCd(cd);
    WriteDefaultFiles();
    cd.File("FILELIST.TXT", "old list\r\n");
    TempDir elsewhere;
    auto program = Start();
    program->Preview(cd.Root());
    // Saves through the dialog with the name typed; false when it did not show.
    const auto saveAs = [&](const std::string& name) {
        program->Press("Tabulon.btnSave");
        ShownDialog box = program->WaitForBox();
        if (!box.window) return false;
        AnswerDialog(box, IDNO);
        HWND dialog = program->WaitForSaveDialog();
        if (!dialog) return false;
        program->AnswerSaveDialog(dialog, name);
        program->Settle();
        return true;
    };
    ASSERT_TRUE(saveAs(elsewhere / "first.txt"));
    ASSERT_TRUE(PathExists(elsewhere / "first.txt"));
    // A bare name the second time goes into the analysed folder again.
    ASSERT_TRUE(saveAs("second"));
    EXPECT_EQ(ReadFileBytes(cd.Path("second.txt")), ReadFileBytes(elsewhere / "first.txt"));
    EXPECT_FALSE(PathExists(elsewhere / "second.txt"));
}

}  // namespace
