// Finish detection: how the worker sees that an item's setup has finished.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "finish_watch.h"
#include "formzk_model.h"
#include "registry.h"
#include "sysutils.h"
#include "util/registry_paths.h"

using std::chrono::milliseconds;

namespace {

const milliseconds kCheckInterval{1000};

// The catalogue's defaults, also for a field that is not a whole number.
const int kDefaultFinishType = 4;
const int kDefaultTimeOutSeconds = 120;
const int kDefaultValueType = -1;
const int kDefaultExpectedValue = -1;
const int kDefaultProcessCount = 0;

enum FinishType { finishNone = -1, finishRegistryValue = 0, finishGeneratedFlag = 1, finishProcessWindows = 2,
                  finishRegisteredMessage = 3 };

class SteadyWaitClock : public TWaitClock {
public:
    milliseconds Now() override {
        return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }
    void Sleep(milliseconds span) override { ::Sleep(static_cast<DWORD>(span.count())); }
};

// The time-out counts from the start of the whole wait.
class Deadline {
public:
    Deadline(TWaitClock& clock, long long seconds) : m_clock(clock), m_start(clock.Now()), m_limit(seconds * 1000) {}
    bool Passed() const { return m_clock.Now() - m_start > m_limit; }

private:
    TWaitClock& m_clock;
    milliseconds m_start;
    milliseconds m_limit;
};

bool IsInstall(const FinishTerm& block) { return block.Action == "Install"; }
bool IsUninstall(const FinishTerm& block) { return block.Action == "Uninstall"; }

// A value of another data type than the block names raises in the accessor;
// it counts as no signal.
bool ValueSignals(const TRegistry& key, const FinishTerm& block, int valueType) {
    const std::string& name = block.FinishRegistryValueName;
    if (!key.ValueExists(name)) return false;
    try {
        switch (valueType) {
            case 0: return key.ReadInteger(name) == StrToIntDef(block.FinishRegistryValue, kDefaultExpectedValue);
            case 1: return key.ReadString(name) == block.FinishRegistryValue;
            default: return false;
        }
    } catch (const ERegistryException&) {
        return false;
    }
}

// Type 0: the value the catalogue names has the expected value; an uninstall
// is finished at the first check.
bool RegistryValueCheck(const FinishTerm& block) {
    TRegistry key;
    if (OpenRegPathEx(&key, block.FinishRegistryPath) && IsInstall(block))
        return ValueSignals(key, block, StrToIntDef(block.FinishRegistryValueType, kDefaultValueType));
    return IsUninstall(block);
}

// Type 1: the generated flag reads 1; an uninstall is finished when the
// product key is gone.
bool GeneratedFlagCheck(const FinishTerm& block) {
    TRegistry key;
    if (OpenRegPathEx(&key, block.FinishRegistryPath)) return IsInstall(block) && ValueSignals(key, block, 0);
    return IsUninstall(block);
}

// Type 3: the registered message among those pending in the thread's queue,
// or sent to the thread's window. Every pending message is taken, so that the
// broadcasts of other programs to the window never hold the signal back.
bool MessageCheck(const TFinishMessageWindow& window) {
    MSG taken;
    while (PeekMessageA(&taken, nullptr, 0, 0, PM_REMOVE)) {
        if (window.Message() != 0 && taken.message == window.Message()) return true;
        DispatchMessageA(&taken);
    }
    return window.Arrived();
}

void ClearFinishFlag(const FinishTerm& block) {
    if (!IsInstall(block) || StrToIntDef(block.FinishType, kDefaultFinishType) != finishGeneratedFlag) return;
    TRegistry key;
    if (OpenRegPathEx(&key, block.FinishRegistryPath) && key.ValueExists(block.FinishRegistryValueName))
        key.DeleteValue(block.FinishRegistryValueName);
}

bool WaitsForMessage(const FinishTerm& block) {
    return StrToIntDef(block.FinishType, kDefaultFinishType) == finishRegisteredMessage;
}

// Each listed window's process, found by its window and then awaited, once;
// the lists hold ProcessCount windows at most.
void WaitForProcessWindows(const FinishTerm& block, TWaitClock& clock, const Deadline& deadline) {
    const int count = StrToIntDef(block.ProcessCount, kDefaultProcessCount);
    if (count <= 0 || !block.ProcessClassNames || !block.ProcessCaptionNames) return;
    const size_t listed = std::min({static_cast<size_t>(count), block.ProcessClassNames->size(),
                                    block.ProcessCaptionNames->size()});
    for (size_t i = 0; i < listed && !deadline.Passed(); ++i) {
        THandle process;
        for (;;) {
            process = TFormZKModel::OpenProcessByWindow((*block.ProcessClassNames)[i],
                                                        (*block.ProcessCaptionNames)[i]);
            if (deadline.Passed()) break;
            clock.Sleep(kCheckInterval);
            if (process) break;
        }
        if (!process) continue;
        while (!deadline.Passed()) {
            clock.Sleep(kCheckInterval);
            DWORD code = 0;
            if (!GetExitCodeProcess(process.Get(), &code) || code != STILL_ACTIVE) break;
        }
    }
}

thread_local TFinishMessageWindow* threadWindow = nullptr;
const char kWindowClass[] = "DorvaneFinishMessageWindow";

}  // namespace

TWaitClock& RealWaitClock() {
    static SteadyWaitClock clock;
    return clock;
}

TFinishMessageWindow::TFinishMessageWindow(const std::string& messageName)
    : m_message(RegisterWindowMessageA(messageName.c_str())) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassA(&windowClass);  // fails harmlessly once the class exists
    m_window = CreateWindowExA(0, kWindowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    if (m_window) SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_outer = threadWindow;
    threadWindow = this;
}

TFinishMessageWindow::~TFinishMessageWindow() {
    threadWindow = m_outer;
    if (m_window) DestroyWindow(m_window);
}

TFinishMessageWindow* TFinishMessageWindow::OfThisThread() { return threadWindow; }

LRESULT CALLBACK TFinishMessageWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TFinishMessageWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self && self->m_message != 0 && message == self->m_message) {
        self->m_arrived = true;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TFinishWatch::TFinishWatch(const FinishTerm& block) {
    ClearFinishFlag(block);
    if (WaitsForMessage(block)) m_window.emplace(block.FinishMessage);
}

bool TFormZKModel::WaitFinish(const FinishTerm& block) {
    TWaitClock& clock = *waitClock;
    const Deadline deadline(clock, StrToIntDef(block.FinishTimeOutSecond, kDefaultTimeOutSeconds));
    const int type = StrToIntDef(block.FinishType, kDefaultFinishType);
    if (type == finishNone) return false;

    // The window of the watch made before the launch, or one of the wait's own.
    std::optional<TFinishMessageWindow> ownWindow;
    TFinishMessageWindow* window = nullptr;
    if (type == finishRegisteredMessage) {
        window = TFinishMessageWindow::OfThisThread();
        if (!window || window->Message() != RegisterWindowMessageA(block.FinishMessage.c_str()))
            window = &ownWindow.emplace(block.FinishMessage);
    }

    for (;;) {
        bool finished = false;
        switch (type) {
            case finishRegistryValue: finished = RegistryValueCheck(block); break;
            case finishGeneratedFlag: finished = GeneratedFlagCheck(block); break;
            case finishProcessWindows: finished = true; break;
            case finishRegisteredMessage: finished = MessageCheck(*window); break;
            default: break;
        }
        clock.Sleep(kCheckInterval);
        if (finished || deadline.Passed()) break;
    }
    if (block.FinishType == "2") WaitForProcessWindows(block, clock, deadline);
    return true;
}

THandle TFormZKModel::OpenProcessByWindow(const std::string& className, const std::string& captionPart) {
    if (className.empty() && captionPart.empty()) return THandle();
    for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window; window = GetWindow(window, GW_HWNDNEXT)) {
        char name[128] = {};
        GetClassNameA(window, name, sizeof name);
        if (!className.empty() && lstrcmpA(name, className.c_str()) != 0) continue;
        if (!captionPart.empty()) {
            char caption[128] = {};
            GetWindowTextA(window, caption, sizeof caption);
            if (!std::strstr(caption, captionPart.c_str())) continue;
        }
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        if (processId == 0) return THandle();
        // Only what the wait needs: the exit code.
        return THandle(OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, processId));
    }
    return THandle();
}
