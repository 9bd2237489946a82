// The probe: a small, read-only way for a test to read from outside what
// the program's forms and controls hold, windowless controls included (see
// probe_protocol.h for the messages). It changes nothing in the program.
#pragma once

#include <windows.h>

#include <string>

// The value that `query` names, or an EProbeError naming what is missing.
std::string ProbeValue(const std::string& query);

// The application window's side of WM_COPYDATA: answers a query to
// `replyWindow`. Returns TRUE for a query, FALSE for any other data.
LRESULT AnswerProbe(HWND replyWindow, const COPYDATASTRUCT& data, HWND ownWindow);
