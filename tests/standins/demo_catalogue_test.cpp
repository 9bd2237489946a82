// The demo support CD's catalogue as the launcher writes it and the installer
// reads it: the rows, their prerequisites and where their checks look.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_builder.h"
#include "fake_model.h"
#include "launcher_cd.h"

using testing_support::LauncherCd;
using testing_support::ProfileWrittenLog;
using testing_support::ReadFileBytes;
using testing_support::SameBytes;
using testing_support::WindowsCatalogue;
using testing_support::WindowsDirFiles;

namespace {

std::string DemoCatalogue() {
    HRSRC found = FindResourceA(nullptr, "DEMO_CATALOGUE", MAKEINTRESOURCEA(10));  // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    if (!loaded) return std::string();
    return std::string(static_cast<const char*>(LockResource(loaded)), SizeofResource(nullptr, found));
}

class DemoCd : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string catalogue = DemoCatalogue();
        ASSERT_FALSE(catalogue.empty());
        cd.WriteCatalogueSource(catalogue);
        cd.Script("Wait=1\r\n");
        ASSERT_EQ(cd.Run("").exitCode, 7u) << "the launcher did not start the installer";
    }

    std::vector<std::string> Read(int tab) {
        model.tab = tab;
        EXPECT_TRUE(model.ReadSetupItems("Kocd_tmp.ini"));
        std::vector<std::string> titles;
        for (const auto& item : model.items) titles.push_back(item->Title);
        return titles;
    }

    std::vector<std::string> Prerequisites(int index) {
        TStringList list;
        model.CollectPrerequisites(index, list);
        std::vector<std::string> numbers;
        for (int i = 0; i < list.Count(); ++i) numbers.push_back(list[i]);
        return numbers;
    }

    WindowsDirFiles files;
    LauncherCd cd;
    FakeModel model;
};

using Texts = std::vector<std::string>;

TEST_F(DemoCd, ListsTheDriversWithTheirPrerequisitesAndFindsTheCdItCameFrom) {
    EXPECT_EQ(Read(0), (Texts{"Chipset Driver", "Audio Driver", "LAN Driver", "RAID Driver", "Graphics Driver"}));
    EXPECT_EQ(model.supportFlag, 2);
    EXPECT_TRUE(model.LocateSourceRoot());
    EXPECT_EQ(lstrcmpiA(model.sourceRoot.c_str(), cd.Root().c_str()), 0) << model.sourceRoot;
    EXPECT_TRUE(model.warnings.empty());

    EXPECT_EQ(Prerequisites(0), Texts{});
    EXPECT_EQ(Prerequisites(1), Texts{"1"});
    EXPECT_EQ(Prerequisites(2), Texts{"1"});
    EXPECT_EQ(Prerequisites(3), Texts{});
    EXPECT_EQ(model.items[3]->Install.Reboot, "1");
    EXPECT_FALSE(model.items[4]->Installable);

    // One registry value per item tells its version and that its setup is done.
    for (const auto& item : model.items) {
        SCOPED_TRACE(item->Title);
        const std::string place = "HKEY_LOCAL_MACHINE\\SOFTWARE\\DemoBoard\\" + item->Path.substr(0, item->Path.size() - 1);
        ASSERT_EQ(item->VerUtil.versions.size(), 1u);
        EXPECT_EQ(item->VerUtil.versions[0].RegistryPath, place);
        EXPECT_EQ(item->VerUtil.versions[0].RegistryValueName, "Version");
        EXPECT_EQ(item->Install.FinishRegistryPath, place);
        EXPECT_EQ(item->Install.FinishRegistryValue, item->Version);
    }
}

TEST_F(DemoCd, ListsTheUtilitiesOnTheirOwnTab) { EXPECT_EQ(Read(1), Texts{"Hardware Monitor"}); }

// The run log made from the catalogue as the launcher wrote it, at the start
// and at GO, holds the bytes that the profile functions wrote into it when
// they made it key by key.
TEST_F(DemoCd, TheRunLogHoldsTheBytesTheProfileFunctionsWrite) {
    Read(0);
    ASSERT_TRUE(model.LocateSourceRoot());
    ASSERT_TRUE(model.CreateRunLog());
    ProfileWrittenLog expected(ReadFileBytes(WindowsCatalogue()));
    expected.Write("InitialDir", model.sourceRoot);
    const std::string log = TFormZKModel::WindowsFilePath("Kocd_log.ini");
    EXPECT_TRUE(SameBytes(ReadFileBytes(log), expected.Bytes()));

    model.ticks = {true, false, true, false, true};
    model.items[0]->Done = "1";
    model.items[0]->OldVersion = "9.1.1.1014";
    ASSERT_TRUE(model.WriteLogIni());
    expected.WriteRunState(model);
    EXPECT_TRUE(SameBytes(ReadFileBytes(log), expected.Bytes()));
}

}  // namespace
