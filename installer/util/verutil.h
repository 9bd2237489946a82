// An item's existence and version checks, and the version helpers they share.
#pragma once

#include <string>
#include <vector>

// One existence check. Type: 0 a registry value or key, 1 the version value
// under the product key, 2 a file, 3 a device; any other value never holds.
class TVerExistInfo {
public:
    int Type = -1;
    std::string VendorProductKey;
    std::string RegistryPath;
    std::string RegistryValueName;
    std::string FilePath;

    bool IsExist() const;
};

// One version check: the same places, plus the device's hardware identifier.
class TVersionInfo : public TVerExistInfo {
public:
    std::string HardwareID;

    // The version this check finds, or ""; defaultDriver tells whether it came
    // from a device running the Windows default driver.
    std::string GetVersion(bool& defaultDriver) const;
};

// The checks of one item, in catalogue order.
class TVerUtil {
public:
    std::vector<TVerExistInfo> exists;
    std::vector<TVersionInfo> versions;

    // True when at least one existence check holds.
    bool IsExist() const;
    // The first version a version check finds, or "".
    std::string GetVersion(bool& defaultDriver) const;
};

std::string ExpandPathMacros(const std::string& path);
std::string GetFileVersion(const std::string& file);
// True when candidate is newer than reference.
bool IsNewerVersion(const std::string& candidate, const std::string& reference);
// The matching hardware identifier (upper case) of the first present device
// whose identifier list contains hardwareId, or ""; driverKey receives that
// device's driver key.
std::string FindDeviceByHardwareId(const std::string& hardwareId, std::string& driverKey);
// The ownerless warning box shown when the device walk fails before its end.
void WarnDeviceWalkFailed();
