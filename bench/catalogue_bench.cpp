// Times the catalogue reader and the installed-state detection on a catalogue
// of 500 items, each with two existence and two version checks across the
// registry, files and devices, against the same profile, registry, file and
// device calls made directly. The two sides take turns, so that they see the
// same caches.
#include <windows.h>
#include <setupapi.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "device_info_set.h"
#include "handles.h"
#include "sysutils.h"
#include "windowless_model.h"

namespace {

// Items are numbered from 1 to kItems in the catalogue keys, the registry and the file names,
// while the vectors hold item n at index n - 1.
const int kItems = 500;
const int kRounds = 5;
// The model is given this bare name; the file is written, read by the bare calls and deleted under
// the full path that main makes from it.
const char kCatalogue[] = "Kocd_bench.ini";
const char kBenchKey[] = "Software\\TAVOBench";
const REGSAM kCheckAccess = KEY_ALL_ACCESS | KEY_WOW64_64KEY;

class BenchModel : public TWindowlessModel {
public:
    BenchModel() {
        report = [](const std::string& text) { std::fprintf(stderr, "warning: %s\n", text.c_str()); };
    }
};

// Below HKEY_LOCAL_MACHINE. Descriptions and set-up both take the key from here, and it has to
// stay below kBenchKey, the one tree that TearDownMachine deletes.
std::string ItemKey(int n) { return std::string(kBenchKey) + "\\Item" + std::to_string(n); }

// One check as the catalogue describes it.
struct Check {
    // 0 is a registry value, 2 a file, 3 a device. The fields that a type does not use stay empty,
    // and AddCheckKeys writes no line for them.
    int type;
    std::string registryKey;  // below HKEY_LOCAL_MACHINE
    std::string valueName;
    std::string file;
    std::string hardwareId;
};

struct BenchItem {
    // One of the two is enough for the item to count as there. With the values and files of
    // SetUpMachine that holds for even n and for multiples of three: 250 + 166 - 83 = 333 of the
    // 500 items.
    Check exists[2];
    Check versions[2];
};

// Item n: a registry value that every other item has, and a file that every
// third item has; versions from a device that is not there, a registry value or
// a file's version resource, then the version resource of a system file.
BenchItem Describe(int n, const std::string& folder, const std::string& systemFile) {
    BenchItem item;
    // SetUpMachine and the clean-up in main build the same name on their own, so a change here has
    // to be made there too. The folder already ends in a backslash.
    std::string ownFile = folder + "item" + std::to_string(n) + ".bin";
    item.exists[0] = {0, ItemKey(n), "Installed", "", ""};
    item.exists[1] = {2, "", "", ownFile, ""};
    switch (n % 3) {
    // Item 6 asks for "PCI\VEN_BEEF&DEV_1006". As no device matches, the bare search goes through
    // the whole device list, its longest case.
    case 0: item.versions[0] = {3, "", "", "", "PCI\\VEN_BEEF&DEV_" + std::to_string(1000 + n)}; break;
    case 1: item.versions[0] = {0, ItemKey(n), "Version", "", ""}; break;
    default: item.versions[0] = {2, "", "", ownFile, ""}; break;
    }
    item.versions[1] = {2, "", "", systemFile, ""};
    return item;
}

void AddCheckKeys(std::string& text, int n, const std::string& kind, int k, const Check& c) {
    // The second existence check of item 6 gets the prefix "(6)Exist2", which gives keys such as
    // "(6)Exist2Type" and "(6)Exist2FilePath".
    std::string prefix = "(" + std::to_string(n) + ")" + kind + std::to_string(k);
    text += prefix + "Type=" + std::to_string(c.type) + "\r\n";
    if (!c.registryKey.empty()) text += prefix + "RegistryPath=HKEY_LOCAL_MACHINE\\" + c.registryKey + "\r\n";
    if (!c.valueName.empty()) text += prefix + "RegistryValueName=" + c.valueName + "\r\n";
    if (!c.file.empty()) text += prefix + "FilePath=" + c.file + "\r\n";
}

std::string CatalogueText(const std::vector<BenchItem>& items) {
    std::string text = "[PLATFORM]\r\nSpecified OS=NT_English\r\n[SETUP_ITEM]\r\nSupport Dorvane=1\r\nItemNumber=" +
                       std::to_string(items.size()) + "\r\n";
    for (size_t i = 0; i < items.size(); ++i) {
        int n = static_cast<int>(i) + 1;
        std::string p = "(" + std::to_string(n) + ")";
        // The dependency puts decimal digits behind "0x": item 6 gets 0x16. The number stays
        // between 10 and 89, so it has two digits for each item.
        text += p + "Tab=0\r\n" + p + "SoftwareType=1\r\n" + p + "Path=Item" + std::to_string(n) + "\\\r\n" + p +
                "Title=Bench item " + std::to_string(n) + "\r\n" + p + "Version=1.0." + std::to_string(n) + "\r\n" + p +
                "UpgradeType=2\r\n" + p + "Dependency=0x" + std::to_string(10 + n % 80) + "\r\n" + p +
                "VendorProductKey=TAVOBench\\Item" + std::to_string(n) + "\r\n" + p + "InstallReboot=0\r\n" + p +
                "InstallFinishType=4\r\n";
        // The hardware id belongs to the item, not to one check, so AddCheckKeys leaves it out. It
        // is taken from the first version check, the only place where Describe puts a device.
        if (items[i].versions[0].type == 3) text += p + "HardwareID=" + items[i].versions[0].hardwareId + "\r\n";
        text += p + "ExistCount=2\r\n";
        for (int k = 0; k < 2; ++k) AddCheckKeys(text, n, "Exist", k + 1, items[i].exists[k]);
        text += p + "VersionCount=2\r\n";
        for (int k = 0; k < 2; ++k) AddCheckKeys(text, n, "Version", k + 1, items[i].versions[k]);
    }
    return text;
}

bool WriteWholeFile(const std::string& path, const std::string& data) {
    THandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    // Empty data needs no write: written stays 0 and equals the size. A short write or a failed
    // close counts as a failure as well.
    const bool ok = data.empty() || WriteFile(file.Get(), data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
    return ok && written == data.size() && file.Close();
}

void SetUpMachine(int items, const std::string& folder) {
    for (int n = 1; n <= items; ++n) {
        TRegKey key;
        // The key is created without naming a registry view, so it lands in the program's own one.
        // An item whose key cannot be created is left without values and without its file.
        if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, ItemKey(n).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            key.Receive(), nullptr) != ERROR_SUCCESS)
            continue;
        // One below the version in the catalogue: item 7 is offered as 1.0.7 and has 1.0.6 in the
        // registry.
        std::string version = "1.0." + std::to_string(n - 1);
        // The size of a REG_SZ value includes the terminating null, hence the + 1 here and the 2
        // for "1" below.
        RegSetValueExA(key.Get(), "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version.c_str()),
                       static_cast<DWORD>(version.size() + 1));
        if (n % 2 == 0) RegSetValueExA(key.Get(), "Installed", 0, REG_SZ, reinterpret_cast<const BYTE*>("1"), 2);
        // Only the file's existence matters: the items that are multiples of three ask a device
        // for their first version, not this file, so it needs no version resource.
        if (n % 3 == 0) WriteWholeFile(folder + "item" + std::to_string(n) + ".bin", "not a program");
    }
}

// Deletes the key with everything below it, so one call removes the keys of all items.
void TearDownMachine() { SHDeleteKeyA(HKEY_LOCAL_MACHINE, kBenchKey); }

// --- The calls the reader and the detection make, made directly. ---

void BareProfileRead(const std::string& path, const std::vector<BenchItem>& items) {
    // Each read overwrites the last one. Only the time of the calls counts, and nothing is kept.
    // For 500 items that makes 5 + 500 * (19 + 2 * 9) = 18505 calls.
    char buffer[2048];
    auto read = [&](const char* section, const std::string& key, const char* def) {
        GetPrivateProfileStringA(section, key.c_str(), def, buffer, sizeof buffer, path.c_str());
    };
    read("SETUP_ITEM", "Support Dorvane", "");
    read("PLATFORM", "Specified OS", "");
    read("SETUP_ITEM", "InitialDir", "");
    read("SETUP_ITEM", "ItemNumber", "");
    // A null key name asks for the names of all keys in the section, one after another with a null
    // between them. A list longer than the buffer would be cut off, hence the megabyte.
    std::vector<char> keyNames(1 << 20);
    GetPrivateProfileStringA("SETUP_ITEM", nullptr, "", keyNames.data(), static_cast<DWORD>(keyNames.size()),
                             path.c_str());
    // Some of these, such as "Description" and "Selected", are not in the catalogue. Looking for a
    // missing key takes time too, so they are asked for all the same.
    static const char* const itemKeys[] = {"Tab",       "SoftwareType",     "Path",        "Title",
                                           "Description", "Version",        "UpgradeType", "Dependency",
                                           "VendorProductKey", "HardwareID", "isUninstalled", "Selected",
                                           "Done",      "OldVersion",       "InstallReboot", "InstallFinishTimeOutSecond",
                                           "InstallFinishType", "UninstallReboot", "UninstallFinishTimeOutSecond"};
    static const char* const checkKeys[] = {"Type", "RegistryPath", "RegistryValueName", "FilePath"};
    for (size_t i = 0; i < items.size(); ++i) {
        std::string p = "(" + std::to_string(i + 1) + ")";
        for (const char* key : itemKeys) read("SETUP_ITEM", p + key, "");
        for (const char* kind : {"Exist", "Version"}) {
            read("SETUP_ITEM", p + kind + "Count", "");
            for (int k = 1; k <= 2; ++k)
                for (const char* key : checkKeys) read("SETUP_ITEM", p + kind + std::to_string(k) + key, "");
        }
    }
}

bool BareRegistryValue(const Check& c, std::string* text) {
    // As the checks open a key: in the 64-bit view with full access, and else
    // once more for reading in the program's own view, where the machine's
    // keys of the bench lie.
    TRegKey key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, c.registryKey.c_str(), 0, kCheckAccess, key.Receive()) != ERROR_SUCCESS &&
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, c.registryKey.c_str(), 0, KEY_READ, key.Receive()) != ERROR_SUCCESS)
        return false;
    char data[2048];
    DWORD size = sizeof data;
    // A value longer than the buffer makes the query fail and counts as not found.
    bool found = RegQueryValueExA(key.Get(), c.valueName.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(data),
                                  &size) == ERROR_SUCCESS;
    // Registry text need not end in a null, so the length is bounded by the size returned. Callers
    // that only ask for existence pass no text.
    if (found && text) *text = std::string(data, strnlen(data, size));
    return found;
}

bool BareFileExists(const std::string& file) {
    WIN32_FIND_DATAA found;
    TFindHandle find(FindFirstFileA(file.c_str(), &found));
    return find && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string BareFileVersion(const std::string& file) {
    if (!BareFileExists(file)) return "";
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(file.c_str(), &handle);
    if (size == 0) return "";
    std::vector<char> block(size);
    if (!GetFileVersionInfoA(file.c_str(), 0, size, block.data())) return "";
    // Will point into block, which therefore has to live until the text is built. Each half holds
    // two numbers: 0x000A0001 gives "10.1".
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&info), &length) || !info) return "";
    return std::to_string(HIWORD(info->dwFileVersionMS)) + "." + std::to_string(LOWORD(info->dwFileVersionMS)) + "." +
           std::to_string(HIWORD(info->dwFileVersionLS)) + "." + std::to_string(LOWORD(info->dwFileVersionLS));
}

std::string BareDeviceMatch(const std::string& hardwareId) {
    TDevInfoSet set(SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES));
    if (!set) return "";
    std::string wanted = UpperCase(hardwareId), match;
    SP_DEVINFO_DATA device;
    // SetupDiEnumDeviceInfo fails unless the size is set before the call.
    device.cbSize = sizeof device;
    for (DWORD i = 0; match.empty() && SetupDiEnumDeviceInfo(set.Get(), i, &device); ++i) {
        char ids[1024];
        DWORD size = 0;
        // A device without hardware ids, or with more than the buffer holds, is passed over and
        // the search goes on.
        if (!SetupDiGetDeviceRegistryPropertyA(set.Get(), &device, SPDRP_HARDWAREID, nullptr, reinterpret_cast<BYTE*>(ids),
                                               sizeof ids, &size))
            continue;
        // The ids follow one another, each ended by a null, and an empty one ends the list. A part
        // of an id is enough to match, and if several ids of the device match, the last one stays.
        for (const char* id = ids; id < ids + size && *id; id += strlen(id) + 1)
            if (UpperCase(id).find(wanted) != std::string::npos) match = UpperCase(id);
    }
    return match;
}

bool BareExists(const Check& c) {
    switch (c.type) {
    case 0: return BareRegistryValue(c, nullptr);
    case 2: return BareFileExists(c.file);
    case 3: return true;
    default: return false;
    }
}

std::string BareVersion(const Check& c) {
    std::string text;
    switch (c.type) {
    case 0: return BareRegistryValue(c, &text) ? text : "";
    case 2: return BareFileVersion(c.file);
    // The search is made for the time it takes; its result is dropped, and the second version
    // check has to supply the version.
    case 3: BareDeviceMatch(c.hardwareId); return "";
    default: return "";
    }
}

// The items with a version found, as Detect counts them.
int BareDetection(const std::vector<BenchItem>& items) {
    int installed = 0;
    for (const BenchItem& item : items) {
        // The second check is made only when the first fails: item 6 has its registry value, so
        // its file is not looked up.
        if (!BareExists(item.exists[0]) && !BareExists(item.exists[1])) continue;
        // Item 4 finds 1.0.3 in the registry and leaves the system file alone; item 6 finds no
        // device and goes on to it.
        if (!BareVersion(item.versions[0]).empty() || !BareVersion(item.versions[1]).empty()) ++installed;
    }
    return installed;
}

// --- The model's own work. ---

int Detect(BenchModel& model) {
    int installed = 0;
    // Goes through the items that ReadSetupItems left in the model, so the read has to be timed
    // before the detection.
    for (const auto& item : model.items) {
        if (!item->VerUtil.IsExist()) continue;
        bool defaultDriver = false;
        if (!item->VerUtil.GetVersion(defaultDriver).empty()) ++installed;
    }
    return installed;
}

void Report(const char* what, double modelMs, const char* bareWhat, double bareMs) {
    // A bare time of zero gives ratio 0, which counts as met, instead of a division by zero. 30 ms
    // against 20 ms gives 1.50.
    double ratio = bareMs > 0 ? modelMs / bareMs : 0;
    std::printf("%-10s %9.2f ms   %-32s %9.2f ms   ratio %.2f (goal <= 2.00: %s)\n", what, modelMs, bareWhat, bareMs,
                ratio, ratio <= 2.0 ? "met" : "MISSED");
}

}  // namespace

int main() {
    char temp[MAX_PATH + 1];
    GetTempPathA(sizeof temp, temp);
    // GetTempPathA ends its path with a backslash, so the name can follow directly. The process id
    // gives each run a folder of its own.
    std::string folder = std::string(temp) + "catalogue_bench_" + std::to_string(GetCurrentProcessId()) + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string systemFile = TFormZKModel::WindowsFilePath("system32\\kernel32.dll");

    std::vector<BenchItem> items;
    for (int n = 1; n <= kItems; ++n) items.push_back(Describe(n, folder, systemFile));
    std::string catalogue = TFormZKModel::WindowsFilePath(kCatalogue);
    if (!WriteWholeFile(catalogue, CatalogueText(items))) {
        std::fprintf(stderr, "cannot write %s\n", catalogue.c_str());
        return 1;
    }
    SetUpMachine(kItems, folder);

    BenchModel model;
    int exitCode = 0;
    try {
        // The times come back in the order of the sides: index 0 is the model, index 1 the bare
        // calls.
        const std::vector<double> read = BestTimesInTurns(
            {[&] { model.ReadSetupItems(kCatalogue); }, [&] { BareProfileRead(catalogue, items); }}, kRounds);
        // Each round sets these anew, so the comparison below uses the counts of the last round.
        int installed = 0, bareInstalled = 0;
        const std::vector<double> detection =
            BestTimesInTurns({[&] { installed = Detect(model); }, [&] { bareInstalled = BareDetection(items); }}, kRounds);

        std::printf("catalogue: %d items read, 2 existence and 2 version checks each, %d with a version found; "
                    "best of %d turns\n",
                    model.itemCount, installed, kRounds);
        Report("read", read[0], "bare profile calls", read[1]);
        Report("detection", detection[0], "bare registry/file/device calls", detection[1]);
        if (model.itemCount != kItems) {
            std::fprintf(stderr, "expected %d items\n", kItems);
            exitCode = 1;
        }
        // Otherwise the bare calls did other work than the model, and the
        // ratio says nothing.
        if (bareInstalled != installed) {
            std::fprintf(stderr, "the bare calls found a version for %d items, the model for %d\n", bareInstalled,
                         installed);
            exitCode = 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        exitCode = 1;
    }

    // Reached after an exception too, since the handler only sets the exit code. The files have to
    // go before the folder, because RemoveDirectoryA removes only an empty one.
    TearDownMachine();
    DeleteFileA(catalogue.c_str());
    for (int n = 1; n <= kItems; ++n) DeleteFileA((folder + "item" + std::to_string(n) + ".bin").c_str());
    RemoveDirectoryA(folder.c_str());
    return exitCode;
}
