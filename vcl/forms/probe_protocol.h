// The probe's wire format, shared by the program (probe.h) and the test
// client (tests/support/probe_client.h).
//
// The client sends the program's application window (class "TApplication")
// WM_COPYDATA with wParam = a window of its own and dwData = kProbeQuery;
// the data is the query text, without a terminating zero. The program
// answers, before that message returns, with WM_COPYDATA to the client's
// window: dwData kProbeAnswer with the value's text, or kProbeError with a
// message. The query message then returns TRUE.
//
// A query names a form and a property of it or of one of its components:
//   "FormZK.Caption"            a property of the form FormZK
//   "FormZK.imgGo.Picture"      a property of the form's component imgGo
//   "FormZK.ListView1.Cell[2,1]"  a property with arguments
//   "Application.Title"         a property of the application object
// Properties are listed with each class (ProbeProperty in its header).
// Texts holding several values put one per line, separated by "\n".
#pragma once

#include <windows.h>

constexpr ULONG_PTR kProbeQuery = 0x51434C56;   // "VLCQ"
constexpr ULONG_PTR kProbeAnswer = 0x41434C56;  // "VLCA"
constexpr ULONG_PTR kProbeError = 0x45434C56;   // "VLCE"
constexpr size_t kProbeMaxQuery = 4096;
