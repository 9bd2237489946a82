// The clock and the sleep of the finish waits. Waits last up to minutes, so
// tests put a clock here that they drive; the program uses the real one.
#pragma once

#include <chrono>

class TWaitClock {
public:
    virtual ~TWaitClock() = default;
    // A monotonic time: it never jumps, and it does not wrap at midnight or
    // after 49 days.
    virtual std::chrono::milliseconds Now() = 0;
    virtual void Sleep(std::chrono::milliseconds span) = 0;
};

// The steady clock and the thread's real sleep.
TWaitClock& RealWaitClock();
