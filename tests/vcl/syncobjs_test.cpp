/*
 * Checks that TCriticalSection shuts out other threads yet lets its holder in again, through the
 * standard guards that call its lock and unlock.
 */
#include "syncobjs.h"

#include <gtest/gtest.h>

#include <mutex>

#include "support/thread.h"

using testing_support::Thread;

TEST(CriticalSection, LetsOneThreadInAtATime) {
    TCriticalSection lock;
    // Read, yield, write: without the lock the threads' updates overwrite
    // each other.
    volatile int counter = 0;
    const auto add = [&] {
        for (int i = 0; i < 2000; ++i) {
            std::lock_guard<TCriticalSection> guard(lock);
            const int seen = counter;
            SwitchToThread();
            counter = seen + 1;
        }
    };
    {
        // The block ends both threads before the count is read: 2 threads of 2000 rounds make
        // 4000.
        Thread first(add), second(add);
    }
    EXPECT_EQ(counter, 4000);
}

TEST(CriticalSection, IsTakenAgainByItsHolderAndRefusedToOthers) {
    TCriticalSection lock;
    std::unique_lock<TCriticalSection> held(lock);
    ASSERT_TRUE(lock.try_lock());
    // Gives back only the second hold; the one in held still keeps others out.
    lock.unlock();
    bool otherGotIt = true;
    Thread([&] { otherGotIt = lock.try_lock(); }).join();
    EXPECT_FALSE(otherGotIt);
    held.unlock();
    Thread([&] {
        otherGotIt = lock.try_lock();
        // The thread that took the lock must release it itself.
        if (otherGotIt) lock.unlock();
    }).join();
    EXPECT_TRUE(otherGotIt);
}
