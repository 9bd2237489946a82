// Driving the real Tabulon.exe from a test: the program of the build started
// in a current folder of the test's, its windows read through the probe, its
// tree, list box and spinners clicked as the mouse would, and its message
// boxes, folder browser and save dialog answered.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "support/probe_client.h"
#include "support/test_support.h"
#include "support/windows.h"

namespace testing_support {

// The buttons of the source-folder dialog.
extern const char* const kPreview;   // "Button2"
extern const char* const kGenerate;  // "btnGen"
extern const char* const kCancel;    // "btnCancel"

class Tabulon {
public:
    // The program of the build, or a copy of it at `program`.
    explicit Tabulon(const std::string& currentFolder, const std::string& program = "");
    ~Tabulon();

    DWORD ProcessId() const { return m_program->ProcessId(); }
    bool Ended(DWORD timeoutMs, unsigned long& exitCode) { return m_program->WaitForExit(timeoutMs, exitCode); }
    bool Ended(DWORD timeoutMs = 15000) {
        unsigned long ignored = 0;
        return Ended(timeoutMs, ignored);
    }

    // The probe, made on first use.
    ProbeClient& Probe();
    std::string Get(const std::string& query) { return Probe().Get(query); }
    int Number(const std::string& query);
    bool WaitFor(const std::string& query, const std::string& value, DWORD timeoutMs = 15000) {
        return Probe().WaitFor(query, value, timeoutMs);
    }
    std::vector<std::string> Lines(const std::string& query) { return Probe().GetLines(query); }
    HWND Window(const std::string& query) { return Probe().GetWindow(query + ".Handle"); }

    // Waits for the source-folder dialog, types `folder` into it (the
    // preset stays when empty) and presses `button`. A `closeNext` window is
    // asked to close through its frame right behind the press: the program
    // meets the request in the first modal loop after the dialog's, before
    // any timer of it ticks (the waiting window's, before the hand-over).
    void Choose(const std::string& button, const std::string& folder = "", HWND closeNext = nullptr);
    // Starts an analysis in the "Preview" mode and waits until the main
    // window shows it.
    void Preview(const std::string& folder);

    // Types a text into an edit, as the user would replace it.
    void SetText(const std::string& control, const std::string& text);
    // Presses a button (posted: a modal loop may follow).
    void Press(const std::string& control);
    // Returns when the program has handled every input posted to it so far.
    void Settle();

    // Tree rows, counted as the probe counts them.
    int Row(const std::string& text);
    std::vector<std::string> RowTexts();
    // The row's text in the tree's client area (empty while it is hidden).
    RECT RowTextRect(int row);
    void ClickStateImage(int row);
    void ClickRowText(int row);
    // Right-clicks the row (or the point `at` of the tree); the popup menu's
    // window once it is up, null when the program handled the click without
    // opening one. A menu that another program's window closed at once is
    // asked for again.
    HWND RightClickRow(int row, const POINT* at = nullptr);
    // Chooses item `index` (0 "Check All", 1 "Uncheck All") of the menu that
    // RightClickRow gave and returns once it has closed and its choice has
    // been acted on.
    void ChooseMenuItem(HWND menu, int index);
    // Chooses "Check All" (0) or "Uncheck All" (1) in the row's popup menu
    // until the row's subtree shows the chosen tick: a menu that another
    // program's window closed before the choice reached it is asked for
    // again, which both commands allow. False when it never takes it.
    bool ChooseRowMenuItem(int row, int index);
    // Dismisses the menu that RightClickRow gave; returns once it has closed.
    void CloseMenu(HWND menu);
    void PressSpinner(const std::string& upDown, bool up);
    void ClickListLine(int line);

    ShownDialog WaitForBox(DWORD timeoutMs = 15000) { return WaitForDialog(ProcessId(), timeoutMs); }
    // The folder browser of the program, once it shows.
    HWND WaitForBrowser(DWORD timeoutMs = 15000);
    // Selects `folder` in the browser and presses OK; cancels when empty.
    // `closeNext` as for Choose.
    void AnswerBrowser(HWND browser, const std::string& folder, HWND closeNext = nullptr);
    // The save dialog, once it shows.
    HWND WaitForSaveDialog(DWORD timeoutMs = 15000);
    // Types `name`, picks filter `filterIndex` (1-based) and presses Save;
    // cancels when `name` is empty.
    void AnswerSaveDialog(HWND dialog, const std::string& name, int filterIndex = 1);

private:
    void Click(const std::string& control, UINT down, UINT up, WPARAM buttons, POINT at);
    POINT StateImagePoint(int row);

    // Throws std::runtime_error when the menu does not close.
    void WaitForMenuClosed();

    // How often a menu is asked for before a test gives up on it.
    static constexpr int kMenuAttempts = 5;

    std::unique_ptr<StartedProgram> m_program;
    std::unique_ptr<ProbeClient> m_probe;
    int m_settles = 0;
    int m_menusClosed = 0;  // the program's count of closed menus before the last one asked for
};

// Today's date as the date edits show it: month, day, year without leading zeros.
std::vector<std::string> TodaysDate();

}  // namespace testing_support
