// Times a whole install run of Dorvane.exe: 50 ticked items whose stand-in
// setups write the version that their finish check waits for as soon as they
// start, from the click on GO to the completion message; against a bare loop
// that starts the same 50 setups one after another the same way (the shell)
// and waits for the same registry values. While the run goes on, a message is
// sent to the main window every 50 ms and the time to its answer is kept.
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
#include <thread>
#include <vector>

#include "bench_clock.h"
#include "dorvane_fixture.h"
#include "sysutils.h"

using namespace testing_support;

namespace {

const int kItems = 50;
const double kSleepPerCheckMs = 1000;

std::string ItemKey(const ScratchKey& key, int n) { return key.Path() + "\\Item" + std::to_string(n); }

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
    if (info.hProcess) CloseHandle(info.hProcess);
    return true;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
        setups.push_back(AddSetup(cd, "Item" + std::to_string(n) + "\\", InstallScript(ItemKey(key, n), "2.0")));
    }
    // Not installable: the list shows at once, without the chooser.
    AddDriverItem(cat, kItems + 1, ItemKey(key, kItems + 1), "2.0", {{"SoftwareType", "5"}});
    cat.Set("InitialDir", cd.Root());
    cat.Write();

    // --- Dorvane -----------------------------------------------------------
    double runMs = 0;
    double goAt = 0;  // since the first message
    std::vector<double> answers;
    std::vector<double> sentAt;
    {
        Dorvane dorvane(folder, "00");
        if (!dorvane.WaitFor("FormZK.Visible", "True", 30000)) {
            std::fprintf(stderr, "Dorvane's list did not show\n");
            return 1;
        }
        HWND window = dorvane.Probe().GetWindow("FormZK.Handle");
        std::atomic<bool> running{true};
        const double pingStart = Now();
        std::thread pinger([&] {
            while (running) {
                const double sent = Now();
                DWORD_PTR result = 0;
                SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
                answers.push_back(Now() - sent);
                sentAt.push_back(sent - pingStart);
                Sleep(50);
            }
        });
        const double start = Now();
        goAt = start - pingStart;
        dorvane.Click("FormZK", "imgGo");
        const bool ended = dorvane.WaitFor("msgDialog.Visible", "True", kItems * 5000);
        runMs = Now() - start;
        running = false;
        pinger.join();
        if (!ended || dorvane.Get("msgDialog.lblMessage.Caption") != "All installations have been completed.") {
            std::fprintf(stderr, "the run did not complete\n");
            return 1;
        }
        for (int row = 0; row < kItems; ++row) {
            if (dorvane.Get("FormZK.ListView1.Cell[" + std::to_string(row) + ",2]") != "Completed") {
                std::fprintf(stderr, "row %d did not complete\n", row);
                return 1;
            }
        }
    }

    // --- The bare loop -----------------------------------------------------
    for (int n = 1; n <= kItems; ++n) key.SetString("Version", "", "Item" + std::to_string(n));
    const double bareMs = Elapsed([&] {
        for (int n = 1; n <= kItems; ++n) {
            const std::string below = "Item" + std::to_string(n);
            if (!Launch(setups[n - 1].Program(), cd.Root() + "Bin\\" + below + "\\")) {
                std::fprintf(stderr, "the bare loop could not start item %d\n", n);
                return;
            }
            while (key.ReadString("Version", below) != "2.0") Sleep(1);
        }
    });

    const double perItem = runMs / kItems;
    const double bare = bareMs / kItems;
    std::printf("Install run of %d items, GO to the completion message: %.0f ms (%.0f ms per item)\n", kItems, runMs,
                perItem);
    std::printf("  rest per item after the specified 1 s sleep:         %7.1f ms\n", perItem - kSleepPerCheckMs);
    std::printf("  rest per item after both checks' sleeps (2 s):       %7.1f ms\n", perItem - 2 * kSleepPerCheckMs);
    std::printf("Bare loop, start and wait for the same signals:        %7.1f ms per item\n", bare);
    std::printf("  ratio of the rest after both sleeps to the bare loop: %.2f (goal 1.5)\n",
                (perItem - 2 * kSleepPerCheckMs) / bare);
    std::printf("Window answers during the run (%zu messages): median %.1f ms, max %.1f ms (goal 100 ms)\n",
                answers.size(), Median(answers), answers.empty() ? 0.0 : *std::max_element(answers.begin(), answers.end()));
    double laterMax = 0;
    for (size_t i = 0; i < answers.size(); ++i)
        if (sentAt[i] - goAt > 1000) laterMax = std::max(laterMax, answers[i]);
    std::printf("  max from one second after GO on: %.1f ms\n", laterMax);
    for (size_t i = 0; i < answers.size(); ++i)
        if (answers[i] > 100) std::printf("  answered after %.0f ms, sent %.0f ms after GO\n", answers[i], sentAt[i] - goAt);
    return 0;
}
