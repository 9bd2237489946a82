// The hand-over of window work from a worker thread to the main thread. Only
// the main thread touches windows; a worker passes each change as a call:
//
//   Synchronize([&] { form->ListView1->Items().Item(i)->SubItems().SetStrings(1, status); });
//
// The call runs on the main thread while the worker waits, so calls take
// effect in the order the worker makes them. It is carried by a private
// message sent to the application window, which the main thread serves
// whenever it waits for messages: in its message loop, in every modal loop
// (ShowModal, system message boxes and dialogs, menus, a window being
// dragged), in Application->ProcessMessages() and in TThread::WaitFor().
// Made on the main thread, the call simply runs.
#pragma once

#include <windows.h>

#include <functional>

// Runs `call` on the main thread and returns when it has run. An exception
// that the call throws is thrown again here, on the calling thread. Throws
// Exception when the application window is gone (the program is ending),
// in which case the call has not run.
void Synchronize(const std::function<void()>& call);

// The application window's side: runs the call that lParam carries.
void RunHandedOverCall(LPARAM call);

// Waits until `object` is signalled; on the main thread it serves handed
// over calls meanwhile. False when the wait fails.
bool WaitServingCalls(HANDLE object);
