// Reboot and resume: the program folder copied into the Windows directory,
// the restart after the next logon registered, the run log written and the
// reboot requested; and the registration withdrawn at the end of a run.
#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include "formzk_model.h"
#include "language.h"
#include "registry.h"
#include "sysutils.h"
#include "task_scheduler.h"
#include "util/os_version.h"
#include "util/reboot.h"
#include "util/windows_dir.h"

namespace {

const char kRunOnceKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
const char kRunOnceValue[] = "TavoDorvane";
const char kTaskName[] = "TAVODorvane";

// Quoted when it holds a blank, so that the command starts this program and
// no other whose path is a prefix of it.
std::string QuotedProgram(const std::string& path) {
    return path.find(' ') == std::string::npos ? path : "\"" + path + "\"";
}

std::string WithoutTrailingBackslash(std::string folder) {
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return folder;
}

// A text ended by the two zero characters that SHFileOperation's lists need.
std::string FileList(const std::string& path) { return path + std::string(2, '\0'); }

// A RunOnce key that cannot be opened or written is passed over silently.
void WriteRunOnce(const std::string& command) {
    TRegistry key;
    key.SetRootKey(HKEY_CURRENT_USER);
    try {
        if (key.OpenKey(kRunOnceKey, true)) key.WriteString(kRunOnceValue, command);
    } catch (const ERegistryException&) {
    }
}

void DeleteRunOnce() {
    TRegistry key;
    key.SetRootKey(HKEY_CURRENT_USER);
    if (key.OpenKey(kRunOnceKey, true) && key.ValueExists(kRunOnceValue)) key.DeleteValue(kRunOnceValue);
}

}  // namespace

std::string TFormZKModel::ResumeParameter() const {
    std::string parameter = "1" + IntToStr(tab);
    for (const std::string& p : params) {
        if (LowerCase(p).find("-i") == std::string::npos) continue;
        // Quoted when it holds a blank, so that it comes back as one parameter.
        parameter += " " + (p.find(' ') == std::string::npos ? p : "\"" + p + "\"");
        break;
    }
    return parameter;
}

std::string TFormZKModel::CopyFolder() const {
    return GetWindowsDir() + "\\" + ExtractFileName(WithoutTrailingBackslash(ProgramFolder()));
}

std::string TFormZKModel::CopyProgram() const { return CopyFolder() + "\\" + ProgramFileName(); }

bool TFormZKModel::CopySelfToWindowsDir() {
    const std::string source = WithoutTrailingBackslash(ProgramFolder());
    // Already the copy, as in a resumed run. Paths name files in any case.
    if (SameText(CopyFolder(), source)) return true;
    std::string windowsDir = GetWindowsDir();
    if (windowsDir.size() == 2) windowsDir += "\\";  // a drive root
    const std::string from = FileList(source);
    const std::string to = FileList(windowsDir);
    SHFILEOPSTRUCTA operation{};
    operation.wFunc = FO_COPY;
    operation.pFrom = from.c_str();
    operation.pTo = to.c_str();
    // No shell box either: a failure is reported by the caller, and an
    // unattended run must not stop at a question.
    operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;
    return SHFileOperationA(&operation) == 0 && !operation.fAnyOperationsAborted;
}

void TFormZKModel::RegisterResume(char mode) {
    if (mode != 'w' && mode != 'd') return;
    if (!IsVistaOrLater()) {
        if (mode == 'w')
            WriteRunOnce(QuotedProgram(CopyProgram()) + " " + ResumeParameter());
        else
            DeleteRunOnce();
        return;
    }
    // COM stays initialised on this thread.
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
        SystemBox("CoInitializeEx failed.", "", MB_ICONWARNING, true);
        if (mode == 'd') return;
    } else {
        TTaskSchd scheduler([this](const std::string& text) { SystemBox(text, "", MB_ICONERROR, false); });
        if (scheduler.Load(ProgramFolder() + "VeZoveRaded.dll")) {
            if (mode == 'w')
                scheduler.RegisterScheduledTask(kTaskName, CopyProgram(), ResumeParameter());
            else
                scheduler.DeleteScheduleTask(kTaskName);
        }
    }
    if (mode == 'w') WriteRunOnce(QuotedProgram(CopyFolder() + "\\Loading.exe"));
}

bool TFormZKModel::RebootNow() {
    if (!copyDone) {
        if (CopySelfToWindowsDir())
            copyDone = true;
        else
            SystemBox("Copying TAVO Dorvane failed...", "TAVO Dorvane", MB_ICONWARNING, false);
    }
    RegisterResume('w');
    try {
        WriteLogIni();
    } catch (const EIniFileException& e) {
        // A restart from a log without this run's state would run the item
        // that asked for the reboot again, and reboot again: no restart then.
        RegisterResume('d');
        NoteWorkerFailure(e.Message());
        return false;
    }
    if (RebootSystem(specifiedOS)) return true;
    NoteWorkerFailure(
        TranslateStr("The system could not be restarted. Please restart it to complete the installation."));
    return false;
}
