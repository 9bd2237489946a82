/*
 * Asks a running program for values through WM_COPYDATA: a query goes to its application window,
 * and the answer comes back as another WM_COPYDATA to a hidden reply window owned by this object.
 * ReplyProc stores the answer in the object's fields and TryGet reads them once its send returns.
 * Get, WaitFor, GetLines and GetWindow all build on TryGet, so one client handles one query at a
 * time, on the thread that created it.
 */
#include "support/probe_client.h"

#include <stdexcept>

#include "forms/probe_protocol.h"
#include "support/windows.h"

namespace testing_support {

ProbeClient::ProbeClient(DWORD processId, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    for (;;) {
        std::vector<HWND> windows = ProcessWindows(processId, "TApplication");
        if (!windows.empty()) {
            m_target = windows.front();
            break;
        }
        // The unsigned difference stays right when the tick count wraps around to 0.
        if (GetTickCount() - start > timeoutMs) throw std::runtime_error("the program shows no application window");
        Sleep(20);
    }
    static const char* kClass = "TestProbeReply";
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &ProbeClient::ReplyProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    // The result is not checked, because a second client in the same process finds the class
    // already registered; the window's creation below shows whether the class is there.
    RegisterClassExA(&wc);
    m_reply = CreateWindowExA(0, kClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr), this);
    if (!m_reply) throw std::runtime_error("cannot create the probe's reply window");
    // Messages sent during the creation arrive before this is set; ReplyProc then finds no object
    // and leaves them to DefWindowProcA.
    SetWindowLongPtrA(m_reply, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

ProbeClient::~ProbeClient() {
    if (m_reply) DestroyWindow(m_reply);
}

LRESULT CALLBACK ProbeClient::ReplyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<ProbeClient*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_COPYDATA && self) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (data->dwData != kProbeAnswer && data->dwData != kProbeError) return FALSE;
        // The data is valid only while the message is handled, so it is copied here, by its
        // length, as no closing zero is relied on.
        self->m_answer = data->lpData ? std::string(static_cast<const char*>(data->lpData), data->cbData) : "";
        self->m_failed = data->dwData == kProbeError;
        self->m_answered = true;
        return TRUE;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool ProbeClient::TryGet(const std::string& query, std::string& value, std::string& error) {
    // Clears the last answer, so that a program that stays silent cannot seem to have answered
    // with the old value.
    m_answered = false;
    m_failed = false;
    m_answer.clear();
    COPYDATASTRUCT data{kProbeQuery, static_cast<DWORD>(query.size()), const_cast<char*>(query.data())};
    DWORD_PTR result = 0;
    // While this call waits, the thread still handles messages sent to its windows, so ReplyProc
    // runs inside it. The program must therefore answer before it returns from the query; a later
    // answer counts as none. The wait ends after 10 seconds, or sooner if the program hangs.
    LRESULT sent = SendMessageTimeoutA(m_target, WM_COPYDATA, reinterpret_cast<WPARAM>(m_reply),
                                       reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, 10000, &result);
    if (!sent || !result || !m_answered) {
        error = "the program did not answer " + query;
        return false;
    }
    if (m_failed) {
        error = m_answer;
        return false;
    }
    value = m_answer;
    return true;
}

std::string ProbeClient::Get(const std::string& query) {
    std::string value;
    std::string error;
    if (!TryGet(query, value, error)) throw std::runtime_error(query + ": " + error);
    return value;
}

bool ProbeClient::WaitFor(const std::string& query, const std::string& expected, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    for (;;) {
        std::string value;
        std::string error;
        // A failed query counts as "not yet", so a value that does not exist at first can be
        // waited for. The query is tried at least once, even with a timeout of 0.
        if (TryGet(query, value, error) && value == expected) return true;
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(20);
    }
}

std::vector<std::string> ProbeClient::GetLines(const std::string& query) {
    std::string text = Get(query);
    std::vector<std::string> lines;
    // An empty answer means no lines, not one empty line. Otherwise the text after the last line
    // feed counts too: "a\nb" gives two lines and "a\n" gives "a" and an empty one.
    if (text.empty()) return lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

HWND ProbeClient::GetWindow(const std::string& query) {
    // The handle comes as a decimal number; std::stoll throws when the answer does not start with
    // one.
    return reinterpret_cast<HWND>(static_cast<INT_PTR>(std::stoll(Get(query))));
}

}  // namespace testing_support
