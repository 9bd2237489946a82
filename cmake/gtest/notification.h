// GoogleTest's own Notification (which its source uses for the threads it
// starts) is written over std::mutex and std::condition_variable, which the
// toolchain's win32 thread model lacks. The test build gives it this one over
// a Win32 event instead, forced into every file that sees GoogleTest's headers,
// with GTEST_HAS_NOTIFICATION_ set (cmake/WineTests.cmake).
#pragma once

namespace testing {
namespace internal {

class Notification {
public:
    Notification();
    ~Notification();
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    // Lets every waiting and later waiter go on.
    void Notify();
    void WaitForNotification();

private:
    void* m_event;  // a manual-reset event; windows.h stays out of the tests' files
};

}  // namespace internal
}  // namespace testing
