#include "dorvane_fixture.h"

#include "util/windows_dir.h"

namespace testing_support {

DorvaneTest::DorvaneTest() {
    // The tests drive the windows with mouse messages of their own.
    EXPECT_TRUE(ParkPointer()) << "the mouse pointer could not be moved away from the program's windows";
    ClearRunOnceValue();
    SetFinishValue(7);
}

DorvaneTest::~DorvaneTest() {
    // A setup still held would outlive the test in its folder.
    for (int n : m_held) {
        Release(n);
        WaitUntil([&] { return ProcessRunning(SetupProgram(n)) == 0; }, 20);
    }
    ClearRunOnceValue();
    // A reboot copies the program folder into the Windows directory.
    RemoveTree(GetWindowsDir() + "\\" + folder->Name());
}

void AddDriverItem(CatalogueBuilder& cat, int n, const std::string& itemKey, const std::string& version,
                   const std::map<std::string, std::string>& keys) {
    std::map<std::string, std::string> all = {
        {"Path", "Item" + std::to_string(n) + "\\"},
        {"Version", version},
        {"Description", "About item " + std::to_string(n)},
        {"ExistCount", "1"},
        {"Exist1Type", "0"},
        {"Exist1RegistryPath", itemKey},
        {"Exist1RegistryValueName", "Version"},
        {"VersionCount", "1"},
        {"Version1Type", "0"},
        {"Version1RegistryPath", itemKey},
        {"Version1RegistryValueName", "Version"},
        {"InstallFinishType", "0"},
        {"InstallFinishRegistryValueType", "1"},
        {"InstallFinishRegistryPath", itemKey},
        {"InstallFinishRegistryValueName", "Version"},
        {"InstallFinishRegistryValue", version},
        {"InstallFinishTimeOutSecond", "20"},
    };
    for (const auto& [k, v] : keys) all[k] = v;
    cat.Driver(n);
    for (const auto& [k, v] : all) cat.Set("(" + std::to_string(n) + ")" + k, v);
}

SetupScript InstallScript(const std::string& itemKey, const std::string& version) {
    SetupScript script;
    script.install.push_back("set|" + itemKey + "|Version|string|" + version);
    script.uninstall = {"delete-value|" + itemKey + "|Version"};
    return script;
}

void DorvaneTest::Item(int n, const std::string& version, std::map<std::string, std::string> keys) {
    AddDriverItem(cat, n, ItemKey(n), version, keys);
}

SetupScript DorvaneTest::Installs(int n, const std::string& version) const {
    return InstallScript(ItemKey(n), version);
}

SetupScript DorvaneTest::OnRelease(int n, SetupScript script) {
    m_held.insert(n);
    DeleteFileA(Gate(n).c_str());  // held anew when a test starts again
    script.install.insert(script.install.begin(), "wait-for-file|" + Gate(n) + "|60000");
    return script;
}

void DorvaneTest::Release(int n) const { WriteFileBytes(Gate(n), ""); }

StandInSetup DorvaneTest::Setup(int n, const SetupScript& script) {
    return AddSetup(cd, "Item" + std::to_string(n) + "\\", script);
}

std::unique_ptr<Dorvane> DorvaneTest::Start(const std::string& arguments, std::map<std::string, std::string> environment) {
    cat.Set("InitialDir", cd.Root());
    cat.Write();
    environment.emplace("DORVANE_TEST_REBOOT_LOG", rebootLog);
    return std::make_unique<Dorvane>(*folder, arguments, environment);
}

}  // namespace testing_support
