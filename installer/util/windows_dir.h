// The Windows directory and the installer's files in it. The directory is read
// afresh on each call, from whichever thread calls; when Windows cannot give
// it, the directory is "" (and a file in it is "\" and the name).
#pragma once

#include <string>

// The Windows directory without a trailing "\" (C:\ gives C:).
std::string GetWindowsDir();
// The two forms above, applied to a directory as read: a directory of exactly
// three characters is taken to be a drive root ending in "\".
std::string WindowsDirForm(const std::string& dir);
std::string FileInWindowsDir(const std::string& dir, const std::string& name);
// The full path of a file in the system's Windows directory.
std::string FileInWindowsDir(const std::string& name);
