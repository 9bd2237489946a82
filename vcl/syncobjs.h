// TCriticalSection: the class library's lock, over a Win32 critical section.
// It meets the standard's Lockable requirements (lock, try_lock, unlock), so
// std::lock_guard and std::unique_lock hold it. A thread that holds it may take
// it again (it must then release it as often). Nothing here fails: since
// Windows XP, entering a critical section never raises.
#pragma once

#include <windows.h>

class TCriticalSection {
public:
    TCriticalSection() { InitializeCriticalSection(&m_section); }
    ~TCriticalSection() { DeleteCriticalSection(&m_section); }
    TCriticalSection(const TCriticalSection&) = delete;
    TCriticalSection& operator=(const TCriticalSection&) = delete;

    void lock() { EnterCriticalSection(&m_section); }
    bool try_lock() { return TryEnterCriticalSection(&m_section) != FALSE; }
    void unlock() { LeaveCriticalSection(&m_section); }

    // The class library's names for the same.
    void Acquire() { lock(); }
    void Release() { unlock(); }

private:
    CRITICAL_SECTION m_section;
};
