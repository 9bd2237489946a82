#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>

#include "fake_model.h"
#include "finish_watch.h"
#include "runner_support.h"
#include "support/thread.h"

using testing_support::DrivenClock;
using testing_support::ScratchKey;
using testing_support::SetupScript;
using testing_support::StandInSetup;
using testing_support::TempDir;
using testing_support::WaitUntil;

namespace {

FinishTerm Block(const std::string& action, const std::string& type, const std::string& timeOut = "10") {
    FinishTerm block(action);
    block.FinishType = type;
    block.FinishTimeOutSecond = timeOut;
    return block;
}

// A name of this process alone, so that no other test's broadcast ends a wait.
std::string MessageName(const std::string& what) { return what + "_" + std::to_string(GetCurrentProcessId()); }

class FinishWait : public testing::Test {
protected:
    FinishWait() { model.waitClock = &clock; }

    FakeModel model;
    DrivenClock clock;
    ScratchKey key{"finish"};
    TempDir dir;
};

TEST_F(FinishWait, TypeMinusOneReturnsFalseWithoutSleeping) {
    EXPECT_FALSE(model.WaitFinish(Block("Install", "-1")));
    EXPECT_EQ(clock.sleeps, 0);
}

TEST_F(FinishWait, WithoutASignalTheTimeOutEndsTheWaitAfterTheCheckThatPassesIt) {
    const struct {
        const char* type;
        const char* timeOut;
        double seconds;
    } cases[] = {
        {"4", "120", 121}, {"4", "0", 1},     {"4", "-5", 1},  {"9", "3", 4},
        // Fields that are no whole numbers take the catalogue's defaults.
        {"4", "abc", 121}, {"abc", "3", 4},   {"4", "", 121},  {"0x4", "0x2", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " / " + c.timeOut);
        DrivenClock own;
        model.waitClock = &own;
        EXPECT_TRUE(model.WaitFinish(Block("Install", c.type, c.timeOut)));
        EXPECT_EQ(own.Elapsed(), c.seconds);
    }
}

TEST_F(FinishWait, TheTimeOutHoldsWhereTheTickCountWraps) {
    DrivenClock nearWrap(std::chrono::milliseconds(0xFFFFFFFFLL - 60000));
    model.waitClock = &nearWrap;
    EXPECT_TRUE(model.WaitFinish(Block("Install", "4", "120")));
    EXPECT_EQ(nearWrap.Elapsed(), 121);
}

TEST_F(FinishWait, ARegistryValueEndsTheInstallWaitWhenItHasTheExpectedValue) {
    enum Kind { none, dword, text };
    const struct {
        const char* what;
        const char* valueType;
        const char* expected;
        Kind kind;
        DWORD number;
        const char* string;
        double setAt;  // seconds after the start
        double seconds;
    } cases[] = {
        {"an integer present at the start", "0", "1", dword, 1, "", 0, 1},
        {"an integer that comes later", "0", "1", dword, 1, "", 5, 6},
        {"a hexadecimal expected value", "0", "0x10", dword, 16, "", 0, 1},
        {"another integer", "0", "1", dword, 2, "", 0, 11},
        {"a string", "1", "2.0", text, 0, "2.0", 0, 1},
        {"a string compared exactly", "1", "2.0", text, 0, "2.0 ", 0, 11},
        {"a string where an integer is named", "0", "1", text, 0, "1", 0, 11},
        {"an integer where a string is named", "1", "1", dword, 1, "", 0, 11},
        {"another value type", "5", "1", dword, 1, "", 0, 11},
        {"a value type that is no number", "zz", "1", dword, 1, "", 0, 11},
        {"an expected value that is no number", "0", "zz", dword, 1, "", 0, 11},
        {"no value", "0", "1", none, 0, "", 0, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchKey place("finish");
        FinishTerm block = Block("Install", "0");
        block.FinishRegistryPath = place.Path();
        block.FinishRegistryValueName = "Signal";
        block.FinishRegistryValueType = c.valueType;
        block.FinishRegistryValue = c.expected;
        auto set = [&] {
            if (c.kind == dword) place.SetDword("Signal", c.number);
            if (c.kind == text) place.SetString("Signal", c.string);
        };
        DrivenClock own;
        model.waitClock = &own;
        if (c.setAt == 0)
            set();
        else
            own.At(c.setAt, set);
        EXPECT_TRUE(model.WaitFinish(block));
        EXPECT_EQ(own.Elapsed(), c.seconds);
    }
}

TEST_F(FinishWait, AnUninstallOfTypeZeroEndsAtItsFirstCheck) {
    for (bool keyThere : {true, false}) {
        FinishTerm block = Block("Uninstall", "0");
        block.FinishRegistryPath = keyThere ? key.Path() : key.Path() + "\\Missing";
        block.FinishRegistryValueName = "Signal";
        block.FinishRegistryValueType = "0";
        block.FinishRegistryValue = "1";
        DrivenClock own;
        model.waitClock = &own;
        EXPECT_TRUE(model.WaitFinish(block));
        EXPECT_EQ(own.Elapsed(), 1) << keyThere;
    }
}

// The generated flag: the value the catalogue reader names under the product
// key, integer 1 for an install; the key gone for an uninstall.
TEST_F(FinishWait, TheGeneratedFlagEndsAnInstallAndTheProductKeysEndAnUninstall) {
    const struct {
        const char* what;
        const char* action;
        std::function<void(const ScratchKey&)> atStart;
        std::function<void(const ScratchKey&)> atThree;
        double seconds;
    } cases[] = {
        {"flag 1", "Install", [](const ScratchKey& k) { k.SetDword("Finish", 1, "Dorvane"); }, nullptr, 1},
        {"flag 1 later", "Install", nullptr, [](const ScratchKey& k) { k.SetDword("Finish", 1, "Dorvane"); }, 4},
        {"flag 0", "Install", [](const ScratchKey& k) { k.SetDword("Finish", 0, "Dorvane"); }, nullptr, 11},
        {"flag as text", "Install", [](const ScratchKey& k) { k.SetString("Finish", "1", "Dorvane"); }, nullptr, 11},
        {"product key stays", "Uninstall", [](const ScratchKey& k) { k.SetDword("Finish", 1, "Dorvane"); }, nullptr,
         11},
        {"product key removed", "Uninstall", [](const ScratchKey& k) { k.SetDword("Finish", 1, "Dorvane"); },
         [](const ScratchKey& k) { k.DeleteTree("Dorvane"); }, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchKey product("product");
        FinishTerm block = Block(c.action, "1");
        block.FinishRegistryPath = product.Path() + "\\Dorvane";
        block.FinishRegistryValueName = "Finish";
        block.FinishRegistryValueType = "0";
        block.FinishRegistryValue = "1";
        DrivenClock own;
        model.waitClock = &own;
        if (c.atStart) c.atStart(product);
        if (c.atThree) own.At(3, [&] { c.atThree(product); });
        EXPECT_TRUE(model.WaitFinish(block));
        EXPECT_EQ(own.Elapsed(), c.seconds);
    }
}

TEST_F(FinishWait, AFlagLeftByAnEarlierRunIsClearedBeforeTheLaunch) {
    FinishTerm install = Block("Install", "1");
    install.FinishRegistryPath = key.Path() + "\\Dorvane";
    install.FinishRegistryValueName = "Finish";
    install.FinishRegistryValue = "1";
    key.SetDword("Finish", 1, "Dorvane");

    FinishTerm uninstall = install;
    uninstall.Action = "Uninstall";
    { TFinishWatch watch(uninstall); }
    EXPECT_TRUE(key.ValueExists("Finish", "Dorvane"));
    FinishTerm chosenValue = install;
    chosenValue.FinishType = "0";
    { TFinishWatch watch(chosenValue); }
    EXPECT_TRUE(key.ValueExists("Finish", "Dorvane"));

    TFinishWatch watch(install);
    EXPECT_FALSE(key.ValueExists("Finish", "Dorvane"));
    clock.At(3, [&] { key.SetDword("Finish", 1, "Dorvane"); });
    EXPECT_TRUE(model.WaitFinish(install));
    EXPECT_EQ(clock.Elapsed(), 4);
}

// A window of the test thread that counts what reaches its procedure.
class Recorder {
public:
    Recorder() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "FinishWaitRecorder";
        RegisterClassA(&windowClass);
        window = CreateWindowExA(0, "FinishWaitRecorder", "", WS_POPUP, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    }
    ~Recorder() { DestroyWindow(window); }
    static LRESULT CALLBACK Procedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
        if (m == WM_APP + 7) ++received;
        return DefWindowProcA(w, m, wp, lp);
    }
    HWND window;
    static int received;
};
int Recorder::received = 0;

TEST_F(FinishWait, ARegisteredMessageCountsPostedToTheThreadOrBroadcast) {
    const std::string name = MessageName("Dorvanne_INSTALL_FINISH");
    const UINT message = RegisterWindowMessageA(name.c_str());
    const DWORD thread = GetCurrentThreadId();
    testing_support::Thread sender;
    Recorder recorder;
    Recorder::received = 0;
    const struct {
        const char* what;
        std::function<void()> atTwo;
        double seconds;
    } cases[] = {
        {"posted to the thread", [&] { PostThreadMessageA(thread, message, 0, 0); }, 3},
        {"posted to every top-level window", [&] { PostMessageA(HWND_BROADCAST, message, 0, 0); }, 3},
        {"sent to every top-level window from another thread",
         [&] {
             sender = testing_support::Thread([message] {
                 // The broadcast visits the windows of every program on the
                 // desktop, one after another; a short wait for each keeps a
                 // busy window of a test running beside this one from holding
                 // it up until the wait below gives up.
                 DWORD_PTR result;
                 SendMessageTimeoutA(HWND_BROADCAST, message, 0, 0, SMTO_ABORTIFHUNG, 200, &result);
             });
             // Until the message waits for this thread.
             EXPECT_TRUE(WaitUntil([] { return (HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) != 0; }, 30));
         },
         3},
        {"another message first: dispatched, and the wait goes on",
         [&] {
             PostMessageA(recorder.window, WM_APP + 7, 0, 0);
             PostThreadMessageA(thread, message, 0, 0);
         },
         3},
        {"another message alone: dispatched, and the wait goes on",
         [&] { PostMessageA(recorder.window, WM_APP + 7, 0, 0); }, 11},
        {"another registered message", [&] { PostThreadMessageA(thread, message + 1, 0, 0); }, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FinishTerm block = Block("Install", "3");
        block.FinishMessage = name;
        DrivenClock own;
        model.waitClock = &own;
        own.At(2, c.atTwo);
        EXPECT_TRUE(model.WaitFinish(block));
        EXPECT_EQ(own.Elapsed(), c.seconds);
        if (sender.joinable()) sender.join();
    }
    EXPECT_EQ(Recorder::received, 2);
}

TEST_F(FinishWait, ABroadcastBeforeTheWaitReachesTheWatchMadeBeforeTheLaunch) {
    FinishTerm block = Block("Install", "3");
    block.FinishMessage = MessageName("early");
    TFinishWatch watch(block);
    PostMessageA(HWND_BROADCAST, RegisterWindowMessageA(block.FinishMessage.c_str()), 0, 0);
    EXPECT_TRUE(model.WaitFinish(block));
    EXPECT_EQ(clock.Elapsed(), 1);
}

TEST_F(FinishWait, AMessageNameThatCannotBeRegisteredMatchesNoMessage) {
    FinishTerm block = Block("Install", "3");
    block.FinishMessage = "";
    clock.At(2, [] { PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0); });
    EXPECT_TRUE(model.WaitFinish(block));
    EXPECT_EQ(clock.Elapsed(), 11);
}

// Setup stand-ins that each keep a top-level window open until the test ends
// their process.
class ProcessWindows : public FinishWait {
protected:
    THandle Open(const std::string& windowClass, const std::string& caption) {
        const std::string folder = dir / (windowClass + "\\");
        CreateDirectoryA(folder.c_str(), nullptr);
        SetupScript script;
        script.interactive = {"window|" + windowClass + "|" + caption + "|60000"};
        StandInSetup setup(folder, script);
        THandle process = setup.Start("-a");
        EXPECT_TRUE(WaitUntil([&] { return FindWindowA(windowClass.c_str(), nullptr) != nullptr; }));
        return process;
    }
    static std::function<void()> End(const THandle& process) {
        return [&process] {
            TerminateProcess(process.Get(), 0);
            WaitForSingleObject(process.Get(), 10000);
        };
    }
    FinishTerm Windows(std::vector<std::string> classes, const std::string& count, const std::string& timeOut = "30") {
        FinishTerm block = Block("Install", "2", timeOut);
        block.ProcessCount = count;
        block.ProcessCaptionNames = std::vector<std::string>(classes.size());
        block.ProcessClassNames = std::move(classes);
        return block;
    }
    std::string Class(const std::string& what) const { return what + std::to_string(GetCurrentProcessId()); }
};

TEST_F(ProcessWindows, EachListedProcessIsAwaitedOnce) {
    THandle alpha = Open(Class("Alpha"), "Alpha Setup");
    THandle beta = Open(Class("Beta"), "Beta Setup");
    clock.At(5, End(alpha));
    clock.At(9, End(beta));
    // Walked twice, the list would look for the ended windows again until
    // the time-out.
    EXPECT_TRUE(model.WaitFinish(Windows({Class("Alpha"), Class("Beta")}, "2")));
    EXPECT_GE(clock.Elapsed(), 9);
    EXPECT_LE(clock.Elapsed(), 11);
}

TEST_F(ProcessWindows, AWindowThatNeverOpensWaitsUntilTheTimeOut) {
    EXPECT_TRUE(model.WaitFinish(Windows({Class("Never")}, "1", "20")));
    EXPECT_GE(clock.Elapsed(), 21);
    EXPECT_LE(clock.Elapsed(), 22);
}

TEST_F(ProcessWindows, TheCountAndTheTypeTextDecideWhatIsAwaited) {
    THandle gamma = Open(Class("Gamma"), "Gamma Setup");
    const struct {
        const char* what;
        FinishTerm block;
        double seconds;
    } cases[] = {
        {"a count above the lists awaits the listed windows", Windows({Class("Gamma")}, "3"), 31},
        {"a count that is no number awaits nothing", Windows({Class("Gamma")}, "zz"), 1},
        {"a count of 0 awaits nothing", Windows({Class("Gamma")}, "0"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DrivenClock own;
        model.waitClock = &own;
        EXPECT_TRUE(model.WaitFinish(c.block));
        EXPECT_LE(own.Elapsed(), c.seconds);
        EXPECT_GE(own.Elapsed(), c.seconds == 1 ? 1 : 30);
    }
    model.waitClock = &clock;
    FinishTerm leadingZero = Windows({Class("Gamma")}, "1");
    leadingZero.FinishType = "02";
    EXPECT_TRUE(model.WaitFinish(leadingZero));
    EXPECT_EQ(clock.Elapsed(), 1);
    End(gamma)();
}

TEST_F(ProcessWindows, OpenProcessByWindowFindsTheProcessBehindAWindow) {
    // Captions of this process alone: other tests show setup windows too.
    THandle alpha = Open(Class("Alpha"), Class("Alpha Setup "));
    THandle beta = Open(Class("Beta"), Class("Beta Setup "));
    const DWORD alphaId = GetProcessId(alpha.Get());
    const DWORD betaId = GetProcessId(beta.Get());
    const struct {
        std::string windowClass;
        std::string caption;
        DWORD process;
    } cases[] = {
        {"", "", 0},
        {Class("Alpha"), "", alphaId},
        {"", "Beta Setup " + std::to_string(GetCurrentProcessId()), betaId},
        {Class("Beta"), Class("Beta Setup "), betaId},
        {Class("Alpha"), "Beta", 0},
        {Class("Alpha"), "alpha", 0},
        {Class("alpha"), "", 0},
        {Class("Delta"), "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windowClass + " / " + c.caption);
        THandle found = TFormZKModel::OpenProcessByWindow(c.windowClass, c.caption);
        EXPECT_EQ(found ? GetProcessId(found.Get()) : 0, c.process);
        if (found) {
            DWORD code = 0;
            EXPECT_TRUE(GetExitCodeProcess(found.Get(), &code));
            EXPECT_EQ(code, static_cast<DWORD>(STILL_ACTIVE));
        }
    }
    End(alpha)();
    End(beta)();
}

// Each finish type once on the real clock, against a setup stand-in that
// gives the signal after a short while: the wait ends well before its time-out.
struct RealClockCase {
    const char* signal;
    const char* type;
    const char* timeOut;
    bool result;
    double atLeast;
    double below;
};

void PrintTo(const RealClockCase& c, std::ostream* os) { *os << c.signal; }

class FinishWaitOnTheRealClock : public testing::TestWithParam<RealClockCase> {};

TEST_P(FinishWaitOnTheRealClock, EndsAtTheSignal) {
    const RealClockCase& c = GetParam();
    ScratchKey key("realclock");
    const std::string message = MessageName("real_finish");
    const std::string window = "RealClockWindow" + std::to_string(GetCurrentProcessId());
    FinishTerm block(std::string("Install"));
    block.FinishType = c.type;
    block.FinishTimeOutSecond = c.timeOut;
    block.FinishRegistryPath = key.Path();
    block.FinishRegistryValueName = "Finish";
    block.FinishRegistryValueType = "0";
    block.FinishRegistryValue = "1";
    block.ProcessCount = "1";
    block.ProcessClassNames = std::vector<std::string>{window};
    block.ProcessCaptionNames = std::vector<std::string>{""};
    block.FinishMessage = message;

    const std::string signal = c.signal;
    SetupScript script;
    script.install = {"sleep|300"};
    if (signal == "registry value" || signal == "generated flag")
        script.install.push_back("set|" + key.Path() + "|Finish|dword|1");
    else if (signal == "process window")
        script.install = {"window|" + window + "||1500"};
    else if (signal == "posted message")
        script.install.push_back("post|" + message + "|" + std::to_string(GetCurrentThreadId()));
    else if (signal == "broadcast message")
        script.install.push_back("broadcast|" + message);

    TempDir dir;
    StandInSetup setup(dir.Path(), script);
    FakeModel model;
    TFinishWatch watch(block);
    // Timed on the clock the wait itself reads: another clock of a coarser
    // tick can see a time-out end a little before it.
    const std::chrono::milliseconds start = RealWaitClock().Now();
    THandle process = setup.Start("-s -a");
    EXPECT_EQ(model.WaitFinish(block), c.result);
    const double seconds = (RealWaitClock().Now() - start).count() / 1000.0;
    EXPECT_GE(seconds, c.atLeast);
    EXPECT_LT(seconds, c.below);
    WaitForSingleObject(process.Get(), 10000);
}

INSTANTIATE_TEST_SUITE_P(EachType, FinishWaitOnTheRealClock,
                         testing::Values(RealClockCase{"none", "-1", "10", false, 0, 0.5},
                                         RealClockCase{"registry value", "0", "10", true, 1, 8},
                                         RealClockCase{"generated flag", "1", "10", true, 1, 8},
                                         RealClockCase{"process window", "2", "10", true, 1.5, 8},
                                         RealClockCase{"posted message", "3", "10", true, 1, 8},
                                         RealClockCase{"broadcast message", "3", "10", true, 1, 8},
                                         RealClockCase{"time-out only", "4", "2", true, 2, 5}));

}  // namespace
