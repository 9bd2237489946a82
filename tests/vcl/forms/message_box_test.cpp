// System message boxes that close by themselves: the timed box, and the
// application's boxes once it has a box timeout.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include "forms/forms.h"
#include "support/thread.h"
#include "support/windows.h"

using testing_support::ShownDialog;

namespace {

// Answers with IDCANCEL a box of this process that still shows after 10 s,
// so that a box that waits fails the test instead of hanging it.
class Watchdog {
public:
    Watchdog()
        : m_thread([this] {
              const DWORD start = GetTickCount();
              while (!m_stop && GetTickCount() - start < 10000) Sleep(20);
              if (m_stop) return;
              for (const ShownDialog& box : testing_support::VisibleDialogs(GetCurrentProcessId())) {
                  ++m_answered;
                  testing_support::PressDialogButton(box.window, IDCANCEL);
                  testing_support::PressDialogButton(box.window, IDOK);
              }
          }) {}
    ~Watchdog() {
        m_stop = true;
        m_thread.join();
    }
    int Answered() const { return m_answered; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_answered{0};
    testing_support::Thread m_thread;
};

struct TimedCase {
    const char* name;
    std::function<int()> show;  // the answer, or 0 when the box gives none
};

}  // namespace

TEST(MessageBoxTimed, ClosesByItselfWhenNobodyAnswers) {
    const TimedCase cases[] = {
        {"an OK box", [] { return MessageBoxTimed(nullptr, "closes soon", "Timed", MB_OK, 300); }},
        {"a question",
         [] { return MessageBoxTimed(nullptr, "closes soon", "Timed", MB_YESNO | MB_ICONQUESTION, 300); }},
        {"a box of a worker",
         [] {
             int answer = 0;
             testing_support::Thread([&] { answer = MessageBoxTimed(nullptr, "closes soon", "Timed", MB_OK, 300); }).join();
             return answer;
         }},
        {"the application's box", [] { return ShowMessageBox(nullptr, "closes soon", "Timed", MB_OK); }},
        {"the error box",
         [] {
             Application->ShowException("closes soon");
             return static_cast<int>(mbTimedOut);
         }},
        {"ShowMessage",
         [] {
             ShowMessage("closes soon");
             return static_cast<int>(mbTimedOut);
         }},
    };
    Application->SetBoxTimeout(300);
    for (const TimedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Watchdog watchdog;
        EXPECT_EQ(c.show(), mbTimedOut);
        EXPECT_EQ(watchdog.Answered(), 0);
    }
    Application->SetBoxTimeout(0);
}

TEST(MessageBoxTimed, WithoutATimeoutWaitsForItsAnswer) {
    for (DWORD timeoutMs : {0ul, 20000ul}) {
        // Answered after longer than the boxes above wait.
        testing_support::Thread answering([] {
            Sleep(1000);
            ShownDialog box = testing_support::WaitForDialog(GetCurrentProcessId(), 10000);
            testing_support::PressDialogButton(box.window, IDNO);
        });
        EXPECT_EQ(MessageBoxTimed(nullptr, "waits", "Waits", MB_YESNO, timeoutMs), IDNO) << timeoutMs;
        answering.join();
    }
}
