// Thread: a plain thread for tests and benchmarks that runs a function at
// once, as std::thread would; the toolchain's thread model has no std::thread.
// Unlike std::thread, an object that goes unjoined waits for its thread, so a
// failed assertion that leaves a scope early never ends the test program.
#pragma once

#include <functional>
#include <memory>

#include "handles.h"
#include "thread.h"

namespace testing_support {

class Thread {
public:
    Thread() = default;
    // Throws std::runtime_error when the system cannot make a thread.
    explicit Thread(std::function<void()> body);
    ~Thread() { join(); }
    Thread(Thread&&) noexcept = default;
    Thread& operator=(Thread&& other) noexcept;
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    bool joinable() const { return m_handle.IsValid(); }
    // Returns when the function has returned; at once for a joined thread.
    void join();

private:
    std::unique_ptr<std::function<void()>> m_body;
    THandle m_handle;
};

}  // namespace testing_support
