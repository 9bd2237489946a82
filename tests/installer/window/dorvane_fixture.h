// A test support CD and its catalogue for runs of the real Dorvane.exe: items
// whose checks read a registry key of the test's own and whose stand-in setups
// write the versions there.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "catalogue_builder.h"
#include "dorvane_window.h"
#include "runner_support.h"

namespace testing_support {

// Item n of the drivers tab in folder "Item<n>\", offering `version`; its
// checks read the value "Version" of `itemKey` (a catalogue registry path):
// installed when it is there, finished when it holds `version`. `keys`
// replace or add catalogue keys of the item.
void AddDriverItem(CatalogueBuilder& cat, int n, const std::string& itemKey, const std::string& version,
                   const std::map<std::string, std::string>& keys = {});
// The script of a setup that writes `version` there, and whose uninstall
// removes it.
SetupScript InstallScript(const std::string& itemKey, const std::string& version);

class DorvaneTest : public ::testing::Test {
protected:
    DorvaneTest();
    ~DorvaneTest() override;

    std::string ItemKey(int n) const { return key.Path() + "\\Item" + std::to_string(n); }
    // Item n of the drivers tab in folder "Item<n>\", offering `version`;
    // installed when its key holds a version, finished when it holds `version`.
    void Item(int n, const std::string& version = "2.0", std::map<std::string, std::string> keys = {});
    // Item n is installed in `version` before the program starts.
    void Installed(int n, const std::string& version) const { key.SetString("Version", version, "Item" + std::to_string(n)); }
    // The script of a setup that installs `version` of item n.
    SetupScript Installs(int n, const std::string& version = "2.0") const;
    // `script` for the setup of item n, held at its start until Release(n)
    // is called (a minute at the latest), so that a test looks at the run
    // while that item is being installed.
    SetupScript OnRelease(int n, SetupScript script);
    void Release(int n) const;
    StandInSetup Setup(int n, const SetupScript& script);
    // Writes the catalogue (with the CD root) and starts the program.
    std::unique_ptr<Dorvane> Start(const std::string& arguments, std::map<std::string, std::string> environment = {});

    WindowsDirFiles files;
    ScratchKey key{"dorvane"};
    TestSupportCd cd;
    CatalogueBuilder cat;
    std::unique_ptr<DorvaneFolder> folder = std::make_unique<DorvaneFolder>();
    TempDir scratch;
    std::string rebootLog = scratch / "reboots.log";

private:
    std::string Gate(int n) const { return scratch / ("release" + std::to_string(n)); }
    std::string SetupProgram(int n) const { return cd.Root() + "Bin\\Item" + std::to_string(n) + "\\TavoSetup.exe"; }
    std::set<int> m_held;
};

}  // namespace testing_support
