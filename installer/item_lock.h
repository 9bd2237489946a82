// The one lock over the item records while a run is active. It is held only
// for the access itself: never across a launch, a wait, a hook of the window or
// another lock. It knows which thread holds it, so that tests can check that
// no hook is ever called under it.
#pragma once

#include <windows.h>

#include <atomic>

#include "syncobjs.h"

class TItemLock {
public:
    void lock() {
        m_mutex.lock();
        m_owner = GetCurrentThreadId();
    }
    void unlock() {
        m_owner = 0;
        m_mutex.unlock();
    }
    bool HeldByCurrentThread() const { return m_owner == GetCurrentThreadId(); }

private:
    TCriticalSection m_mutex;
    std::atomic<DWORD> m_owner{0};
};
