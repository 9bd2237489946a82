/*
 * Runs a function on a thread of its own and keeps it until the thread ends. The function lives on
 * the heap, so the address given to Run stays valid when the Thread object is moved. join waits
 * first and frees afterwards.
 */
#include "thread.h"

#include <stdexcept>

namespace testing_support {

namespace {

DWORD WINAPI Run(void* body) {
    (*static_cast<std::function<void()>*>(body))();
    return 0;
}

}  // namespace

Thread::Thread(std::function<void()> body) : m_body(std::make_unique<std::function<void()>>(std::move(body))) {
    m_handle.Reset(CreateThread(nullptr, 0, &Run, m_body.get(), 0, nullptr));
    if (!m_handle) throw std::runtime_error("Cannot create a thread");
}

Thread& Thread::operator=(Thread&& other) noexcept {
    if (this != &other) {
        // Without this, replacing m_body would destroy a function that is still running.
        join();
        m_body = std::move(other.m_body);
        m_handle = std::move(other.m_handle);
    }
    return *this;
}

void Thread::join() {
    if (!joinable()) return;
    WaitForSingleObject(m_handle.Get(), INFINITE);
    m_handle.Close();
    m_body.reset();
}

}  // namespace testing_support
