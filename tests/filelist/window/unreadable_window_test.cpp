// Tabulon.exe on a CD with folders that the file functions of the system code
// page cannot read: a name with characters the code page cannot hold, a path
// too long. The rest is listed, and the user is told once which folders
// could not be read, in both run modes.
#include <gtest/gtest.h>

#include <algorithm>

#include "sysutils.h"
#include "tabulon_fixture.h"
#include "unreadable_folders.h"

using namespace testing_support;

namespace {

enum class Kind { Cjk, LookAlike, NoCharacter, LongPath, Many };

struct UnreadableCase {
    const char* name;
    Kind kind;
    const char* button;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

const char kDescribed[] = "[FileList]\r\nCurrentDir=Would be listed\r\n";

class UnreadableFolder : public TabulonTest, public ::testing::WithParamInterface<UnreadableCase> {
protected:
    // The fixture CD with the case's folders; the folders the program must
    // name, in the order it meets them.
    std::vector<std::wstring> Prepare() {
        MakeCd(cd);
        WriteDefaultFiles();
        const std::wstring root = AnsiToWide(cd.Root()) + L"\\";
        switch (GetParam().kind) {
        case Kind::Cjk:
            cd.File(L"\u4E2D\u6587\\TavoSetup.ini", kDescribed);
            return {root + L"\u4E2D\u6587"};
        case Kind::LookAlike:
            // The code page has only "a" for it: "Tab" is another folder.
            cd.File(L"T\u0101b\\TavoSetup.ini", kDescribed);
            return {root + L"T\u0101b"};
        case Kind::NoCharacter:
            // How Wine shows a name whose bytes are no character.
            cd.File(L"X\uFFFDY\\TavoSetup.ini", kDescribed);
            return {root + L"X\uFFFDY"};
        case Kind::LongPath: {
            // Its setup file lies beyond the 259 characters the file
            // functions take.
            const std::wstring folder = root + L"Long\\" + std::wstring(250 - root.size() - 5, L'x');
            cd.File(folder.substr(root.size()) + L"\\TavoSetup.ini", kDescribed);
            return {folder};
        }
        case Kind::Many: {
            for (wchar_t c = 0x4E00; c < 0x4E00 + 12; ++c) cd.File(std::wstring(1, c) + L"\\TavoSetup.ini", kDescribed);
            std::vector<std::wstring> folders;
            for (const std::wstring& name : FolderEntries(AnsiToWide(cd.Root()), true))
                if (name.size() == 1 && name[0] >= 0x4E00) folders.push_back(root + name);
            return folders;
        }
        }
        return {};
    }
    // The one message, answered.
    void ExpectTheMessage(Tabulon& program, const std::vector<std::wstring>& folders) {
        ShownDialog box = program.WaitForBox();
        ASSERT_NE(box.window, nullptr) << "no message";
        EXPECT_EQ(box.caption, "Tabulon");
        EXPECT_EQ(GetWindow(box.window, GW_OWNER), nullptr);
        EXPECT_EQ(WindowTextW(GetDlgItem(box.window, 0xFFFF)), UnreadableFoldersMessage(folders));
        AnswerDialog(box, IDOK);
    }
};

TEST_P(UnreadableFolder, IsNamedOnceAndTheRestIsListed) {
    const std::vector<std::wstring> folders = Prepare();
    auto program = Start();
    program->Choose(GetParam().button, cd.Root());
    ExpectTheMessage(*program, folders);
    if (std::string(GetParam().button) == kGenerate) {
        // The file is written with all the rest; the exit code tells that
        // something is missing from it.
        unsigned long exitCode = 99;
        ASSERT_TRUE(program->Ended(15000, exitCode)) << "the program did not end";
        EXPECT_EQ(exitCode, 2u);
        EXPECT_EQ(ReadFileBytes(cd.Path("FILELIST.TXT")), FileList());
        return;
    }
    ASSERT_TRUE(program->WaitFor("Tabulon.Visible", "True"));
    EXPECT_TRUE(VisibleDialogs(program->ProcessId()).empty());
    EXPECT_EQ(program->Lines("Tabulon.ListBox1.Lines"), Listing());
    for (const std::string& row : program->RowTexts()) {
        EXPECT_EQ(row.find('?'), std::string::npos) << row;
        EXPECT_NE(row, "Tab");
    }
    PostMessageA(program->Window("Tabulon"), WM_CLOSE, 0, 0);
    unsigned long exitCode = 99;
    ASSERT_TRUE(program->Ended(15000, exitCode));
    EXPECT_EQ(exitCode, 0u);
}

const std::vector<UnreadableCase> kUnreadableCases = {
    {"CjkGenerate", Kind::Cjk, kGenerate},
    {"CjkPreview", Kind::Cjk, kPreview},
    {"LookAlikeGenerate", Kind::LookAlike, kGenerate},
    {"LookAlikePreview", Kind::LookAlike, kPreview},
    {"NoCharacterGenerate", Kind::NoCharacter, kGenerate},
    {"NoCharacterPreview", Kind::NoCharacter, kPreview},
    {"LongPathGenerate", Kind::LongPath, kGenerate},
    {"LongPathPreview", Kind::LongPath, kPreview},
    {"ManyGenerate", Kind::Many, kGenerate},
    {"ManyPreview", Kind::Many, kPreview},
};

INSTANTIATE_TEST_SUITE_P(Tabulon, UnreadableFolder, ::testing::ValuesIn(kUnreadableCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
