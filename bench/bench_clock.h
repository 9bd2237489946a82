// Timing for the benchmarks, in milliseconds from the performance counter. The
// best of several rounds counts: it is the one least disturbed by the rest of
// the machine.
#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>

inline double Now() {
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

inline double Elapsed(const std::function<void()>& run) {
    const double start = Now();
    run();
    return Now() - start;
}

inline double BestTime(const std::function<void()>& run, int rounds) {
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) best = std::min(best, Elapsed(run));
    return best;
}
