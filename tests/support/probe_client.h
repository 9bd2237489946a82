// The test's half of the probe (see vcl/forms/probe_protocol.h): reads, from
// another process, what a running program's forms and controls hold.
//
//   ProbeClient probe(processId);                  // waits for the program
//   EXPECT_EQ(probe.Get("FormZK.imgGo.Picture"), lang + "\\go_n.bmp");
//   EXPECT_TRUE(probe.WaitFor("FormZK.Visible", "True", 5000));
//
// Get throws std::runtime_error with the program's message when the query
// names something that is not there, or when the program does not answer.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

class ProbeClient {
public:
    // Waits up to timeoutMs for the program's application window.
    explicit ProbeClient(DWORD processId, DWORD timeoutMs = 10000);
    ~ProbeClient();
    ProbeClient(const ProbeClient&) = delete;
    ProbeClient& operator=(const ProbeClient&) = delete;

    std::string Get(const std::string& query);
    // False (and the error in `error`) instead of throwing.
    bool TryGet(const std::string& query, std::string& value, std::string& error);
    // Asks again every 20 ms until the value is `expected`; false after timeoutMs.
    bool WaitFor(const std::string& query, const std::string& expected, DWORD timeoutMs);
    // A multi-line value split at "\n".
    std::vector<std::string> GetLines(const std::string& query);
    // A window handle the program reports ("Form.Handle", "Form.ListView1.Handle").
    HWND GetWindow(const std::string& query);

    HWND ApplicationWindow() const { return m_target; }

private:
    static LRESULT CALLBACK ReplyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_target = nullptr;
    HWND m_reply = nullptr;
    bool m_answered = false;
    bool m_failed = false;
    std::string m_answer;
};

}  // namespace testing_support
