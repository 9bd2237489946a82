// TThread: a worker thread whose body is Execute(). The thread is made
// suspended when the object is; Start() lets it run. A class whose objects
// run at once ends its constructor with Start(), so that Execute never runs
// on an object still under construction. An exception that escapes Execute
// goes to the application object's error box.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>

#include "handles.h"

class TThread {
public:
    // Waits for a started thread to end (serving its handed-over calls); a
    // thread never started ends without running Execute. The derived class's
    // members are gone by then: a class whose Execute uses them waits in its
    // own destructor (WaitFor).
    virtual ~TThread();
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    // Runs Execute on the thread; later calls do nothing.
    void Start();
    // Returns when Execute has returned (at once when never started). On the
    // main thread it serves the calls the worker hands over meanwhile.
    void WaitFor();
    bool Finished() const { return m_finished; }
    HANDLE Handle() const { return m_handle.Get(); }
    DWORD ThreadID() const { return m_id; }

    // The hand-over of synchronize.h, for Execute and any other thread.
    static void Synchronize(const std::function<void()>& call);

protected:
    // Throws Exception when the system cannot make a thread.
    TThread();
    virtual void Execute() = 0;

private:
    static DWORD WINAPI ThreadProc(void* self);

    THandle m_handle;
    DWORD m_id = 0;
    bool m_started = false;
    bool m_skip = false;
    std::atomic<bool> m_finished{false};
};
