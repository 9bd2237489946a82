#include "windows_dir.h"

#include <windows.h>

#include <vector>

namespace {

// Read whole, however long the path: a cut-off directory would name the
// catalogue somewhere else.
std::string ReadWindowsDirectory() {
    std::vector<char> buf(256);
    for (;;) {
        UINT n = GetWindowsDirectoryA(buf.data(), static_cast<UINT>(buf.size()));
        if (n == 0) return std::string();
        if (n < buf.size()) return std::string(buf.data(), n);
        buf.resize(n + 1);
    }
}

bool IsDriveRoot(const std::string& dir) { return dir.size() == 3; }

}  // namespace

std::string WindowsDirForm(const std::string& dir) { return IsDriveRoot(dir) ? dir.substr(0, 2) : dir; }

std::string FileInWindowsDir(const std::string& dir, const std::string& name) {
    return IsDriveRoot(dir) ? dir + name : dir + "\\" + name;
}

std::string GetWindowsDir() { return WindowsDirForm(ReadWindowsDirectory()); }

std::string FileInWindowsDir(const std::string& name) { return FileInWindowsDir(ReadWindowsDirectory(), name); }
