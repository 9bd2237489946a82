#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/test_support.h"

using testing_support::DeliverablesDir;
using testing_support::Quote;
using testing_support::TempDir;
using testing_support::WriteFileBytes;

namespace {

struct WindowSearch {
    DWORD process;
    const char* className;
    HWND found;

    static BOOL CALLBACK Match(HWND window, LPARAM l) {
        auto* s = reinterpret_cast<WindowSearch*>(l);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        char name[64] = "";
        GetClassNameA(window, name, sizeof name);
        if (process != s->process || lstrcmpA(name, s->className) != 0 || !IsWindowVisible(window)) return TRUE;
        s->found = window;
        return FALSE;
    }
};

// A started program, ended when the object goes if it still runs.
class Started {
public:
    explicit Started(const std::string& commandLine) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        std::string line = commandLine;
        if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &m_process))
            throw std::runtime_error("cannot start " + commandLine);
        CloseHandle(m_process.hThread);
    }
    ~Started() {
        if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(m_process.hProcess, 1);
        CloseHandle(m_process.hProcess);
    }

    // The exit code once it has ended within the time, or -1.
    long EndsWithin(DWORD milliseconds) const {
        if (WaitForSingleObject(m_process.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
        DWORD code = 0;
        GetExitCodeProcess(m_process.hProcess, &code);
        return static_cast<long>(code);
    }

    // Its shown top-level window of the class, waited for a while; null when
    // none comes.
    HWND WindowOfClass(const char* className) const {
        WindowSearch search{m_process.dwProcessId, className, nullptr};
        for (int i = 0; i < 200 && !search.found; ++i) {
            EnumWindows(&WindowSearch::Match, reinterpret_cast<LPARAM>(&search));
            if (!search.found) Sleep(50);
        }
        return search.found;
    }

    DWORD Id() const { return m_process.dwProcessId; }

private:
    PROCESS_INFORMATION m_process{};
};

TEST(AutorunWindow, HasAnOwnerThatCanBeMinimisedAndEndsWhenClosed) {
    Started autorun(Quote(DeliverablesDir() + "Autorun.exe") + " 60");
    HWND form = autorun.WindowOfClass("TKoAutorunForm");
    ASSERT_TRUE(form) << "no window of class TKoAutorunForm is shown";

    HWND owner = GetWindow(form, GW_OWNER);
    ASSERT_TRUE(owner) << "the form has no owner";
    DWORD ownerProcess = 0;
    GetWindowThreadProcessId(owner, &ownerProcess);
    EXPECT_EQ(ownerProcess, autorun.Id());
    EXPECT_EQ(GetAncestor(owner, GA_PARENT), GetDesktopWindow()) << "the owner is a top-level window";

    // What the installer does to it.
    ASSERT_TRUE(CloseWindow(owner));
    for (int i = 0; i < 250 && !IsIconic(owner); ++i) Sleep(20);
    EXPECT_TRUE(IsIconic(owner));

    PostMessageA(form, WM_CLOSE, 0, 0);
    EXPECT_EQ(autorun.EndsWithin(10000), 0);
}

TEST(AutorunWindow, EndsAfterTheTimeOutOfItsScript) {
    TempDir dir;
    ASSERT_TRUE(CopyFileA((DeliverablesDir() + "Autorun.exe").c_str(), (dir / "Autorun.exe").c_str(), TRUE));
    WriteFileBytes(dir / "Autorun.ini", "[Autorun]\r\nTimeout=1\r\n");

    Started autorun(Quote(dir / "Autorun.exe"));
    ASSERT_TRUE(autorun.WindowOfClass("TKoAutorunForm"));
    EXPECT_EQ(autorun.EndsWithin(10000), 0);
}

}  // namespace
