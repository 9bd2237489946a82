/*
 * Builds a scratch support CD on disk, runs the launcher from it as a child program, and reads
 * back what the run left: the probe's record, the catalogue in the Windows directory and single
 * INI values. A test writes the catalogue source and the script before it calls Run, since the
 * launcher finds both in Bin at its start.
 */
#include "launcher_cd.h"

#include <windows.h>

#include <stdexcept>

namespace testing_support {

LauncherCd::LauncherCd()
    : m_root(m_dir / "Support CD\\"), m_bin(m_root + "Bin\\"), m_installer(m_bin + "Dorvane\\") {
    // Outermost folder first, because CreateDirectoryA makes only the last folder of a path.
    for (const std::string& folder : {m_root, m_bin, m_installer})
        if (!CreateDirectoryA(folder.c_str(), nullptr)) throw std::runtime_error("cannot create " + folder);
    WriteFileBytes(m_root + "ver.tag", "");
    if (!CopyFileA((DeliverablesDir() + "Zoradid.exe").c_str(), (m_bin + "Zoradid.exe").c_str(), TRUE) ||
        !CopyFileA((TestsDir() + "args_probe.exe").c_str(), (m_installer + "Dorvane.exe").c_str(), TRUE))
        throw std::runtime_error("cannot copy the launcher and the probe from " + DeliverablesDir());
}

void LauncherCd::WriteCatalogueSource(const std::string& text) const { WriteFileBytes(m_bin + "Catalogue.ini", text); }

void LauncherCd::Script(const std::string& settings) const {
    WriteFileBytes(m_bin + "Zoradid.ini", "[Zoradid]\r\n" + settings);
}

RunResult LauncherCd::Run(const std::string& arguments) const {
    return RunProgram(Quote(m_bin + "Zoradid.exe") + (arguments.empty() ? "" : " " + arguments));
}

std::vector<std::string> ProbeRecord(const std::string& folder) {
    const std::string text = ReadFileBytes(folder + "probe_record.txt");
    std::vector<std::string> lines;
    // Only text ended by a line feed counts as a line, so a record cut off in its second line
    // yields one line and the size check below throws.
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (lines.size() != 2) throw std::runtime_error("the probe left no whole record in " + folder);
    return lines;
}

std::string WindowsCatalogue() {
    char folder[MAX_PATH];
    const UINT n = GetWindowsDirectoryA(folder, sizeof folder);
    return std::string(folder, n) + "\\Kocd_tmp.ini";
}

std::string Profile(const std::string& file, const char* section, const char* key) {
    char value[1024];
    GetPrivateProfileStringA(section, key, "(missing)", value, sizeof value, file.c_str());
    return value;
}

}  // namespace testing_support
