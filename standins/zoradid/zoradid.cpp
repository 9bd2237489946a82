// Stand-in for the support CD's setup launcher. On the CD it lies in the folder
// between the CD root and the installer's folder:
//
//   <root>\ver.tag
//   <root>\Bin\Zoradid.exe      this program, with Zoradid.ini when scripted
//   <root>\Bin\Catalogue.ini    the catalogue source
//   <root>\Bin\Dorvane\Dorvane.exe
//
// The catalogue source is the installer's catalogue as the CD ships it. The
// launcher copies it into the Windows directory as "Kocd_tmp.ini", every key as
// it stands, except that [SETUP_ITEM] "InitialDir" becomes the CD root (a full
// path ending in "\"), so that the installer finds the CD wherever it runs
// from. The copy replaces an older catalogue only once it is complete.
//
// Then it starts the installer in the installer's folder with the command line
//   <start parameter> <the launcher's own arguments, as given>
// The start parameter is left out when the own arguments already hold a start
// mode (a word beginning with "0" or "1").
//
// Zoradid.ini beside it changes what it does (paths absolute or relative to
// the launcher's folder):
//   [Zoradid]
//   Catalogue=Catalogue.ini       the catalogue source
//   Root=..                       the CD root
//   Program=Dorvane\Dorvane.exe   the program to start
//   Parameter=00                  the start parameter
//   Wait=0                        1: wait for the program and end with its exit code
//
// Exit codes: 0 the program was started (with Wait=1, the program's own code);
// 1 the catalogue source cannot be read, 2 the catalogue cannot be written,
// 3 the program cannot be started. Each failure is also told on standard error.
#include <windows.h>

#include <cstdio>
#include <string>

#include "handles.h"
#include "standin_support.h"
#include "sysutils.h"

namespace {

const int kSourceUnreadable = 1;
const int kCatalogueNotWritten = 2;
const int kProgramNotStarted = 3;

struct Settings {
    std::string catalogue;
    std::string root;
    std::string program;
    std::string parameter;
    bool wait = false;
};

Settings ReadSettings() {
    const std::string ini = standin::ScriptPath(nullptr);
    const std::string folder = standin::FolderOf(GetModuleName(nullptr));
    Settings s;
    s.catalogue = standin::ResolvePath(folder, standin::ProfileString(ini, "Zoradid", "Catalogue", "Catalogue.ini"));
    s.root = standin::ResolvePath(folder, standin::ProfileString(ini, "Zoradid", "Root", ".."));
    if (s.root.empty() || s.root.back() != '\\') s.root += '\\';
    s.program =
        standin::ResolvePath(folder, standin::ProfileString(ini, "Zoradid", "Program", "Dorvane\\Dorvane.exe"));
    s.parameter = standin::ProfileString(ini, "Zoradid", "Parameter", "00");
    s.wait = GetPrivateProfileIntA("Zoradid", "Wait", 0, ini.c_str()) == 1;
    return s;
}

std::string WindowsDirectory() {
    char buffer[MAX_PATH + 1];
    const UINT n = GetWindowsDirectoryA(buffer, sizeof buffer);
    std::string folder(buffer, n > 0 && n < sizeof buffer ? n : 0);
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder;
}

int Fail(int code, const std::string& what) {
    std::fprintf(stderr, "Zoradid: %s (error %lu)\n", what.c_str(), GetLastError());
    return code;
}

int WriteCatalogue(const Settings& s) {
    THandle source(CreateFileA(s.catalogue.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!source) return Fail(kSourceUnreadable, "cannot read the catalogue source " + s.catalogue);
    source.Close();

    const std::string windows = WindowsDirectory();
    const std::string target = windows + "Kocd_tmp.ini";
    char temp[MAX_PATH];
    if (windows.empty() || !GetTempFileNameA(windows.c_str(), "koc", 0, temp))
        return Fail(kCatalogueNotWritten, "cannot write into the Windows directory " + windows);
    // A source on a CD is read-only, and so would be its copy.
    bool written = CopyFileA(s.catalogue.c_str(), temp, FALSE) && SetFileAttributesA(temp, FILE_ATTRIBUTE_NORMAL) &&
                   WritePrivateProfileStringA("SETUP_ITEM", "InitialDir", s.root.c_str(), temp);
    if (written) {
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, temp);  // the profile cache, before the file moves
        written = MoveFileExA(temp, target.c_str(), MOVEFILE_REPLACE_EXISTING);
    }
    if (!written) {
        const int code = Fail(kCatalogueNotWritten, "cannot write the catalogue " + target);
        DeleteFileA(temp);
        return code;
    }
    return 0;
}

bool HoldsStartMode(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] == '0' || argv[i][0] == '1') return true;
    return false;
}

int StartProgram(const Settings& s, const std::string& arguments) {
    std::string commandLine = "\"" + s.program + "\"";
    if (!arguments.empty()) commandLine += " " + arguments;
    const std::string folder = standin::FolderOf(s.program);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(s.program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process))
        return Fail(kProgramNotStarted, "cannot start " + s.program);
    THandle thread(process.hThread), started(process.hProcess);
    DWORD exitCode = 0;
    if (s.wait) {
        WaitForSingleObject(started.Get(), INFINITE);
        GetExitCodeProcess(started.Get(), &exitCode);
    }
    return static_cast<int>(exitCode);
}

}  // namespace

int main(int argc, char** argv) {
    const Settings settings = ReadSettings();
    if (const int failed = WriteCatalogue(settings)) return failed;
    std::string arguments = standin::OwnArguments();
    if (!HoldsStartMode(argc, argv) && !settings.parameter.empty())
        arguments = arguments.empty() ? settings.parameter : settings.parameter + " " + arguments;
    return StartProgram(settings, arguments);
}
