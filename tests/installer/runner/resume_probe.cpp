// Registers or withdraws the restart as the installer does, from the folder it
// runs in, and prints what it left: for the branch before Windows 6, which
// only a prefix that reports such a version can show.
//
//   resume_probe version                 prints "version=<major>.<minor>"
//   resume_probe register|withdraw ARGS  ARGS are the installer's parameters;
//                                        prints "box=<text>" for each box shown,
//                                        then "runonce=<value or <none>>"
#include <windows.h>

#include <cstdio>
#include <string>

#include "windowless_model.h"
#include "registry.h"

namespace {

std::string RunOnceValue() {
    TRegistry key;
    key.SetRootKey(HKEY_CURRENT_USER);
    if (!key.OpenKey("Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce", false) ||
        !key.ValueExists("TavoDorvane"))
        return "<none>";
    return key.ReadString("TavoDorvane");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "version") {
        OSVERSIONINFOA info{};
        info.dwOSVersionInfoSize = sizeof info;
        GetVersionExA(&info);
        std::printf("version=%lu.%lu\n", info.dwMajorVersion, info.dwMinorVersion);
        return 0;
    }
    if (command != "register" && command != "withdraw") return 2;
    TWindowlessModel model;
    model.report = [](const std::string& text) { std::printf("box=%s\n", text.c_str()); };
    model.params.assign(argv + 2, argv + argc);
    model.RegisterResume(command == "register" ? 'w' : 'd');
    std::printf("runonce=%s\n", RunOnceValue().c_str());
    return 0;
}
