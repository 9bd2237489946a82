// A support CD for the setup launcher, in a scratch folder whose name holds a
// blank: "ver.tag" in its root, the launcher and its catalogue source in
// "Bin", and a probe (args_probe) in the installer's place, "Bin\Dorvane".
#pragma once

#include <string>
#include <vector>

#include "support/test_support.h"

namespace testing_support {

class LauncherCd {
public:
    LauncherCd();

    // Folders, each ending in "\".
    const std::string& Root() const { return m_root; }
    const std::string& Bin() const { return m_bin; }
    const std::string& Installer() const { return m_installer; }
    // Scratch space beside the CD.
    const TempDir& Dir() const { return m_dir; }

    void WriteCatalogueSource(const std::string& text) const;
    // Writes "Bin\Zoradid.ini": the section [Zoradid] with the given lines.
    void Script(const std::string& settings) const;
    RunResult Run(const std::string& arguments) const;

private:
    TempDir m_dir;
    std::string m_root, m_bin, m_installer;
};

// What the probe in the folder recorded: its arguments, then its working
// folder; throws when it recorded nothing.
std::vector<std::string> ProbeRecord(const std::string& folder);

// The installer's catalogue in the Windows directory.
std::string WindowsCatalogue();
// A value of an INI file, "(missing)" when it is not there.
std::string Profile(const std::string& file, const char* section, const char* key);

}  // namespace testing_support
