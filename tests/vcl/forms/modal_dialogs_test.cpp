// The modal pieces driven from another thread as a user would: the popup
// menu, the save dialog and the shell's folder browser.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

#include "sample_form.h"
#include "support/test_support.h"
#include "support/thread.h"
#include "support/windows.h"
#include "syncobjs.h"

using testing_support::TempDir;
using testing_support::WaitForWindow;

namespace {

const char* kMenuForm =
    "object MenuForm: TMenuForm\n"
    "  object PopupMenu1: TPopupMenu\n"
    "    object CheckAll1: TMenuItem\n"
    "      Caption = 'Check All'\n"
    "      OnClick = Clicked\n"
    "    end\n"
    "    object UncheckAll1: TMenuItem\n"
    "      Caption = 'Uncheck All'\n"
    "      OnClick = Clicked\n"
    "    end\n"
    "  end\n"
    "  object SaveDialog1: TSaveDialog\n"
    "    Filter = 'Text files (*.txt)|*.txt|Any files (*.*)|*.*'\n"
    "    DefaultExt = 'txt'\n"
    "    Title = 'Save the list'\n"
    "    Options = [ofHideReadOnly, ofNoChangeDir]\n"
    "  end\n"
    "end\n";

// Presses keys in the menu that the process shows next.
testing_support::Thread ChooseInMenu(std::vector<WPARAM> keys) {
    return testing_support::Thread([keys] {
        HWND menu = WaitForWindow(GetCurrentProcessId(), "#32768", "", 10000);
        for (WPARAM key : keys) {
            PostMessageA(menu, WM_KEYDOWN, key, 0);
            PostMessageA(menu, WM_KEYUP, key, 0);
        }
    });
}

// Types a name into the save dialog that the process shows next, then
// presses `button`.
testing_support::Thread AnswerSaveDialog(const std::string& name, int button) {
    return testing_support::Thread([name, button] {
        // Shown once its initialisation has made and filled its controls.
        HWND dialog = WaitForWindow(GetCurrentProcessId(), "#32770", "Save the list", 10000);
        // The name box of the dialog (a combo box, or an edit in older ones).
        for (int id : {0x47C, 0x480})
            if (HWND box = GetDlgItem(dialog, id)) SetWindowTextA(box, name.c_str());
        testing_support::PressDialogButton(dialog, button);
    });
}

// The folder the browser reported selected last.
TCriticalSection g_selectedLock;
std::string g_selected;

int CALLBACK NoteSelection(HWND, UINT message, LPARAM item, LPARAM) {
    if (message == BFFM_SELCHANGED) {
        char path[MAX_PATH] = "";
        SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(item), path);
        std::lock_guard<TCriticalSection> guard(g_selectedLock);
        g_selected = path;
    }
    return 0;
}

std::string Selected() {
    std::lock_guard<TCriticalSection> guard(g_selectedLock);
    return g_selected;
}

}  // namespace

TEST(PopupMenu, ChoosingAnEntryFiresItsOnClick) {
    TControlsForm form(nullptr, kMenuForm);
    form.Show();
    auto* menu = dynamic_cast<TPopupMenu*>(form.FindComponent("PopupMenu1"));
    ASSERT_EQ(menu->Count(), 2);
    EXPECT_EQ(ProbeValue("MenuForm.UncheckAll1.Caption"), "Uncheck All");
    EXPECT_EQ(ProbeValue("MenuForm.PopupMenu1.Caption[0]"), "Check All");

    EXPECT_EQ(ProbeValue("MenuForm.PopupMenu1.Closed"), "0");
    testing_support::Thread chooser = ChooseInMenu({VK_DOWN, VK_DOWN, VK_RETURN});
    menu->Popup(form.Left() + 20, form.Top() + 40);
    chooser.join();
    EXPECT_EQ(form.log, (std::vector<std::string>{"click UncheckAll1"}));
    EXPECT_EQ(ProbeValue("MenuForm.PopupMenu1.Closed"), "1");
    EXPECT_EQ(ProbeValue("MenuForm.PopupMenu1.Tracking"), "False");

    form.log.clear();
    testing_support::Thread dismisser = ChooseInMenu({VK_ESCAPE});
    menu->Popup(form.Left() + 20, form.Top() + 40);
    dismisser.join();
    EXPECT_TRUE(form.log.empty());
    EXPECT_EQ(ProbeValue("MenuForm.PopupMenu1.Closed"), "2");
}

TEST(SaveDialog, ReturnsTheChosenFileOrNothingWhenCancelled) {
    TempDir dir;
    TControlsForm form(nullptr, kMenuForm);
    form.Show();
    auto* dialog = dynamic_cast<TSaveDialog*>(form.FindComponent("SaveDialog1"));
    dialog->SetInitialDir(dir.Path());

    testing_support::Thread answer = AnswerSaveDialog(dir / "list", IDOK);
    EXPECT_TRUE(dialog->Execute());
    answer.join();
    EXPECT_EQ(dialog->FileName(), dir / "list.txt");
    EXPECT_EQ(dialog->FilterIndex(), 1);

    // An existing file is taken without a question.
    testing_support::WriteFileBytes(dir / "old.txt", "x");
    testing_support::Thread existing = AnswerSaveDialog(dir / "old.txt", IDOK);
    EXPECT_TRUE(dialog->Execute());
    existing.join();
    EXPECT_EQ(dialog->FileName(), dir / "old.txt");

    testing_support::Thread cancel = AnswerSaveDialog(dir / "other", IDCANCEL);
    EXPECT_FALSE(dialog->Execute());
    cancel.join();
    EXPECT_EQ(dialog->FileName(), dir / "old.txt");
}

TEST(FolderBrowser, ReturnsTheChosenFolderOrNothingWhenCancelled) {
    TempDir dir;
    CreateDirectoryA((dir / "CD").c_str(), nullptr);
    const std::string start = dir / "CD";
    // Rooted at the test's own folder, the browser does not walk the shared
    // temporary folder, which other tests fill and empty meanwhile.
    std::wstring root(start.begin(), start.end());
    LPITEMIDLIST rootList = nullptr;
    ASSERT_EQ(SHParseDisplayName(root.c_str(), nullptr, &rootList, 0, nullptr), S_OK);
    TItemIdList ownedRoot(rootList);
    char name[MAX_PATH] = "";
    BROWSEINFOA info{};
    info.pidlRoot = ownedRoot.Get();
    info.pszDisplayName = name;
    info.lpszTitle = "Select Working Directory!";
    info.lpfn = &NoteSelection;

    for (int button : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(button);
        {
            std::lock_guard<TCriticalSection> guard(g_selectedLock);
            g_selected.clear();
        }
        // As a user would: pick the root row of the browser's tree, then
        // press the button.
        testing_support::Thread answer([button, start] {
            HWND browser = WaitForWindow(GetCurrentProcessId(), "#32770", "", 60000);
            HWND tree = FindWindowExA(browser, nullptr, WC_TREEVIEWA, nullptr);
            for (int i = 0; i < 3000 && !SameText(Selected(), start); ++i) {
                if (auto row = reinterpret_cast<LPARAM>(TreeView_GetRoot(tree)))
                    SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, row);
                Sleep(20);
            }
            testing_support::PressDialogButton(browser, button);
        });
        std::string chosen = ShellBrowseForFolder(info);
        answer.join();
        EXPECT_EQ(chosen, button == IDOK ? start : "");
    }
}
