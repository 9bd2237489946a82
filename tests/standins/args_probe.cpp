// Stands in for a program that a stand-in starts: writes its arguments (as they
// stand on its command line) and its working folder, one a line, into
// "probe_record.txt" beside itself, and ends with exit code 7.
#include <windows.h>

#include <fstream>

#include "standin_support.h"
#include "sysutils.h"

int main() {
    char folder[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof folder, folder);
    std::ofstream record(standin::FolderOf(GetModuleName(nullptr)) + "\\probe_record.txt", std::ios::binary);
    record << standin::OwnArguments() << "\n" << folder << "\n";
    return record.good() ? 7 : 1;
}
