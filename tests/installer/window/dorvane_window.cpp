/*
 * Starts a Dorvane.exe, or attaches to one already running, and drives it from outside its
 * process. State comes back as text through the probe, while input goes in as mouse messages.
 * Click and MoveOver first ask the probe where a control lies, then address the window of its
 * parent, because pictures and labels have no window of their own. A DorvaneFolder has to exist
 * before the program is started from it, and a dialog has to be visible before it is clicked,
 * which Answer takes care of.
 */
#include "dorvane_window.h"

#include <stdexcept>

#include "registry.h"
#include "sysutils.h"

namespace testing_support {

namespace {

// Overwrites a file already there. A failed copy throws, so a test stops here instead of starting
// a program with half its files.
void Copy(const std::string& from, const std::string& to) {
    if (!CopyFileA(from.c_str(), to.c_str(), FALSE)) throw std::runtime_error("cannot copy " + from);
}

std::string LanguageScript(const Language& language) {
    std::string folder = language.folder.empty() ? DeliverablesDir() + "English" : language.folder;
    std::string text = "[Language]\r\nName=" + language.name + "\r\nFolder=" + folder + "\r\n[Translations]\r\n";
    for (const auto& [english, translated] : language.translations) text += english + "=" + translated + "\r\n";
    return text;
}

// Sets variables of this process for the child made while it lives.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const std::map<std::string, std::string>& values) : m_values(values) {
        for (const auto& [name, value] : m_values) SetEnvironmentVariableA(name.c_str(), value.c_str());
    }
    // The child took its copy of the environment when it was created, so deleting the variables
    // here does not reach it, and a program started later does not inherit them.
    ~ScopedEnvironment() {
        for (const auto& entry : m_values) SetEnvironmentVariableA(entry.first.c_str(), nullptr);
    }

private:
    std::map<std::string, std::string> m_values;
};

}  // namespace

// The process id keeps the folder names of test programs running at the same time apart.
DorvaneFolder::DorvaneFolder(const Language& language)
    : m_name("Dorvane" + std::to_string(GetCurrentProcessId())), m_folder(m_name) {
    const std::string bin = DeliverablesDir();
    for (const char* file : {"Dorvane.exe", "RoRadozAver.dll", "copy.avi", "16copy.avi"}) Copy(bin + file, Path() + file);
    WriteFileBytes(Path() + "RoRadozAver.ini", LanguageScript(language));
}

Dorvane::Dorvane(const DorvaneFolder& folder, const std::string& arguments,
                 const std::map<std::string, std::string>& environment) {
    // Has to stand before the program is started, since a child receives the environment as it is
    // at its creation.
    ScopedEnvironment scoped(environment);
    m_program = std::make_unique<StartedProgram>(Quote(folder.Program()) + (arguments.empty() ? "" : " " + arguments),
                                                 folder.Path());
}

Dorvane::Dorvane(DWORD processId) : m_program(std::make_unique<StartedProgram>(processId)) {}

Dorvane::~Dorvane() {
    m_probe.reset();
    m_program.reset();
}

bool Dorvane::Ended(DWORD timeoutMs, unsigned long& exitCode) { return m_program->WaitForExit(timeoutMs, exitCode); }

ProbeClient& Dorvane::Probe() {
    if (!m_probe) m_probe = std::make_unique<ProbeClient>(ProcessId(), 20000);
    return *m_probe;
}

std::vector<std::string> Dorvane::Row(int row) {
    std::vector<std::string> cells;
    // Column 0 is left out, so the result is shifted by one: Row(1)[1] is column 2 of the second
    // row.
    for (int column = 1; column <= 5; ++column)
        cells.push_back(Get("FormZK.ListView1.Cell[" + std::to_string(row) + "," + std::to_string(column) + "]"));
    return cells;
}

std::string Dorvane::WaitForDialog(const std::string& dialog, DWORD timeoutMs) {
    if (!WaitFor(dialog + ".Visible", "True", timeoutMs)) return "";
    return Get(dialog + ".lblMessage.Caption");
}

POINT Dorvane::Centre(const std::string& form, const std::string& component, HWND& window) {
    const std::string prefix = form + "." + component + ".";
    // Halves are whole numbers: Left 10 and Width 25 give x = 10 + 12 = 22. The point is relative
    // to the parent, as the message's coordinates must be.
    POINT point{StrToInt(Get(prefix + "Left")) + StrToInt(Get(prefix + "Width")) / 2,
                StrToInt(Get(prefix + "Top")) + StrToInt(Get(prefix + "Height")) / 2};
    const std::string parent = Get(prefix + "Parent");
    // A control directly on the form takes the form's window, one on a panel that panel's.
    window = Probe().GetWindow(parent == form ? form + ".Handle" : form + "." + parent + ".Handle");
    return point;
}

void Dorvane::Click(const std::string& form, const std::string& component) {
    HWND window = nullptr;
    POINT at = Centre(form, component, window);
    // Posted, not sent: a click that opens a modal dialog would hold SendMessage until that dialog
    // closed. Click therefore returns before the program has reacted, and callers wait for the
    // effect.
    PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

void Dorvane::MoveOver(const std::string& form, const std::string& component, int dx, int dy) {
    HWND window = nullptr;
    Centre(form, component, window);
    const std::string prefix = form + "." + component + ".";
    // Sent, so the move has been handled on return and a Get right after it sees the result.
    SendMessageA(window, WM_MOUSEMOVE, 0,
                 MAKELPARAM(StrToInt(Get(prefix + "Left")) + dx, StrToInt(Get(prefix + "Top")) + dy));
}

void Dorvane::Answer(const std::string& button, const std::string& dialog) {
    if (!WaitFor(dialog + ".Visible", "True", 15000)) throw std::runtime_error(dialog + " did not show");
    Click(dialog, button);
    // Without this wait the next step could still find the old dialog visible and take it for a
    // new one.
    if (!WaitFor(dialog + ".Visible", "False", 15000)) throw std::runtime_error(dialog + " did not close");
}

ShownDialog Dorvane::WaitForBox(DWORD timeoutMs) { return testing_support::WaitForDialog(ProcessId(), timeoutMs); }

void Dorvane::PressBox(const ShownDialog& box, int buttonId) { AnswerDialog(box, buttonId); }

int FinishValue() {
    TRegistry key;
    key.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!key.OpenKeyReadOnly("Software\\TAVO\\Dorvane") || !key.ValueExists("Finish")) return -1;
    return key.ReadInteger("Finish");
}

void SetFinishValue(int value) {
    TRegistry key;
    key.SetRootKey(HKEY_LOCAL_MACHINE);
    if (key.OpenKey("Software\\TAVO\\Dorvane", true)) key.WriteInteger("Finish", value);
}

}  // namespace testing_support
