// Timing for the benchmarks, in milliseconds from the performance counter. The
// best of several rounds counts: it is the one least disturbed by the rest of
// the machine.
#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
#include <vector>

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

// The best time of each of `sides` (in their order) over `rounds` rounds. The
// sides take turns: each round runs every side once, and the side that starts
// moves on by one from round to round, so that neither the caches one side
// warms for the next nor a busy moment of the machine favour one of them.
inline std::vector<double> BestTimesInTurns(const std::vector<std::function<void()>>& sides, int rounds) {
    std::vector<double> best(sides.size(), 1e300);
    for (int round = 0; round < rounds; ++round)
        for (size_t k = 0; k < sides.size(); ++k) {
            const size_t side = (round + k) % sides.size();
            best[side] = std::min(best[side], Elapsed(sides[side]));
        }
    return best;
}
