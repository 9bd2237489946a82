#include <windows.h>

#include <cctype>
#include <vector>

#include "formzk_model.h"
#include "language.h"
#include "sysutils.h"

bool TFormZKModel::LocateSourceRoot() {
    if (!sourceRoot.empty() && FileExists(sourceRoot + "ver.tag")) return true;
    // Run from the CD: the launcher lies in the folder above the program, and
    // the root one level further up.
    const std::string programFolder = ProgramFolder();
    if (FileExists(programFolder + "..\\Zoradid.exe")) {
        sourceRoot = programFolder + "..\\..\\";
        return true;
    }
    sourceRoot = FindSupportCD();
    return !sourceRoot.empty();
}

namespace {

std::vector<std::string> CdRomRoots() {
    std::vector<char> list(1024);
    DWORD length;
    while ((length = GetLogicalDriveStringsA(static_cast<DWORD>(list.size()), list.data())) > list.size())
        list.assign(length + 1, '\0');
    std::vector<std::string> roots;
    for (const std::string& root : SplitNulSeparated(list.data(), length))
        if (GetDriveTypeA(root.c_str()) == DRIVE_CDROM) roots.push_back(root);
    return roots;
}

}  // namespace

std::string TFormZKModel::FindSupportCD() {
    // The drives are listed once: a disc inserted after a prompt is looked for
    // in the drives already known.
    const std::vector<std::string> roots = CdRomRoots();
    for (int prompt = 0; prompt < 2; ++prompt) {
        for (const std::string& root : roots) {
            const int drive = std::toupper(static_cast<unsigned char>(root[0])) - 'A' + 1;
            if (DiskSize(drive) == -1) continue;  // no disc, or not ready
            if (FileExists(root + "ver.tag")) return root;
        }
        ShowMessageDlg(TranslateStr("Please insert the Support CD and then click OK !"), DialogButtons::ok);
    }
    return std::string();
}
