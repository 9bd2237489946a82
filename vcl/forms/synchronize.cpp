#include "synchronize.h"

#include <exception>

#include "application.h"

namespace {

struct THandedOverCall {
    const std::function<void()>* call;
    std::exception_ptr error;
    bool done = false;
};

}  // namespace

void Synchronize(const std::function<void()>& call) {
    if (Application->IsMainThread()) {
        call();
        return;
    }
    THandedOverCall handedOver{&call, nullptr, false};
    HWND window = Application->Handle();
    if (window) SendMessageA(window, WM_VCL_SYNCHRONIZE, 0, reinterpret_cast<LPARAM>(&handedOver));
    if (!handedOver.done) throw Exception("The main thread no longer takes window calls");
    if (handedOver.error) std::rethrow_exception(handedOver.error);
}

void RunHandedOverCall(LPARAM call) {
    auto* handedOver = reinterpret_cast<THandedOverCall*>(call);
    try {
        (*handedOver->call)();
    } catch (...) {
        handedOver->error = std::current_exception();
    }
    handedOver->done = true;
    Application->WakeMainLoop();
}

bool WaitServingCalls(HANDLE object) {
    if (!Application->IsMainThread()) return WaitForSingleObject(object, INFINITE) == WAIT_OBJECT_0;
    for (;;) {
        DWORD result = MsgWaitForMultipleObjects(1, &object, FALSE, INFINITE, QS_SENDMESSAGE);
        if (result == WAIT_OBJECT_0) return true;
        if (result != WAIT_OBJECT_0 + 1) return false;
        MSG message;
        // Serves the messages sent to this thread's windows, leaves the rest queued.
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}
