#include "tabulon_window.h"

#include <commctrl.h>
#include <dlgs.h>

#include <stdexcept>

#include "handles.h"
#include "sysutils.h"

namespace testing_support {

const char* const kPreview = "Button2";
const char* const kGenerate = "btnGen";
const char* const kCancel = "btnCancel";

namespace {

constexpr DWORD kTimeoutMs = 15000;

// Sent, not posted, where no modal loop follows, so that the program has
// handled the input when the call returns.
void Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR ignored = 0;
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 10000, &ignored))
        throw std::runtime_error("the program did not take message " + std::to_string(message));
}

struct ChildSearch {
    std::string className;
    HWND found = nullptr;
};

BOOL CALLBACK MatchChild(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<ChildSearch*>(param);
    if (WindowClass(window) != search->className) return TRUE;
    search->found = window;
    return FALSE;
}

HWND FindChild(HWND parent, const std::string& className) {
    ChildSearch search{className};
    EnumChildWindows(parent, &MatchChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A visible dialog of the process with a child of that class.
HWND WaitForDialogWith(DWORD processId, const std::string& childClass, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        for (const ShownDialog& d : VisibleDialogs(processId))
            if (FindChild(d.window, childClass)) return d.window;
        if (GetTickCount() - start > timeoutMs) return nullptr;
        Sleep(20);
    }
}

// Wine hands a program's windows to the X window manager by default and, when
// one is hidden, waits up to two seconds for a manager that Xvfb does not
// run. Windows that Wine manages itself look and act the same here.
void LetWineManageTheWindows() {
    static const bool done = [] {
        TRegKey key;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\Tabulon.exe\\X11 Driver", 0, nullptr, 0,
                            KEY_SET_VALUE, nullptr, key.Receive(), nullptr) == ERROR_SUCCESS)
            RegSetValueExA(key.Get(), "Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>("N"), 2);
        return true;
    }();
    (void)done;
}

HTREEITEM Next(HWND tree, UINT which, HTREEITEM item) {
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, which, reinterpret_cast<LPARAM>(item)));
}

// The child row of `parent` that `matches`, opened first (the browser fills
// a row's children when it opens); throws when there is none.
template <class Match>
HTREEITEM ChildRow(HWND tree, HTREEITEM parent, const std::string& wanted, Match matches) {
    Send(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));
    std::string seen;
    for (HTREEITEM child = Next(tree, TVGN_CHILD, parent); child; child = Next(tree, TVGN_NEXT, child)) {
        const std::string text = TreeItemText(tree, child);
        if (matches(text)) return child;
        seen += " [" + text + "]";
    }
    throw std::runtime_error("the folder browser shows no " + wanted + " under [" + TreeItemText(tree, parent) +
                             "], only" + seen);
}

// Selects a folder of a local drive in the shell's folder browser as the
// user does: Desktop, My Computer, the drive, then folder by folder.
void SelectFolder(HWND tree, const std::string& path) {
    HTREEITEM row = Next(tree, TVGN_ROOT, nullptr);
    row = ChildRow(tree, row, "My Computer", [](const std::string& text) { return text == "My Computer"; });
    const std::string drive = "(" + UpperCase(path.substr(0, 2)) + ")";
    row = ChildRow(tree, row, drive, [&](const std::string& text) { return text.find(drive) != std::string::npos; });
    for (size_t start = 3; start < path.size();) {
        size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        const std::string name = path.substr(start, end - start);
        row = ChildRow(tree, row, name, [&](const std::string& text) { return SameText(text, name); });
        start = end + 1;
    }
    Send(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(row));
}

RECT ParseRect(const std::string& text) {
    RECT r{};
    if (sscanf(text.c_str(), "%ld,%ld,%ld,%ld", &r.left, &r.top, &r.right, &r.bottom) != 4)
        throw std::runtime_error("not a rectangle: " + text);
    return r;
}

}  // namespace

Tabulon::Tabulon(const std::string& currentFolder, const std::string& program) {
    LetWineManageTheWindows();
    m_program = std::make_unique<StartedProgram>(Quote(program.empty() ? DeliverablesDir() + "Tabulon.exe" : program),
                                                 currentFolder);
}

Tabulon::~Tabulon() {
    m_probe.reset();
    m_program.reset();
}

ProbeClient& Tabulon::Probe() {
    if (!m_probe) m_probe = std::make_unique<ProbeClient>(ProcessId(), 20000);
    return *m_probe;
}

int Tabulon::Number(const std::string& query) { return StrToInt(Get(query)); }

namespace {

// Posted behind an answer, in the same queue: handled after it, before the
// program's timers tick.
void AskToClose(HWND window) {
    if (window) PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace

void Tabulon::Choose(const std::string& button, const std::string& folder, HWND closeNext) {
    if (!WaitFor("SCDSelector.Visible", "True")) throw std::runtime_error("the source-folder dialog did not show");
    if (!folder.empty()) SetText("SCDSelector.edtSCD", folder);
    Press("SCDSelector." + button);
    AskToClose(closeNext);
}

void Tabulon::Preview(const std::string& folder) {
    Choose(kPreview, folder);
    if (!WaitFor("Tabulon.Visible", "True")) throw std::runtime_error("the main window did not show");
}

void Tabulon::SetText(const std::string& control, const std::string& text) {
    DWORD_PTR ignored = 0;
    if (!SendMessageTimeoutA(Window(control), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                             SMTO_ABORTIFHUNG, 10000, &ignored))
        throw std::runtime_error("cannot type into " + control);
}

void Tabulon::Press(const std::string& control) { PostMessageA(Window(control), BM_CLICK, 0, 0); }

void Tabulon::Settle() {
    // The program handles posted messages in order: once a harmless one
    // posted last has been handled, so has every input before it. The title
    // list box never scrolls sideways, so its extent is free for that.
    const std::string value = IntToStr(++m_settles);
    PostMessageA(Window("Tabulon.lbxFileTitle"), LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(m_settles), 0);
    if (!WaitFor("Tabulon.lbxFileTitle.HorizontalExtent", value, kTimeoutMs))
        throw std::runtime_error("the program did not handle its input");
}

std::vector<std::string> Tabulon::RowTexts() {
    std::vector<std::string> texts;
    const int count = Number("Tabulon.tvFileList.Count");
    for (int i = 0; i < count; ++i) texts.push_back(Get("Tabulon.tvFileList.Text[" + IntToStr(i) + "]"));
    return texts;
}

int Tabulon::Row(const std::string& text) {
    std::vector<std::string> texts = RowTexts();
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == text) return static_cast<int>(i);
    throw std::runtime_error("no tree row " + text);
}

void Tabulon::Click(const std::string& control, UINT down, UINT up, WPARAM buttons, POINT at) {
    // Posted: the tree waits for the release inside its handling of the press.
    HWND window = Window(control);
    PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    PostMessageA(window, down, buttons, MAKELPARAM(at.x, at.y));
    PostMessageA(window, up, 0, MAKELPARAM(at.x, at.y));
}

RECT Tabulon::RowTextRect(int row) { return ParseRect(Get("Tabulon.tvFileList.TextRect[" + IntToStr(row) + "]")); }

POINT Tabulon::StateImagePoint(int row) {
    RECT text = RowTextRect(row);
    if (text.right <= text.left) throw std::runtime_error("tree row " + IntToStr(row) + " is not shown");
    // The 16-pixel state image lies just left of the text.
    return POINT{text.left - 7, (text.top + text.bottom) / 2};
}

void Tabulon::ClickStateImage(int row) {
    Click("Tabulon.tvFileList", WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, StateImagePoint(row));
    Settle();
}

void Tabulon::ClickRowText(int row) {
    RECT text = RowTextRect(row);
    Click("Tabulon.tvFileList", WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON,
          POINT{text.left + 3, (text.top + text.bottom) / 2});
    Settle();
}

namespace {

// The popup menu's window while it is up; null when none is shown.
HWND ShownMenu(DWORD processId) {
    for (HWND menu : ProcessWindows(processId, "#32768"))
        if (IsWindowVisible(menu)) return menu;
    return nullptr;
}

}  // namespace

HWND Tabulon::RightClickRow(int row, const POINT* at) {
    POINT point{};
    if (at) {
        point = *at;
    } else {
        RECT text = RowTextRect(row);
        point = POINT{text.left + 3, (text.top + text.bottom) / 2};
    }
    // A window of another program that takes the foreground meanwhile
    // closes a popup menu at once: the program's menu counts tell that from
    // a click that opens none, and such a menu is asked for again.
    for (int attempt = 0; attempt < kMenuAttempts; ++attempt) {
        m_menusClosed = Number("Tabulon.PopupMenu1.Closed");
        Click("Tabulon.tvFileList", WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, point);
        // The click handled: a menu it opened is up now, or closed already.
        Settle();
        const DWORD start = GetTickCount();
        while (Get("Tabulon.PopupMenu1.Tracking") == "True" && GetTickCount() - start < kTimeoutMs) {
            if (HWND menu = ShownMenu(ProcessId())) return menu;
            Sleep(10);
        }
        if (Number("Tabulon.PopupMenu1.Closed") == m_menusClosed) return nullptr;
    }
    return nullptr;
}

void Tabulon::ChooseMenuItem(HWND menu, int index) {
    // The menu's own loop reads the keys of the program's thread.
    for (int i = 0; i <= index; ++i) PostMessageA(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(menu, WM_KEYDOWN, VK_RETURN, 0);
    WaitForMenuClosed();
}

bool Tabulon::ChooseRowMenuItem(int row, int index) {
    const std::string chosen = index == 0 ? "2" : "1";
    auto level = [&](int i) { return Number("Tabulon.tvFileList.Level[" + IntToStr(i) + "]"); };
    // Both commands give the row's whole subtree the chosen tick; the rows
    // are counted in tree order, so the subtree is the run of deeper rows.
    auto subtreeShowsIt = [&] {
        const int count = Number("Tabulon.tvFileList.Count");
        const int top = level(row);
        for (int i = row; i < count && (i == row || level(i) > top); ++i)
            if (Get("Tabulon.tvFileList.StateIndex[" + IntToStr(i) + "]") != chosen) return false;
        return true;
    };
    // A menu closed by another window before the keys reached it took no
    // choice: it is asked for again.
    for (int attempt = 0; attempt < kMenuAttempts; ++attempt) {
        HWND menu = RightClickRow(row);
        if (!menu) return false;
        ChooseMenuItem(menu, index);
        if (subtreeShowsIt()) return true;
    }
    return false;
}

void Tabulon::CloseMenu(HWND menu) {
    PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    WaitForMenuClosed();
}

void Tabulon::WaitForMenuClosed() {
    // Counted once the chosen entry's handler has run.
    if (!WaitFor("Tabulon.PopupMenu1.Closed", IntToStr(m_menusClosed + 1), kTimeoutMs))
        throw std::runtime_error("the popup menu did not close");
    Settle();
}

void Tabulon::PressSpinner(const std::string& upDown, bool up) {
    HWND spinner = Window("Tabulon." + upDown);
    RECT r{};
    GetClientRect(spinner, &r);
    LPARAM at = MAKELPARAM(r.right / 2, up ? r.bottom / 4 : r.bottom * 3 / 4);
    Send(spinner, WM_LBUTTONDOWN, MK_LBUTTON, at);
    Send(spinner, WM_LBUTTONUP, 0, at);
}

void Tabulon::ClickListLine(int line) {
    HWND list = Window("Tabulon.ListBox1");
    const int height = Number("Tabulon.ListBox1.ItemHeight");
    const int top = Number("Tabulon.ListBox1.TopIndex");
    LPARAM at = MAKELPARAM(10, (line - top) * height + height / 2);
    Send(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    Send(list, WM_LBUTTONUP, 0, at);
}

HWND Tabulon::WaitForBrowser(DWORD timeoutMs) { return WaitForDialogWith(ProcessId(), "SysTreeView32", timeoutMs); }

void Tabulon::AnswerBrowser(HWND browser, const std::string& folder, HWND closeNext) {
    if (folder.empty()) {
        PressDialogButton(browser, IDCANCEL);
    } else {
        SelectFolder(FindChild(browser, "SysTreeView32"), folder);
        PressDialogButton(browser, IDOK);
    }
    AskToClose(closeNext);
    WaitUntilHidden(browser, kTimeoutMs);
}

HWND Tabulon::WaitForSaveDialog(DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        for (const ShownDialog& d : VisibleDialogs(ProcessId()))
            if (GetDlgItem(d.window, cmb1)) return d.window;
        if (GetTickCount() - start > timeoutMs) return nullptr;
        Sleep(20);
    }
}

void Tabulon::AnswerSaveDialog(HWND dialog, const std::string& name, int filterIndex) {
    if (name.empty()) {
        PressDialogButton(dialog, IDCANCEL);
        WaitUntilHidden(dialog, kTimeoutMs);
        return;
    }
    // The filter box moves by keys, as the user would move it, and tells
    // the dialog itself.
    HWND filter = GetDlgItem(dialog, cmb1);
    const int current = static_cast<int>(SendMessageA(filter, CB_GETCURSEL, 0, 0)) + 1;
    for (int i = current; i != filterIndex; i += filterIndex > current ? 1 : -1)
        Send(filter, WM_KEYDOWN, filterIndex > current ? VK_DOWN : VK_UP, 0);
    HWND edit = GetDlgItem(dialog, edt1);
    if (!edit) edit = GetDlgItem(dialog, cmb13);
    if (!edit) throw std::runtime_error("the save dialog has no name box");
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()), SMTO_ABORTIFHUNG, 10000,
                        &ignored);
    PressDialogButton(dialog, IDOK);
    WaitUntilHidden(dialog, kTimeoutMs);
}

std::vector<std::string> TodaysDate() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {IntToStr(now.wMonth), IntToStr(now.wDay), IntToStr(now.wYear)};
}

}  // namespace testing_support
