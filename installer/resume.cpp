// Reboot and resume: the program folder copied into the Windows directory,
// the restart after the next logon registered, the run log written and the
// reboot requested; and the registration withdrawn at the end of a run.
#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include "formzk_model.h"
#include "handles.h"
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

// Every file below `source` lies at the same place below `copy`, with the
// same size. The shell's copy may report success for files it could not copy
// (Wine's does), so its result alone does not say that the copy is whole.
bool HoldsEveryFile(const std::string& source, const std::string& copy) {
    WIN32_FIND_DATAA entry;
    TFindHandle search(FindFirstFileA((source + "\\*").c_str(), &entry));
    if (!search) return false;
    do {
        const std::string name = entry.cFileName;
        if (name == "." || name == "..") continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (!HoldsEveryFile(source + "\\" + name, copy + "\\" + name)) return false;
            continue;
        }
        WIN32_FILE_ATTRIBUTE_DATA copied;
        if (!GetFileAttributesExA((copy + "\\" + name).c_str(), GetFileExInfoStandard, &copied) ||
            (copied.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || copied.nFileSizeLow != entry.nFileSizeLow ||
            copied.nFileSizeHigh != entry.nFileSizeHigh)
            return false;
    } while (FindNextFileA(search.Get(), &entry));
    return GetLastError() == ERROR_NO_MORE_FILES;
}

// A text ended by the two zero characters that SHFileOperation's lists need.
std::string FileList(const std::string& path) { return path + std::string(2, '\0'); }

// False when the RunOnce key cannot be opened or the value not written.
bool WriteRunOnce(const std::string& command) {
    TRegistry key;
    key.SetRootKey(HKEY_CURRENT_USER);
    try {
        if (!key.OpenKey(kRunOnceKey, true)) return false;
        key.WriteString(kRunOnceValue, command);
        return true;
    } catch (const ERegistryException&) {
        return false;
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
    return SHFileOperationA(&operation) == 0 && !operation.fAnyOperationsAborted &&
           HoldsEveryFile(source, CopyFolder());
}

bool TFormZKModel::RegisterResume(char mode) {
    if (mode == 'w') return RegisterRestart();
    if (mode != 'd') return true;
    if (!IsVistaOrLater()) {
        DeleteRunOnce();
        return true;
    }
    // COM stays initialised on this thread.
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
        SystemBox("CoInitializeEx failed.", "", MB_ICONWARNING, true);
        return true;
    }
    TTaskSchd scheduler([this](const std::string& text) { SystemBox(text, "", MB_ICONERROR, false); });
    if (scheduler.Load(ProgramFolder() + "VeZoveRaded.dll")) scheduler.DeleteScheduleTask(kTaskName);
    return true;
}

// Each step that fails takes back what the steps before it registered, so
// that nothing starts after the logon from a registration that is not whole.
bool TFormZKModel::RegisterRestart() {
    if (!IsVistaOrLater()) return WriteRunOnce(QuotedProgram(CopyProgram()) + " " + ResumeParameter());
    // COM stays initialised on this thread.
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
        SystemBox("CoInitializeEx failed.", "", MB_ICONWARNING, true);
        return false;
    }
    TTaskSchd scheduler([this](const std::string& text) { SystemBox(text, "", MB_ICONERROR, false); });
    if (!scheduler.Load(ProgramFolder() + "VeZoveRaded.dll")) return false;
    // The module answers 0 when it has registered the task.
    if (scheduler.RegisterScheduledTask(kTaskName, CopyProgram(), ResumeParameter()) != 0 ||
        !WriteRunOnce(QuotedProgram(CopyFolder() + "\\Loading.exe"))) {
        scheduler.DeleteScheduleTask(kTaskName);
        return false;
    }
    return true;
}

bool TFormZKModel::RebootNow() {
    if (!copyDone) {
        if (!CopySelfToWindowsDir()) {
            SystemBox("Copying TAVO Dorvane failed...", "TAVO Dorvane", MB_ICONWARNING, false);
            return RestartNotSetUp();
        }
        copyDone = true;
    }
    if (!RegisterResume('w')) return RestartNotSetUp();
    if (!WriteLogIni()) {
        // A restart from a log without this run's state would run the item
        // that asked for the reboot again, and reboot again: no restart then.
        RegisterResume('d');
        NoteWorkerFailure(RunLogFailure());
        return false;
    }
    if (RebootSystem(specifiedOS)) return true;
    NoteWorkerFailure(
        TranslateStr("The system could not be restarted. Please restart it to complete the installation."));
    return false;
}

// Nothing would continue the run after a reboot: the run ends here instead.
bool TFormZKModel::RestartNotSetUp() {
    NoteWorkerFailure(TranslateStr("The installation could not be set up to continue after a restart. Please "
                                   "restart the computer and run the Support CD again."));
    return false;
}
