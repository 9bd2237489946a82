// Dependency codes: which items must be installed before which, and the copy of
// the list's ticks into the records.
#include <cstdint>

#include "formzk_model.h"
#include "sysutils.h"

namespace {

const int kNoPrerequisites = 255;

// A code is the first four characters of its piece; a shorter piece followed by
// another reaches into the separator and does not read. Throws EConvertError.
int ReadCode(const std::string& piece) { return StrToInt(piece.substr(0, 4)); }

std::vector<int> ReadCodeList(const std::string& text) {
    std::vector<int> codes;
    std::string rest = text;
    for (;;) {
        rest = Trim(rest);
        codes.push_back(ReadCode(rest));
        size_t comma = rest.find(',');
        if (comma == std::string::npos) return codes;
        rest = rest.substr(comma + 1);
    }
}

// Codes that differ only in their low four bits form a group; the higher code
// of a group belongs to the prerequisite.
int CompareCodeLists(const std::vector<int>& a, const std::vector<int>& b) {
    for (int x : a)
        for (int y : b) {
            int32_t difference = static_cast<int32_t>(static_cast<uint32_t>(x) ^ static_cast<uint32_t>(y));
            if (difference != 0 && difference < 16) return x < y ? -1 : 1;
        }
    return 0;
}

}  // namespace

bool TFormZKModel::HasNoPrerequisites(const std::string& dependency) { return ReadCode(dependency) == kNoPrerequisites; }

bool TFormZKModel::NeedsInstalling(const ITEM& item) {
    return IsNewerVersion(item.Version, item.OldVersion) || item.DefaultDriver;
}

int TFormZKModel::CompareDependencyCodes(const std::string& codesA, const std::string& codesB) {
    std::vector<int> a = ReadCodeList(codesA);
    return CompareCodeLists(a, ReadCodeList(codesB));
}

// Called for every list row and on every pointer move over the list, so an
// unreadable code shows nothing here: a row whose codes do not read counts as
// unrelated, and the reading operations that act on the result report it.
int TFormZKModel::FindBlockingPrerequisite(int index) {
    std::lock_guard<TItemLock> guard(itemLock);
    if (index < 0 || index >= itemCount) return -1;
    std::vector<int> own;
    try {
        own = ReadCodeList(items[index]->Dependency);
    } catch (const EConvertError&) {
        return -1;
    }
    for (int i = 0; i < itemCount; ++i) {
        const ITEM& other = *items[i];
        if (other.Installable || !other.OldVersion.empty()) continue;
        try {
            if (CompareCodeLists(own, ReadCodeList(other.Dependency)) == -1) return i;
        } catch (const EConvertError&) {
        }
    }
    return -1;
}

int TFormZKModel::CollectPrerequisites(int index, TStringList& list) {
    int count = 0;
    bool unreadable = false;
    {
        std::lock_guard<TItemLock> guard(itemLock);
        if (index < 0 || index >= itemCount) return 0;
        try {
            const std::string& dependency = items[index]->Dependency;
            if (HasNoPrerequisites(dependency)) return 0;
            std::vector<int> own = ReadCodeList(dependency);
            for (int i = 0; i < itemCount; ++i) {
                const ITEM& other = *items[i];
                if (CompareCodeLists(own, ReadCodeList(other.Dependency)) != -1) continue;
                list.Add(other.Number);
                if (NeedsInstalling(other)) ++count;
            }
        } catch (const EConvertError&) {
            unreadable = true;
        }
    }
    if (unreadable) WarningBox("Dependency check error on item " + IntToStr(index));
    return count;
}

int TFormZKModel::SyncSelection() {
    // The ticks come from the window, without the lock.
    std::vector<bool> ticks;
    for (int i = 0; i < itemCount; ++i) ticks.push_back(IsRowTicked(i));
    int count = 0;
    {
        std::lock_guard<TItemLock> guard(itemLock);
        for (int i = 0; i < itemCount; ++i) {
            items[i]->Selected = ticks[i] ? ItemSelected::ticked : ItemSelected::unticked;
            if (ticks[i]) ++count;
        }
    }
    selectedCount = count;
    return count;
}
