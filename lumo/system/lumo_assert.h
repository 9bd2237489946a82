// Precondition checks of the library. They stay on in every build: a misused
// object must stop the program at the faulty call, also in a release build
// (where NDEBUG would silence the standard assert).
#pragma once

namespace lumo {

// Reports "Assertion failed: <condition>, file <unit>, line <n>" on the
// standard error stream, or in a message box in a program of the windows
// subsystem, and aborts the program.
[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line);

}  // namespace lumo

#define LUMO_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::lumo::AssertionFailed(#condition, __FILE__, __LINE__))
