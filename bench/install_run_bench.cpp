// Times a whole install run of Dorvane.exe: 50 ticked items whose stand-in
// setups write the version that their finish check waits for as soon as they
// start, from the click on GO to the completion message; against a bare loop
// that starts the same 50 setups one after another the same way (the shell)
// and waits for the same registry values. While the run goes on, a message is
// sent to the main window every 50 ms and the time to its answer is kept.
// The two sides take turns, and the best run of each counts.
//
// The specified finish wait sleeps a second after each of its checks, and its
// first check comes right after the launch, before a setup can have written
// anything: each item then takes two checks and two seconds of sleep.
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "dorvane_fixture.h"
#include "handles.h"
#include "support/thread.h"
#include "sysutils.h"

using namespace testing_support;

namespace {

const int kItems = 50;
const int kRounds = 3;
const double kSleepPerCheckMs = 1000;

std::string ItemKey(const ScratchKey& key, int n) { return key.Path() + "\\Item" + std::to_string(n); }
std::string ItemFolder(int n) { return "Item" + std::to_string(n); }

// The bare loop's launch: the shell, as the installer launches a setup.
bool Launch(const std::string& program, const std::string& folder) {
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.lpVerb = "open";
    info.lpFile = program.c_str();
    info.lpParameters = "-s -a";
    info.lpDirectory = folder.c_str();
    info.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExA(&info)) return false;
    THandle process(info.hProcess);
    return true;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The window's answers during a run: when each message was sent, from the
// click on GO, and how long its answer took.
struct Answer {
    double sentAfterGo;
    double took;
    int round;
};

// The run of Dorvane from GO to the completion message, in ms; 0 when it
// failed (said on stderr). No item is installed when it starts.
double DorvaneRun(const DorvaneFolder& folder, const ScratchKey& key, int round, std::vector<Answer>& answers) {
    for (int n = 1; n <= kItems; ++n) key.DeleteTree(ItemFolder(n));
    Dorvane dorvane(folder, "00");
    if (!dorvane.WaitFor("FormZK.Visible", "True", 30000)) {
        std::fprintf(stderr, "Dorvane's list did not show\n");
        return 0;
    }
    HWND window = dorvane.Probe().GetWindow("FormZK.Handle");
    std::atomic<bool> running{true};
    std::vector<std::pair<double, double>> sent;  // when, how long
    Thread pinger([&] {
        while (running) {
            const double at = Now();
            DWORD_PTR result = 0;
            SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
            sent.push_back({at, Now() - at});
            Sleep(50);
        }
    });
    const double start = Now();
    dorvane.Click("FormZK", "imgGo");
    const bool ended = dorvane.WaitFor("msgDialog.Visible", "True", kItems * 5000);
    const double runMs = Now() - start;
    running = false;
    pinger.join();
    for (const auto& [at, took] : sent) answers.push_back({at - start, took, round});
    if (!ended || dorvane.Get("msgDialog.lblMessage.Caption") != "All installations have been completed.") {
        std::fprintf(stderr, "the run did not complete\n");
        return 0;
    }
    for (int row = 0; row < kItems; ++row) {
        if (dorvane.Get("FormZK.ListView1.Cell[" + std::to_string(row) + ",2]") != "Completed") {
            std::fprintf(stderr, "row %d did not complete\n", row);
            return 0;
        }
    }
    return runMs;
}

// The same setups started one after another through the shell, each waited
// for until it has written its version, in ms; 0 when one could not start.
double BareLoop(const TestSupportCd& cd, const ScratchKey& key, const std::vector<StandInSetup>& setups) {
    for (int n = 1; n <= kItems; ++n) key.SetString("Version", "", ItemFolder(n));
    const double start = Now();
    for (int n = 1; n <= kItems; ++n) {
        if (!Launch(setups[n - 1].Program(), cd.Root() + "Bin\\" + ItemFolder(n) + "\\")) {
            std::fprintf(stderr, "the bare loop could not start item %d\n", n);
            return 0;
        }
        while (key.ReadString("Version", ItemFolder(n)) != "2.0") Sleep(1);
    }
    return Now() - start;
}

}  // namespace

int main() {
    WindowsDirFiles files;
    ScratchKey key("bench");
    TestSupportCd cd;
    CatalogueBuilder cat;
    DorvaneFolder folder;
    std::vector<StandInSetup> setups;
    for (int n = 1; n <= kItems; ++n) {
        AddDriverItem(cat, n, ItemKey(key, n), "2.0");
        setups.push_back(AddSetup(cd, ItemFolder(n) + "\\", InstallScript(ItemKey(key, n), "2.0")));
    }
    // Not installable: the list shows at once, without the chooser.
    AddDriverItem(cat, kItems + 1, ItemKey(key, kItems + 1), "2.0", {{"SoftwareType", "5"}});
    cat.Set("InitialDir", cd.Root());
    cat.Write();

    double runMs = 1e300, bareMs = 1e300;
    std::vector<Answer> answers;
    for (int round = 0; round < kRounds; ++round) {
        for (int k = 0; k < 2; ++k) {
            const double took = (round + k) % 2 == 0 ? DorvaneRun(folder, key, round, answers) : BareLoop(cd, key, setups);
            if (took == 0) return 1;
            double& best = (round + k) % 2 == 0 ? runMs : bareMs;
            best = std::min(best, took);
        }
    }

    const double perItem = runMs / kItems;
    const double bare = bareMs / kItems;
    std::printf("Install run of %d items, GO to the completion message, best of %d turns: %.0f ms (%.0f ms per item)\n",
                kItems, kRounds, runMs, perItem);
    std::printf("  rest per item after the specified 1 s sleep:         %7.1f ms\n", perItem - kSleepPerCheckMs);
    std::printf("  rest per item after both checks' sleeps (2 s):       %7.1f ms\n", perItem - 2 * kSleepPerCheckMs);
    std::printf("Bare loop, start and wait for the same signals:        %7.1f ms per item\n", bare);
    std::printf("  ratio of the rest after both sleeps to the bare loop: %.2f (goal 1.5)\n",
                (perItem - 2 * kSleepPerCheckMs) / bare);
    std::vector<double> took;
    double laterMax = 0;
    for (const Answer& answer : answers) {
        took.push_back(answer.took);
        if (answer.sentAfterGo > 1000) laterMax = std::max(laterMax, answer.took);
    }
    std::printf("Window answers during the %d runs (%zu messages): median %.1f ms, max %.1f ms (goal 100 ms)\n", kRounds,
                took.size(), Median(took), took.empty() ? 0.0 : *std::max_element(took.begin(), took.end()));
    std::printf("  max from one second after GO on: %.1f ms\n", laterMax);
    for (const Answer& answer : answers)
        if (answer.took > 100)
            std::printf("  run %d: answered after %.0f ms, sent %.0f ms after GO\n", answer.round + 1, answer.took,
                        answer.sentAfterGo);
    return 0;
}
