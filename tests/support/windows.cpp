/*
 * Looks at the windows of other processes and answers their dialogs. Processes are found by
 * program path in a snapshot, top-level windows by process and class, and dialogs by filtering
 * those windows. The waiting functions poll such queries until the state is reached or the time
 * runs out. DialogAnswerer polls on its own thread, presses its button in the dialogs it finds,
 * and shares its records with the test under m_lock.
 */
#include "support/windows.h"

#include <psapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <functional>

#include "handles.h"
#include "syncobjs.h"
#include "sysutils.h"

namespace testing_support {

namespace {

struct Search {
    DWORD processId;
    std::string className;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && (search->className.empty() || WindowClass(window) == search->className))
        search->found.push_back(window);
    return TRUE;
}

// The processes of the prefix whose program's full path `wanted` accepts.
std::vector<DWORD> ProcessesWhose(const std::function<bool(const std::string&)>& wanted) {
    std::vector<DWORD> found;
    THandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot.Get(), &entry); more; more = Process32Next(snapshot.Get(), &entry)) {
        // Some processes refuse to be opened or end after the snapshot was taken; they are passed
        // over.
        THandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, entry.th32ProcessID));
        char path[MAX_PATH] = {};
        if (process.Get() && GetModuleFileNameExA(process.Get(), nullptr, path, MAX_PATH) && wanted(path))
            found.push_back(entry.th32ProcessID);
    }
    return found;
}

}  // namespace

std::string WindowText(HWND window) {
    char text[4096] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::wstring WindowTextW(HWND window) {
    // One more than the length, for the NUL that GetWindowTextW writes; the resize then keeps only
    // what was copied.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

std::string WindowClass(HWND window) {
    char name[256] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

bool ParkPointer() {
    // The last pixel of the primary screen: (1919, 1079) at 1920 by 1080.
    const POINT corner{GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1};
    auto parked = [&] {
        POINT now{};
        return GetCursorPos(&now) && now.x == corner.x && now.y == corner.y;
    };
    // Moving the pointer makes up a move of its own: only when it is elsewhere.
    if (parked()) return true;
    SetCursorPos(corner.x, corner.y);
    return parked();
}

DWORD ProcessRunning(const std::string& program) {
    const std::vector<DWORD> found = ProcessesWhose([&](const std::string& path) { return SameText(path, program); });
    return found.empty() ? 0 : found.front();
}

std::vector<DWORD> ProcessesIn(const std::string& folder) {
    // Only the start of the path is compared, so `folder` should end in "\": C:\t would also take
    // in C:\tests\a.exe.
    return ProcessesWhose([&](const std::string& path) { return SameText(path.substr(0, folder.size()), folder); });
}

DWORD ParentProcessId(DWORD processId) {
    THandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    // The system keeps the parent's number after the parent has ended, so the result may name no
    // process or a later one that got the same number.
    for (BOOL more = Process32First(snapshot.Get(), &entry); more; more = Process32Next(snapshot.Get(), &entry))
        if (entry.th32ProcessID == processId) return entry.th32ParentProcessID;
    return 0;
}

std::vector<HWND> ProcessWindows(DWORD processId, const std::string& className) {
    Search search{processId, className, {}};
    // EnumWindows returns only after its last callback, so the address of the local stays good
    // throughout.
    EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForWindow(DWORD processId, const std::string& className, const std::string& caption, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    for (;;) {
        for (HWND window : ProcessWindows(processId, className))
            if (IsWindowVisible(window) && (caption.empty() || WindowText(window) == caption)) return window;
        // The time is checked after a full look, so a timeout of 0 still looks once.
        if (GetTickCount() - start > timeoutMs) return nullptr;
        Sleep(20);
    }
}

std::vector<ShownDialog> VisibleDialogs(DWORD processId) {
    std::vector<ShownDialog> dialogs;
    for (HWND window : ProcessWindows(processId, "#32770")) {
        if (!IsWindowVisible(window)) continue;
        ShownDialog d;
        d.window = window;
        d.caption = WindowText(window);
        // A message box's text is its static control 0xFFFF.
        if (HWND text = GetDlgItem(window, 0xFFFF)) d.text = WindowText(text);
        dialogs.push_back(d);
    }
    return dialogs;
}

void PressDialogButton(HWND dialog, int buttonId) {
    // Posted, not sent, so this returns at once even when the answer makes the program open
    // another dialog. The parameters are those of a real click: the button's id and BN_CLICKED in
    // one, its window in the other.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, buttonId)));
}

ShownDialog WaitForDialog(DWORD processId, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        std::vector<ShownDialog> shown = VisibleDialogs(processId);
        if (!shown.empty()) return shown.front();
        if (GetTickCount() - start > timeoutMs) return ShownDialog();
        Sleep(20);
    }
}

bool WaitUntilHidden(HWND window, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (IsWindow(window) && IsWindowVisible(window)) {
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(20);
    }
    return true;
}

void AnswerDialog(const ShownDialog& dialog, int buttonId, DWORD timeoutMs) {
    PressDialogButton(dialog.window, buttonId);
    WaitUntilHidden(dialog.window, timeoutMs);
}

std::string TreeItemText(HWND tree, HTREEITEM item) {
    if (!item) return "";
    DWORD processId = 0;
    GetWindowThreadProcessId(tree, &processId);
    THandle process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId));
    if (!process) return "";
    // The item record and its text buffer, both in the tree's process.
    const SIZE_T size = sizeof(TVITEMA) + MAX_PATH;
    auto* remote =
        static_cast<char*>(VirtualAllocEx(process.Get(), nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    std::string text;
    if (remote) {
        TVITEMA query{};
        query.mask = TVIF_HANDLE | TVIF_TEXT;
        query.hItem = item;
        query.pszText = remote + sizeof(TVITEMA);
        query.cchTextMax = MAX_PATH;
        // Zeroed, and one byte longer than what is read, so the text ends in a NUL even when all
        // MAX_PATH bytes are filled.
        char buffer[MAX_PATH + 1] = "";
        if (WriteProcessMemory(process.Get(), remote, &query, sizeof query, nullptr) &&
            SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(remote)) &&
            ReadProcessMemory(process.Get(), remote + sizeof(TVITEMA), buffer, MAX_PATH, nullptr))
            text = buffer;
        VirtualFreeEx(process.Get(), remote, 0, MEM_RELEASE);
    }
    return text;
}

// The thread starts inside the initialiser list and reads other members at once, so they must be
// initialised before m_thread.
DialogAnswerer::DialogAnswerer(int buttonId, DWORD processId)
    : m_button(buttonId), m_processId(processId), m_thread([this] { Watch(); }) {}

DialogAnswerer::~DialogAnswerer() {
    // The flag comes first: join waits for Watch, which ends only after seeing it.
    m_stop = true;
    m_thread.join();
}

void DialogAnswerer::Watch() {
    while (!m_stop) {
        for (const ShownDialog& d : VisibleDialogs(m_processId)) {
            std::lock_guard<TCriticalSection> guard(m_lock);
            // A box can stay up for a while after its button is pressed; without this a later
            // round would press and record it again.
            if (std::find(m_answered.begin(), m_answered.end(), d.window) != m_answered.end()) continue;
            m_answered.push_back(d.window);
            m_seen.push_back(d);
            PressDialogButton(d.window, m_button);
        }
        // A window handle may come back for the next box once this one is gone.
        {
            std::lock_guard<TCriticalSection> guard(m_lock);
            m_answered.erase(std::remove_if(m_answered.begin(), m_answered.end(),
                                            [](HWND w) { return !IsWindow(w) || !IsWindowVisible(w); }),
                             m_answered.end());
        }
        Sleep(20);
    }
}

std::vector<ShownDialog> DialogAnswerer::Seen() const {
    // The copy is made under the lock, so the caller can go through it while Watch adds more.
    std::lock_guard<TCriticalSection> guard(m_lock);
    return m_seen;
}

bool DialogAnswerer::WaitForCount(size_t count, DWORD timeoutMs) const {
    DWORD start = GetTickCount();
    // Seen takes and frees the lock at each look, so Watch can go on in between. A box counts once
    // its button press is posted, perhaps before it has closed.
    while (Seen().size() < count) {
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(10);
    }
    return true;
}

}  // namespace testing_support
