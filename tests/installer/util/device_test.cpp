#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "device_info_set.h"
#include "support/thread.h"
#include "sysutils.h"
#include "test_device.h"
#include "verutil.h"

using testing_support::ProcessTag;
using testing_support::TestDevice;

namespace {

// Identifiers no other device of the prefix carries.
const std::string kVendorDevice = "PCI\\VEN_D0A1&DEV_" + ProcessTag();
// Built from the constant above, which must stay first, since constants of one source file are
// initialized in their order of declaration.
const std::string kFullId = kVendorDevice + "&SUBSYS_00011043&REV_02";

TVersionInfo DeviceCheck(const std::string& hardwareId) {
    TVersionInfo check;
    check.Type = 3;
    check.HardwareID = hardwareId;
    return check;
}

TEST(FindDeviceByHardwareId, GivesTheFirstMatchingIdentifierAndTheDriverKey) {
    TestDevice device({"ROOT\\OTHER_" + ProcessTag(), kFullId, kVendorDevice});
    device.SetDriverValues({{"DriverVersion", "6.1.7600.16385"}});
    ASSERT_FALSE(device.DriverKey().empty());

    // The search ignores case and accepts a part from anywhere in an identifier. The first wanted
    // text occurs in both the second and third identifiers, and the earlier, longer one is
    // returned in upper case.
    for (const std::string& wanted : {kVendorDevice, LowerCase(kVendorDevice), "DEV_" + ProcessTag() + "&SUBSYS"}) {
        SCOPED_TRACE(wanted);
        std::string driverKey;
        EXPECT_EQ(FindDeviceByHardwareId(wanted, driverKey), UpperCase(kFullId));
        EXPECT_EQ(driverKey, device.DriverKey());
    }

    // Without a match the caller's key is left as it was, so the return value has to be checked
    // before the key is used.
    std::string driverKey = "untouched";
    EXPECT_EQ(FindDeviceByHardwareId("PCI\\VEN_D0A1&DEV_NONE" + ProcessTag(), driverKey), "");
    EXPECT_EQ(driverKey, "untouched");
    EXPECT_EQ(FindDeviceByHardwareId("", driverKey), "");
    EXPECT_EQ(driverKey, "untouched");
}

// The identifiers among `ids` that present devices carry, in upper case, in
// the order of a walk over all present devices.
std::vector<std::string> WalkOrder(const std::vector<std::string>& ids) {
    std::vector<std::string> found;
    TDevInfoSet set(SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES));
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(set.Get(), index, &device); ++index) {
        std::vector<char> list(4096);
        if (!SetupDiGetDeviceRegistryPropertyA(set.Get(), &device, SPDRP_HARDWAREID, nullptr,
                                               reinterpret_cast<BYTE*>(list.data()), static_cast<DWORD>(list.size()),
                                               nullptr))
            continue;
        for (const std::string& carried : SplitNulSeparated(list.data(), list.size()))
            for (const std::string& id : ids)
                if (SameText(carried, id)) found.push_back(UpperCase(id));
    }
    return found;
}

TEST(FindDeviceByHardwareId, TheFirstMatchingDeviceOfTheWalkWins) {
    const std::string firstId = kVendorDevice + "&SUBSYS_00011043&REV_02";
    const std::string secondId = kVendorDevice + "&SUBSYS_00021043&REV_03";
    TestDevice one({firstId});
    one.SetDriverValues({{"DriverVersion", "1.0"}});
    TestDevice two({secondId});
    two.SetDriverValues({{"DriverVersion", "2.0"}});
    const std::vector<std::string> order = WalkOrder({firstId, secondId});
    ASSERT_EQ(order.size(), 2u);
    const bool oneFirst = order[0] == UpperCase(firstId);

    std::string driverKey;
    EXPECT_EQ(FindDeviceByHardwareId(kVendorDevice, driverKey), order[0]);
    EXPECT_EQ(driverKey, oneFirst ? one.DriverKey() : two.DriverKey());
    bool defaultDriver = true;
    EXPECT_EQ(DeviceCheck(kVendorDevice).GetVersion(defaultDriver), oneFirst ? "1.0" : "2.0");
}

TEST(FindDeviceByHardwareId, ReadsAnIdentifierListOfAnyLength) {
    std::vector<std::string> ids;
    // Sixty fillers of at least 22 characters come to more than 1300 before the wanted one, so a
    // read that cuts the list short would miss it.
    for (int i = 0; i < 60; ++i) ids.push_back("ACPI\\FILLER_" + ProcessTag() + "_" + std::to_string(i) + "_PADDING");
    ids.push_back(kFullId);
    TestDevice device(ids);
    device.SetDriverValues({});
    std::string driverKey;
    EXPECT_EQ(FindDeviceByHardwareId(kVendorDevice, driverKey), UpperCase(kFullId));
    EXPECT_EQ(driverKey, device.DriverKey());
}

// A device that is found but has no driver clears the caller's key, unlike a search that finds no
// device.
TEST(FindDeviceByHardwareId, LeavesTheDriverKeyEmptyForADeviceWithoutDriver) {
    TestDevice device({kFullId});
    std::string driverKey = "untouched";
    EXPECT_EQ(FindDeviceByHardwareId(kVendorDevice, driverKey), UpperCase(kFullId));
    EXPECT_EQ(driverKey, "");
    bool defaultDriver = true;
    EXPECT_EQ(DeviceCheck(kVendorDevice).GetVersion(defaultDriver), "");
    EXPECT_FALSE(defaultDriver);
}

TEST(DeviceVersionCheck, ReadsTheDriversVersionAndProvider) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> driver;
        std::string hardwareId;
        std::string version;
        bool defaultDriver;
    };
    // Text from the comma on is dropped and the rest is trimmed, but without a comma the
    // identifier is used as it stands. In the last case the trailing blank therefore matches
    // nothing, as the real identifier goes on with an ampersand. The provider must equal Microsoft
    // as a whole, in whatever case.
    const Case cases[] = {
        {"vendor's driver", {{"DriverVersion", "8.2.0.1"}, {"ProviderName", "Acme"}}, kVendorDevice, "8.2.0.1",
         false},
        {"text after the comma ignored", {{"DriverVersion", "8.2.0.1"}, {"ProviderName", "Acme"}},
         " " + LowerCase(kVendorDevice) + "\t, Acme LAN", "8.2.0.1", false},
        {"Windows default driver", {{"DriverVersion", "5.1.2600.0"}, {"ProviderName", "microsoft"}}, kVendorDevice,
         "5.1.2600.0", true},
        {"default driver without version", {{"ProviderName", "Microsoft"}}, kVendorDevice, "", true},
        {"provider only similar", {{"DriverVersion", "1.0"}, {"ProviderName", "Microsoft Corp"}}, kVendorDevice, "1.0",
         false},
        {"no provider", {{"DriverVersion", "1.0"}}, kVendorDevice, "1.0", false},
        {"blank before the comma kept without one", {{"DriverVersion", "1.0"}}, kVendorDevice + " ", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDevice device({kFullId});
        device.SetDriverValues(c.driver);
        // Starts as the opposite of the expected flag, so a call that does not set it fails the
        // test.
        bool defaultDriver = !c.defaultDriver;
        EXPECT_EQ(DeviceCheck(c.hardwareId).GetVersion(defaultDriver), c.version);
        EXPECT_EQ(defaultDriver, c.defaultDriver);
    }
}

TEST(DeviceVersionCheck, WithoutTheDeviceHoldsButFindsNoVersion) {
    {
        // The inner block ends the device's life before the check. Its Microsoft driver would set
        // the flag if it were still found.
        TestDevice device({kFullId});
        device.SetDriverValues({{"DriverVersion", "2.0"}, {"ProviderName", "Microsoft"}});
    }
    TVersionInfo check = DeviceCheck(kVendorDevice);
    EXPECT_TRUE(check.IsExist());
    bool defaultDriver = true;
    EXPECT_EQ(check.GetVersion(defaultDriver), "");
    EXPECT_FALSE(defaultDriver);
}

// Each check overwrites the flag of the one before. With the device last, its Microsoft provider
// leaves true. With the missing registry value last, the flag ends up false.
TEST(DeviceVersionCheck, TheLastChecksDefaultDriverFlagStandsWhenNoneFindsAVersion) {
    TestDevice device({kFullId});
    device.SetDriverValues({{"ProviderName", "Microsoft"}});
    TVersionInfo missingValue;
    missingValue.Type = 0;
    missingValue.RegistryPath = "HKCU\\Software\\SupportCDTests\\missing" + ProcessTag();
    missingValue.RegistryValueName = "Version";

    TVerUtil checks;
    checks.versions = {missingValue, DeviceCheck(kVendorDevice)};
    bool defaultDriver = false;
    EXPECT_EQ(checks.GetVersion(defaultDriver), "");
    EXPECT_TRUE(defaultDriver);

    checks.versions = {DeviceCheck(kVendorDevice), missingValue};
    EXPECT_EQ(checks.GetVersion(defaultDriver), "");
    EXPECT_FALSE(defaultDriver);
}

// The walk's warning is a system box of its own: found by its caption, read,
// and closed with its OK button.
TEST(DeviceWalkWarning, IsAnOwnerlessWarningWithAnOkButton) {
    testing_support::Thread shown(WarnDeviceWalkFailed);
    HWND box = nullptr;
    for (int i = 0; i < 200 && !box; ++i) {
        box = FindWindowA("#32770", "Dorvane - VersionUtil");
        if (!box) Sleep(50);
    }
    ASSERT_NE(box, nullptr);
    char text[256] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    EXPECT_STREQ(text, "Enumerating device Failed !!");
    EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);

    HICON warning = LoadIcon(nullptr, IDI_WARNING);
    bool warningIcon = false;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
            reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0)) == warning)
            warningIcon = true;
    EXPECT_TRUE(warningIcon);
    HWND ok = GetDlgItem(box, IDOK);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(IsWindowVisible(ok));
    for (int id : {IDCANCEL, IDYES, IDNO}) {
        HWND other = GetDlgItem(box, id);
        EXPECT_TRUE(!other || !IsWindowVisible(other)) << "button " << id;
    }
    PostMessageA(box, WM_COMMAND, IDOK, reinterpret_cast<LPARAM>(ok));
    shown.join();
}

}  // namespace
