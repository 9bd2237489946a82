#include "verutil.h"

#include <windows.h>

#include <setupapi.h>
#include <shlobj.h>

#include <vector>

#include "device_info_set.h"
#include "registry_paths.h"
#include "sysutils.h"
#include "text_split.h"
#include "windows_dir.h"

namespace {

std::string ProductKeyPath(const std::string& vendorProductKey) {
    return "\\HKEY_LOCAL_MACHINE\\SOFTWARE\\" + vendorProductKey + "\\Dorvane";
}

std::string ProgramFilesDir() {
    char path[MAX_PATH] = {};
    // In a 32-bit process on 64-bit Windows this is the "Program Files (x86)" folder.
    return SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES, nullptr, 0, path)) ? std::string(path)
                                                                                       : std::string();
}

std::string SystemDrive() { return GetWindowsDir().substr(0, 2); }

// The digits of a version part without leading zeros: "" stands for 0, and
// numbers of any length compare by length first, then digit by digit.
std::string NumberOf(const std::string& part) {
    std::string digits;
    // Other characters are skipped and do not end the number: "007" gives "7" and "1b2" gives
    // "12".
    for (char c : part)
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
    return digits;
}

int CompareNumbers(const std::string& a, const std::string& b) {
    // Relies on NumberOf having removed leading zeros. "9" against "10" is decided by length; with
    // equal lengths the text order is the numeric order.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// A device property read whole: the buffer grows to the size the call asks for.
bool ReadDeviceProperty(HDEVINFO set, SP_DEVINFO_DATA& device, DWORD property, std::vector<char>& data) {
    data.assign(1024, '\0');
    for (;;) {
        DWORD needed = 0;
        if (SetupDiGetDeviceRegistryPropertyA(set, &device, property, nullptr, reinterpret_cast<BYTE*>(data.data()),
                                              static_cast<DWORD>(data.size()), &needed)) {
            // Cut to the bytes really delivered, since the readers of the data take its size as
            // their limit when a closing NUL is missing.
            data.resize(needed < data.size() ? needed : data.size());
            return true;
        }
        // A device without the property ends here. The size test keeps the loop finite: another
        // try is made only with a larger buffer.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed <= data.size()) return false;
        data.assign(needed, '\0');
    }
}

// The first identifier of a list of NUL-terminated texts that contains
// `wanted`, in upper case.
std::string FirstContaining(const std::vector<char>& list, const std::string& wanted) {
    for (const std::string& entry : SplitNulSeparated(list.data(), list.size())) {
        std::string id = UpperCase(entry);
        if (id.find(wanted) != std::string::npos) return id;
    }
    return std::string();
}

std::string TextOf(const std::vector<char>& data) {
    size_t end = 0;
    while (end < data.size() && data[end] != '\0') ++end;
    return std::string(data.data(), end);
}

}  // namespace

bool TVerExistInfo::IsExist() const {
    switch (Type) {
        case 0: return RegValueExists(RegistryPath, RegistryValueName);
        case 1: return RegValueExists(ProductKeyPath(VendorProductKey), "Version");
        case 2: return FileExists(ExpandPathMacros(FilePath));
        case 3: return true;
        default: return false;
    }
}

std::string TVersionInfo::GetVersion(bool& defaultDriver) const {
    defaultDriver = false;
    switch (Type) {
        case 0:
            // Without a value name the version is the name of a sub-key, such as "1.2" below the
            // product's key.
            return RegistryValueName.empty() ? FindVersionSubKey(RegistryPath)
                                             : ReadRegValue(RegistryPath, RegistryValueName);
        case 1: return ReadRegValue(ProductKeyPath(VendorProductKey), "Version");
        case 2: return GetFileVersion(ExpandPathMacros(FilePath));
        case 3: {
            std::string wanted = HardwareID;
            // Just the first identifier of a comma-separated list is searched for: "PCI\VEN_1234,
            // PCI\VEN_5678" looks for "PCI\VEN_1234".
            size_t comma = wanted.find(',');
            if (comma != std::string::npos) wanted = Trim(wanted.substr(0, comma));
            std::string driverKey;
            FindDeviceByHardwareId(wanted, driverKey);
            // Empty both when no device matches and when the matching device has no driver
            // installed.
            if (driverKey.empty()) return std::string();
            std::string key = "HKLM\\SYSTEM\\CurrentControlSet\\Control\\Class\\" + driverKey;
            std::string version = ReadRegValue(key, "DriverVersion");
            // The flag has meaning only beside a non-empty version, because it is set even if
            // DriverVersion could not be read.
            if (SameText(ReadRegValue(key, "ProviderName"), "Microsoft")) defaultDriver = true;
            return version;
        }
        default: return std::string();
    }
}

bool TVerUtil::IsExist() const {
    for (const TVerExistInfo& check : exists)
        if (check.IsExist()) return true;
    return false;
}

std::string TVerUtil::GetVersion(bool& defaultDriver) const {
    defaultDriver = false;
    for (const TVersionInfo& check : versions) {
        // Each check resets the flag first, so with a version returned it describes the check that
        // found it and not an earlier one.
        std::string version = check.GetVersion(defaultDriver);
        if (!version.empty()) return version;
    }
    return std::string();
}

std::string ExpandPathMacros(const std::string& path) {
    struct Macro {
        const char* name;
        std::string (*value)();
    };
    static const Macro macros[] = {
        {"%WINDIR%", GetWindowsDir},
        {"%SYSPART%", SystemDrive},
        {"%PROGRAMFILES%", ProgramFilesDir},
    };
    std::string upper = UpperCase(path);
    // At most one macro is replaced, the first in table order that occurs in the path. The
    // position found in the upper-case copy is used on the original text, so "%windir%\inf"
    // becomes "C:\WINDOWS\inf" and the rest keeps its case.
    for (const Macro& macro : macros) {
        size_t p = upper.find(macro.name);
        if (p == std::string::npos) continue;
        std::string value = macro.value();
        // Without the folder the macro stays, so the check fails instead of
        // looking at the root of the current drive.
        if (value.empty()) return path;
        return path.substr(0, p) + value + path.substr(p + std::char_traits<char>::length(macro.name));
    }
    return path;
}

std::string GetFileVersion(const std::string& file) {
    if (!FileExists(file)) return std::string();
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(file.c_str(), &handle);
    if (size == 0) return std::string();
    std::vector<BYTE> block(size);
    if (!GetFileVersionInfoA(file.c_str(), 0, size, block.data())) return std::string();
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&info), &length) || !info ||
        length < sizeof *info)
        return std::string();
    return IntToStr(static_cast<int>(HIWORD(info->dwFileVersionMS))) + "." +
           IntToStr(static_cast<int>(LOWORD(info->dwFileVersionMS))) + "." +
           IntToStr(static_cast<int>(HIWORD(info->dwFileVersionLS))) + "." +
           IntToStr(static_cast<int>(LOWORD(info->dwFileVersionLS)));
}

bool IsNewerVersion(const std::string& candidate, const std::string& reference) {
    // This test comes first, so two empty versions give false; any non-empty version is newer than
    // an empty one.
    if (candidate.empty()) return false;
    if (reference.empty()) return true;
    TStringList newer = SplitString(candidate, ".");
    TStringList older = SplitString(reference, ".");
    int common = newer.Count() < older.Count() ? newer.Count() : older.Count();
    for (int i = 0; i < common; ++i) {
        // The first differing part decides: "1.10" is newer than "1.9", since 10 is above 9.
        int order = CompareNumbers(NumberOf(newer[i]), NumberOf(older[i]));
        if (order != 0) return order > 0;
    }
    // With all common parts equal the longer version is newer, even if the extra part is zero:
    // "1.2.0" is newer than "1.2". Equal versions give false.
    return newer.Count() > older.Count();
}

// The box holds up the calling thread until it is closed; the device search then releases its list
// and returns "".
void WarnDeviceWalkFailed() {
    MessageBoxA(nullptr, "Enumerating device Failed !!", "Dorvane - VersionUtil", MB_ICONWARNING | MB_OK);
}

std::string FindDeviceByHardwareId(const std::string& hardwareId, std::string& driverKey) {
    std::string wanted = UpperCase(hardwareId);
    if (wanted.empty()) return std::string();
    TDevInfoSet devices(SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES));
    if (!devices) return std::string();
    const HDEVINFO set = devices.Get();
    std::string match;
    std::vector<char> data;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0;; ++index) {
        if (!SetupDiEnumDeviceInfo(set, index, &device)) {
            if (GetLastError() != ERROR_NO_MORE_ITEMS) WarnDeviceWalkFailed();
            break;
        }
        if (!ReadDeviceProperty(set, device, SPDRP_HARDWAREID, data)) continue;
        match = FirstContaining(data, wanted);
        if (match.empty()) continue;
        driverKey = ReadDeviceProperty(set, device, SPDRP_DRIVER, data) ? TextOf(data) : std::string();
        break;
    }
    return match;
}
