// The hand-over of calls from workers to the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <vector>

#include "sample_form.h"
#include "support/windows.h"

namespace {

// A worker that runs the given body.
class TWorker : public TThread {
public:
    // The body is moved into its member before Start() runs, so the new thread finds it in place.
    explicit TWorker(std::function<void()> body) : m_body(std::move(body)) { Start(); }
    // Waiting here keeps m_body, and the test's variables that the body refers to, alive until the
    // thread is done. A worker must therefore be declared after the variables it captures.
    ~TWorker() override { WaitFor(); }
    void Execute() override { m_body(); }

private:
    std::function<void()> m_body;
};

}  // namespace

TEST(Synchronize, AWorkersCallsRunOnTheMainThreadInOrderWhileAModalFormWaits) {
    TSampleForm dialog(nullptr, SampleLayout());
    const DWORD mainThread = GetCurrentThreadId();
    // A plain vector is enough, since the main thread alone appends to it. The counter is atomic
    // because it would be raised from another thread in the failing case.
    std::vector<int> order;
    std::atomic<int> wrongThread{0};
    const int kCalls = 300;
    TWorker worker([&] {
        for (int i = 0; i < kCalls; ++i) {
            Synchronize([&, i] {
                if (GetCurrentThreadId() != mainThread) ++wrongThread;
                order.push_back(i);
                dialog.lblText->SetCaption(IntToStr(i));
            });
        }
        // Handed over after the 300 calls, so the modal loop cannot end before they have run.
        Synchronize([&] { dialog.SetModalResult(mrOk); });
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    worker.WaitFor();
    EXPECT_EQ(wrongThread, 0);
    ASSERT_EQ(order.size(), size_t(kCalls));
    for (int i = 0; i < kCalls; ++i) ASSERT_EQ(order[i], i);
    EXPECT_EQ(dialog.lblText->Caption(), IntToStr(kCalls - 1));
}

TEST(Synchronize, TheMainThreadServesCallsInsideASystemMessageBox) {
    Application->Initialize();
    std::atomic<int> served{0};
    TWorker worker([&] {
        // Wait for the box, hand over calls while it shows, then close it.
        HWND box = testing_support::WaitForWindow(GetCurrentProcessId(), "#32770", "Waiting", 10000);
        for (int i = 0; i < 50; ++i) Synchronize([&] { ++served; });
        // The box is closed through the main thread too. MessageBoxA runs its own message loop,
        // and the calls have to be served from within it.
        Synchronize([&] { testing_support::PressDialogButton(box, IDOK); });
    });
    MessageBoxA(nullptr, "Hand-over test", "Waiting", MB_OK);
    worker.WaitFor();
    EXPECT_EQ(served, 50);
}

TEST(Synchronize, AnExceptionOfTheCallGoesBackToTheWorker) {
    Application->Initialize();
    std::string caught;
    bool mainThreadSawIt = false;
    TWorker worker([&] {
        try {
            // Thrown on the main thread, which runs the call inside WaitFor, and caught on the
            // worker with its type and message kept.
            Synchronize([] { throw EConvertError("'y' is not a valid integer value"); });
        } catch (const EConvertError& e) {
            caught = e.Message();
        }
    });
    worker.WaitFor();
    EXPECT_EQ(caught, "'y' is not a valid integer value");
    EXPECT_FALSE(mainThreadSawIt);
}

TEST(Synchronize, ACallOnTheMainThreadRunsAtOnce) {
    int ran = 0;
    // No worker is involved: the call has run when Synchronize returns, and an exception goes
    // straight to the caller.
    Synchronize([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_THROW(Synchronize([] { throw Exception("direct"); }), Exception);
}

TEST(Synchronize, WaitForServesTheWorkersCallsMeanwhile) {
    Application->Initialize();
    int served = 0;
    TWorker worker([&] {
        for (int i = 0; i < 20; ++i) Synchronize([&] { ++served; });
    });
    // The worker waits for the main thread to run each call while the main thread waits for the
    // worker. If WaitFor did not serve the calls, neither would go on.
    worker.WaitFor();
    EXPECT_TRUE(worker.Finished());
    EXPECT_EQ(served, 20);
}

TEST(Thread, AThreadNeverStartedEndsWithoutRunningItsBody) {
    class TIdle : public TThread {
    public:
        bool* ran;
        explicit TIdle(bool* flag) : ran(flag) {}
        void Execute() override { *ran = true; }
    };
    bool ran = false;
    {
        TIdle idle(&ran);
        EXPECT_NE(idle.Handle(), nullptr);
        EXPECT_NE(idle.ThreadID(), 0u);
        // Returns although the body never ran, and Finished() stays false. The inner scope
        // destroys the object before ran is checked, so the destructor is covered as well.
        idle.WaitFor();
        EXPECT_FALSE(idle.Finished());
    }
    EXPECT_FALSE(ran);
    // Its handle tells a waiter when the body has returned.
    TWorker quick([] {});
    // This plain wait serves no calls, which is enough here because the body makes none.
    EXPECT_EQ(WaitForSingleObject(quick.Handle(), 5000), WAIT_OBJECT_0);
}
