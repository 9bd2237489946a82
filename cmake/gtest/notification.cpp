/*
 * Wraps a manual-reset event as a one-time latch: once set it is not reset here, so a wait begun
 * after Notify returns at once.
 */
#include "notification.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace testing {
namespace internal {

Notification::Notification() : m_event(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    if (!m_event) {
        std::fprintf(stderr, "Notification: CreateEvent failed (%lu)\n", GetLastError());
        std::abort();
    }
}

Notification::~Notification() { CloseHandle(m_event); }

void Notification::Notify() { SetEvent(m_event); }

void Notification::WaitForNotification() { WaitForSingleObject(m_event, INFINITE); }

}  // namespace internal
}  // namespace testing
