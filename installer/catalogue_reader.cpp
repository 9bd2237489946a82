// Reading the catalogue (or the run log, which has the same layout) into the
// item records of the chosen tab.
#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <set>
#include <type_traits>

#include "catalogue_sections.h"
#include "formzk_model.h"
#include "inifiles.h"
#include "sysutils.h"

namespace {

// The first missing item numbers of a file that get a box each; the rest of
// the missing numbers get one box together, so that a count like 2000000000 cannot
// become two thousand million modal boxes.
const long long kSeparateMissingWarnings = 10;

// The number at `at`, in decimal without leading zeros as the reader spells its
// numbers, with `at` moved past it; 0 when there is none.
int NumberAt(const std::string& text, size_t& at) {
    if (at >= text.size() || text[at] < '1' || text[at] > '9') return 0;
    long long n = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        n = n * 10 + (text[at] - '0');
        if (n > INT_MAX) return 0;
    }
    return static_cast<int>(n);
}

// The check number k of a name "<kind>{k}...", in any letter case; 0 otherwise.
int CheckNumberOfName(const std::string& name, const std::string& kind) {
    if (name.size() <= kind.size() || !SameText(name.substr(0, kind.size()), kind)) return 0;
    size_t at = kind.size();
    return NumberAt(name, at);
}

// What "SETUP_ITEM" names of one item: how many keys, and which existence and
// version checks have keys.
struct ItemKeyNames {
    int keys = 0;
    std::set<int> exists;
    std::set<int> versions;
};

// The keys of each item number, from one listing of the section's key names.
// What a file does not name it cannot hold: this bounds the item, check and
// window counts of a damaged or hostile catalogue.
std::map<int, ItemKeyNames> ListItemKeys(const TIniFile& ini) {
    TStringList names;
    ini.ReadSection(kSetupItem, names);
    std::map<int, ItemKeyNames> perItem;
    for (const std::string& name : names) {
        size_t at = 1;
        if (name.empty() || name[0] != '(') continue;
        int n = NumberAt(name, at);
        if (n == 0 || at >= name.size() || name[at] != ')') continue;
        ItemKeyNames& item = perItem[n];
        ++item.keys;
        std::string rest = name.substr(at + 1);
        if (int k = CheckNumberOfName(rest, "Exist"))
            item.exists.insert(k);
        else if (int k = CheckNumberOfName(rest, "Version"))
            item.versions.insert(k);
    }
    return perItem;
}

// The keys of one item: "(n)" followed by the name.
class ItemKeys {
public:
    ItemKeys(const TIniFile& ini, int n) : m_ini(ini), m_prefix("(" + IntToStr(n) + ")") {}

    // `missing` when the key is absent, `empty` when it is present without a value.
    std::string Text(const std::string& name, const std::string& missing = "", const std::string& empty = "") const {
        std::string value = m_ini.ReadString(kSetupItem, m_prefix + name, missing);
        return value.empty() ? empty : value;
    }
    int Integer(const std::string& name, int defaultValue) const {
        return m_ini.ReadInteger(kSetupItem, m_prefix + name, defaultValue);
    }
    std::string Info(const std::string& name, const std::string& missing) const {
        return m_ini.ReadString(kDorvaneInfo, m_prefix + name, missing);
    }

private:
    const TIniFile& m_ini;
    std::string m_prefix;
};

void ReadProcessWindows(const ItemKeys& keys, int keyBound, FinishTerm& block) {
    const std::string& a = block.Action;
    block.ProcessCount = keys.Text(a + "ProcessCount", "0", "0");
    int count = StrToInt(block.ProcessCount);
    block.ProcessClassNames.emplace();
    block.ProcessCaptionNames.emplace();
    // Windows the item has no keys for have no names, and a wait never finds a
    // window without names, so a count beyond the item's keys changes nothing
    // past the first such window. The lists keep the windows from the top down
    // to that bound, and the count says how many they hold, so that a wait that
    // walks the lists by the count stays within them.
    int kept = std::min(count, keyBound);
    if (kept < count) block.ProcessCount = IntToStr(kept);
    for (int k = count; k > count - kept; --k) {
        block.ProcessClassNames->push_back(keys.Text(a + "Process" + IntToStr(k) + "ClassName"));
        block.ProcessCaptionNames->push_back(keys.Text(a + "Process" + IntToStr(k) + "CaptionName"));
    }
}

void ReadBlock(const ItemKeys& keys, const ITEM& item, int keyBound, FinishTerm& block) {
    const std::string& a = block.Action;
    block.Reboot = keys.Text(a + "Reboot", "-1", "-1");
    block.FinishTimeOutSecond = keys.Text(a + "FinishTimeOutSecond", "120", "120");
    if (a == "Uninstall" && item.UpgradeType != "1" && item.UpgradeType != "3") return;

    block.FinishType = keys.Text(a + "FinishType", "4", "4");
    if (block.FinishType == "0") {
        block.FinishRegistryValueType = keys.Text(a + "FinishRegistryValueType", "-1", "-1");
        block.FinishRegistryPath = keys.Text(a + "FinishRegistryPath");
        block.FinishRegistryValueName = keys.Text(a + "FinishRegistryValueName");
        block.FinishRegistryValue = keys.Text(a + "FinishRegistryValue", "-1", "-1");
    } else if (block.FinishType == "1") {
        block.FinishRegistryValueType = "0";
        block.FinishRegistryPath = "HKEY_LOCAL_MACHINE\\Software\\" + item.VendorProductKey + keys.Info("Subkey", "Dorvane");
        block.FinishRegistryValueName = keys.Info(a + "FinishValueName", "Finish");
        block.FinishRegistryValue = "1";
    } else if (block.FinishType == "2") {
        ReadProcessWindows(keys, keyBound, block);
    } else if (block.FinishType == "3") {
        std::string messageType = keys.Text(a + "FinishMessageType", "-1");
        if (messageType == "1")
            block.FinishMessage = keys.Text(a + "FinishMessage");
        else if (messageType == "0")
            block.FinishMessage = "Dorvanne_" + UpperCase(a) + "_FINISH";
    }
}

// A check without keys has type -1 and empty texts: it never holds, never gives
// a version, and clears the default-driver flag that the check before it set.
// So past the item's key count only the checks that have keys and the last one
// are made: the detection sees what the whole count gives, and an absurd count
// costs nothing.
template <class Check>
std::vector<Check> ReadChecks(const ItemKeys& keys, const std::string& kind, int keyCount,
                              const std::set<int>& numbered, const ITEM& item) {
    int count = keys.Integer(kind + "Count", 0);
    int dense = std::min(count, keyCount);
    std::vector<int> numbers;
    for (int k = 1; k <= dense; ++k) numbers.push_back(k);
    for (auto it = numbered.upper_bound(dense); it != numbered.end() && *it < count; ++it) numbers.push_back(*it);
    if (count > dense) numbers.push_back(count);

    std::vector<Check> checks;
    for (int k : numbers) {
        std::string name = kind + IntToStr(k);
        Check check;
        check.Type = keys.Integer(name + "Type", -1);
        check.RegistryPath = keys.Text(name + "RegistryPath");
        check.RegistryValueName = keys.Text(name + "RegistryValueName");
        check.FilePath = keys.Text(name + "FilePath");
        check.VendorProductKey = item.VendorProductKey;
        if constexpr (std::is_same_v<Check, TVersionInfo>) check.HardwareID = item.HardwareID;
        checks.push_back(std::move(check));
    }
    return checks;
}

struct ReadContext {
    const TIniFile& ini;
    int tab;
    bool recover;
    std::function<void(const std::string&)> warn;
};

// Item n with its filters; null when a filter leaves it out.
std::unique_ptr<ITEM> ReadItem(const ReadContext& c, int n, const ItemKeyNames& names) {
    ItemKeys keys(c.ini, n);
    if (c.recover && keys.Text("HideInRecovery", "0") == "1") return nullptr;
    std::string tabValue = keys.Text("Tab", "-1", "-1");
    std::string softwareType = keys.Text("SoftwareType", "-1", "-1");
    if (tabValue == "-1") {
        c.warn("Tab value missing: item-" + IntToStr(n));
        return nullptr;
    }
    if (softwareType == "0" || tabValue != IntToStr(c.tab)) return nullptr;

    auto item = std::make_unique<ITEM>();
    item->Installable = softwareType != "5";
    item->Number = IntToStr(n);
    item->Path = keys.Text("Path");
    item->Title = keys.Text("Title", "NO Title");
    item->Description = keys.Text("Description");
    item->Version = keys.Text("Version");
    item->UpgradeType = keys.Text("UpgradeType", "-1", "-1");
    item->Dependency = keys.Text("Dependency", "0xff");
    item->VendorProductKey = keys.Text("VendorProductKey");
    item->HardwareID = keys.Text("HardwareID");
    item->isUninstalled = keys.Text("isUninstalled", ItemUninstalled::notYet, ItemUninstalled::notYet);
    item->Selected = keys.Text("Selected", ItemSelected::notMatched, ItemSelected::notMatched);
    item->Done = keys.Text("Done", ItemDone::open, ItemDone::open);
    item->OldVersion = keys.Text("OldVersion");

    ReadBlock(keys, *item, names.keys, item->Install);
    ReadBlock(keys, *item, names.keys, item->Uninstall);
    item->VerUtil.exists = ReadChecks<TVerExistInfo>(keys, "Exist", names.keys, names.exists, *item);
    item->VerUtil.versions = ReadChecks<TVersionInfo>(keys, "Version", names.keys, names.versions, *item);
    return item;
}

// Warnings for item numbers that have no keys at all, so no tab value: the
// first ones of the file get a box each, the rest one box together at the end,
// so that a count like 2000000000 cannot show a box per number.
class MissingItemWarnings {
public:
    explicit MissingItemWarnings(const ReadContext& c) : m_c(c) {}
    void Add(long long first, long long last) {
        for (; first <= last && m_separate > 0; ++first, --m_separate) Warn(first);
        if (first > last) return;
        if (m_restCount == 0) m_restFirst = first;
        m_restLast = last;
        m_restCount += last - first + 1;
    }
    void Finish() {
        if (m_restCount == 1)
            Warn(m_restFirst);
        else if (m_restCount > 1)
            m_c.warn("Tab value missing: " + IntToStr(m_restCount) + " more items from item-" + IntToStr(m_restFirst) +
                     " to item-" + IntToStr(m_restLast));
    }

private:
    void Warn(long long n) { m_c.warn("Tab value missing: item-" + IntToStr(n)); }

    const ReadContext& m_c;
    long long m_separate = kSeparateMissingWarnings;
    long long m_restCount = 0;
    long long m_restFirst = 0;
    long long m_restLast = 0;
};

// Items 1 to itemNumber. Only numbers that have keys are read; the numbers
// between them are missing items and get their warnings without a read.
void ReadItems(const ReadContext& c, int itemNumber, ItemList& items) {
    std::map<int, ItemKeyNames> keysPerItem = ListItemKeys(c.ini);
    MissingItemWarnings missing(c);
    long long previous = 0;
    for (const auto& [n, names] : keysPerItem) {
        if (n > itemNumber) break;
        if (n > previous + 1) missing.Add(previous + 1, n - 1);
        if (auto item = ReadItem(c, n, names)) items.push_back(std::move(item));
        previous = n;
    }
    if (itemNumber > previous) missing.Add(previous + 1, itemNumber);
    missing.Finish();
}

}  // namespace

bool TFormZKModel::ReadSetupItems(const std::string& fileName) {
    items.clear();
    itemCount = 0;
    std::string path = WindowsFilePath(fileName);
    if (!FileExists(path)) return false;

    TIniFile ini(path);
    supportFlag = ini.ReadInteger(kSetupItem, "Support Dorvane", 0);
    if (supportFlag == 0) return false;
    specifiedOS = ini.ReadString("PLATFORM", "Specified OS", "");
    if (specifiedOS.empty()) specifiedOS = "NT_English";
    std::string initialDir = ini.ReadString(kSetupItem, "InitialDir", "");
    if (!initialDir.empty()) sourceRoot = initialDir;

    ReadContext context{ini, tab, HasRecoverSwitch(), [this](const std::string& text) { WarningBox(text); }};
    try {
        ReadItems(context, ini.ReadInteger(kSetupItem, "ItemNumber", 0), items);
    } catch (...) {
        // Every later step walks the list by itemCount: a read that stops
        // part-way leaves no records rather than some.
        items.clear();
        itemCount = 0;
        throw;
    }
    itemCount = static_cast<int>(items.size());

    if (wizardItem > 0) {
        TStringList keep;
        std::string wanted = IntToStr(wizardItem);
        for (int i = 0; i < itemCount; ++i) {
            if (items[i]->Number != wanted) continue;
            keep.Add(wanted);
            CollectPrerequisites(i, keep);
            break;
        }
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [&keep](const std::unique_ptr<ITEM>& item) { return keep.IndexOf(item->Number) < 0; }),
                    items.end());
        itemCount = static_cast<int>(items.size());
    }
    return true;
}
