#include "thread.h"

#include "application.h"
#include "synchronize.h"

TThread::TThread() {
    m_handle.Reset(CreateThread(nullptr, 0, &TThread::ThreadProc, this, CREATE_SUSPENDED, &m_id));
    if (!m_handle) throw Exception("Cannot create a thread");
}

TThread::~TThread() {
    if (!m_started) {
        m_skip = true;
        m_started = true;
        ResumeThread(m_handle.Get());
    }
    WaitServingCalls(m_handle.Get());
}

void TThread::Start() {
    if (m_started) return;
    m_started = true;
    ResumeThread(m_handle.Get());
}

void TThread::WaitFor() {
    if (!m_started) return;
    WaitServingCalls(m_handle.Get());
}

void TThread::Synchronize(const std::function<void()>& call) { ::Synchronize(call); }

DWORD WINAPI TThread::ThreadProc(void* self) {
    auto* thread = static_cast<TThread*>(self);
    if (!thread->m_skip) {
        try {
            thread->Execute();
        } catch (...) {
            Application->HandleException(std::current_exception());
        }
    }
    thread->m_finished = true;
    return 0;
}
