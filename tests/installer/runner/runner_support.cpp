#include "runner_support.h"

#include <shlwapi.h>

#include "registry.h"
#include "sysutils.h"

#include <atomic>
#include <stdexcept>

namespace testing_support {

namespace {

const REGSAM kView = KEY_WOW64_64KEY;

// The task-scheduler module lies among the deliverables; its variants are test
// fixtures.
std::string ModuleSource(const std::string& module) {
    return (FileExists(DeliverablesDir() + module) ? DeliverablesDir() : TestsDir()) + module;
}

TRegKey CreateKey(const std::string& subKey) {
    TRegKey key;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, subKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | kView, nullptr,
                        key.Receive(), nullptr) != ERROR_SUCCESS)
        throw std::runtime_error("cannot create HKLM\\" + subKey);
    return key;
}

// Null when the key is not there.
TRegKey OpenKey(const std::string& subKey, REGSAM access) {
    TRegKey key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, subKey.c_str(), 0, access | kView, key.Receive()) != ERROR_SUCCESS)
        key.Reset();
    return key;
}

std::string Below(const std::string& key, const std::string& below) { return below.empty() ? key : key + "\\" + below; }

}  // namespace

ScratchKey::ScratchKey(const std::string& name) {
    static LONG counter = 0;
    m_subKey = "Software\\SupportCDTests\\" + name + std::to_string(GetCurrentProcessId()) + "_" +
               std::to_string(InterlockedIncrement(&counter));
    m_path = "HKEY_LOCAL_MACHINE\\" + m_subKey;
    CreateKey(m_subKey);
}

ScratchKey::~ScratchKey() { DeleteTree(""); }

void ScratchKey::SetString(const std::string& name, const std::string& value, const std::string& below) const {
    const TRegKey key = CreateKey(Below(m_subKey, below));
    RegSetValueExA(key.Get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
}

void ScratchKey::SetDword(const std::string& name, DWORD value, const std::string& below) const {
    const TRegKey key = CreateKey(Below(m_subKey, below));
    RegSetValueExA(key.Get(), name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

// The value's type and text, or false when there is none.
bool ScratchKey::Query(const std::string& name, const std::string& below, DWORD& type, std::string& data) const {
    const TRegKey key = OpenKey(Below(m_subKey, below), KEY_READ);
    if (!key) return false;
    char buffer[1024] = {};
    DWORD size = sizeof buffer - 1;
    const bool found = RegQueryValueExA(key.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer),
                                        &size) == ERROR_SUCCESS;
    data = buffer;
    return found;
}

std::string ScratchKey::ReadString(const std::string& name, const std::string& below) const {
    DWORD type = 0;
    std::string data;
    return Query(name, below, type, data) && type == REG_SZ ? data : "<none>";
}

bool ScratchKey::ValueExists(const std::string& name, const std::string& below) const {
    DWORD type = 0;
    std::string data;
    return Query(name, below, type, data);
}

bool ScratchKey::KeyExists(const std::string& below) const {
    return static_cast<bool>(OpenKey(Below(m_subKey, below), KEY_READ));
}

void ScratchKey::DeleteTree(const std::string& below) const {
    const std::string subKey = Below(m_subKey, below);
    const size_t slash = subKey.rfind('\\');
    if (const TRegKey parent = OpenKey(subKey.substr(0, slash), KEY_ALL_ACCESS))
        SHDeleteKeyA(parent.Get(), subKey.substr(slash + 1).c_str());
}

void DrivenClock::Sleep(std::chrono::milliseconds span) {
    ++sleeps;
    m_now += span;
    while (!m_events.empty() && m_events.begin()->first <= m_now) {
        auto event = std::move(m_events.begin()->second);
        m_events.erase(m_events.begin());
        event();
    }
}

void DrivenClock::At(double seconds, std::function<void()> event) {
    m_events.emplace(m_start + std::chrono::milliseconds(static_cast<long long>(seconds * 1000)), std::move(event));
}

double DrivenClock::Elapsed() const { return (m_now - m_start).count() / 1000.0; }

void FastClock::Sleep(std::chrono::milliseconds span) {
    ::Sleep(static_cast<DWORD>(span.count() * m_realMs / 1000));
    m_now += span;
}

std::string SetupScript::Text(const std::string& log) const {
    std::string text = "[Setup]\r\nLog=" + log + "\r\n";
    const std::pair<const char*, const std::vector<std::string>*> sections[] = {
        {"Install", &install}, {"Uninstall", &uninstall}, {"Interactive", &interactive}};
    for (const auto& [name, steps] : sections) {
        text += std::string("[") + name + "]\r\n";
        for (size_t i = 0; i < steps->size(); ++i) text += "Step" + std::to_string(i + 1) + "=" + (*steps)[i] + "\r\n";
    }
    return text;
}

StandInSetup::StandInSetup(const std::string& folder, const SetupScript& script)
    : m_program(folder + "TavoSetup.exe"), m_log(folder + "TavoSetup.log") {
    if (!CopyFileA((DeliverablesDir() + "TavoSetup.exe").c_str(), m_program.c_str(), FALSE))
        throw std::runtime_error("cannot copy the setup stand-in to " + folder);
    WriteFileBytes(folder + "TavoSetup.ini", script.Text(m_log));
}

std::vector<std::string> StandInSetup::Starts() const {
    return PathExists(m_log) ? OutputLines(ReadFileBytes(m_log)) : std::vector<std::string>();
}

THandle StandInSetup::Start(const std::string& arguments) const {
    std::string commandLine = Quote(m_program) + " " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        throw std::runtime_error("cannot start " + m_program);
    const THandle thread(process.hThread);  // only the process is waited on
    return THandle(process.hProcess);
}

StandInSetup AddSetup(TestSupportCd& cd, const std::string& path, const SetupScript& script) {
    cd.AddItem(path);
    return StandInSetup(cd.Root() + "Bin\\" + path, script);
}

ProgramFolder::ProgramFolder(const std::string& name, const std::string& module)
    : m_path(m_dir / (name + "\\")), m_tasks("tasks") {
    if (!CreateDirectoryA(m_path.c_str(), nullptr)) throw std::runtime_error("cannot create " + m_path);
    if (!module.empty() && !CopyFileA(ModuleSource(module).c_str(), (m_path + "VeZoveRaded.dll").c_str(), FALSE))
        throw std::runtime_error("cannot copy " + module);
    if (!CopyFileA((DeliverablesDir() + "Loading.exe").c_str(), (m_path + "Loading.exe").c_str(), FALSE))
        throw std::runtime_error("cannot copy Loading.exe");
    WriteFileBytes(m_path + "VeZoveRaded.ini", "[Tasks]\r\nKey=" + m_tasks.Path() + "\r\n");
    WriteFileBytes(m_path + "Loading.ini", "[Loading]\r\nKey=" + m_tasks.Path() + "\r\n");
}

ProgramFolder::~ProgramFolder() = default;

namespace {

const char kRunOnce[] = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";

std::atomic<int> rebootCount{0};
std::atomic<UINT> rebootFlags{0};
std::atomic<BOOL> rebootAnswer{TRUE};

BOOL RecordReboot(UINT flags, DWORD) {
    ++rebootCount;
    rebootFlags = flags;
    return rebootAnswer;
}

}  // namespace

std::string RunOnceValue() {
    TRegistry key;
    key.SetRootKey(HKEY_CURRENT_USER);
    if (!key.OpenKey(kRunOnce, false) || !key.ValueExists("TavoDorvane")) return "<none>";
    return key.ReadString("TavoDorvane");
}

void ClearRunOnceValue() {
    TRegistry key;
    key.SetRootKey(HKEY_CURRENT_USER);
    if (key.OpenKey(kRunOnce, false) && key.ValueExists("TavoDorvane")) key.DeleteValue("TavoDorvane");
}

RecordedReboots::RecordedReboots(BOOL answer) {
    rebootCount = 0;
    rebootFlags = 0;
    rebootAnswer = answer;
    m_previous = SetExitWindowsCall(RecordReboot);
}

RecordedReboots::~RecordedReboots() { SetExitWindowsCall(m_previous); }

int RecordedReboots::Count() const { return rebootCount; }

UINT RecordedReboots::LastFlags() const { return rebootFlags; }

}  // namespace testing_support
