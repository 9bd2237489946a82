// The selection rules around a run: a tick change carried over to the related
// rows, and the reboots that the ticked items will cause.
#include "formzk_model.h"
#include "language.h"
#include "sysutils.h"

void TFormZKModel::PropagateDependencies(int index, bool ticked) {
    if (index < 0 || index >= itemCount) return;
    std::vector<bool> rowTicked;
    if (!ticked)
        for (int i = 0; i < itemCount; ++i) rowTicked.push_back(IsRowTicked(i));

    // Worked out under the lock; the rows and the dialog are changed after it.
    std::vector<int> toTick;
    std::vector<std::string> dependents;
    bool unreadable = false;
    {
        std::lock_guard<TItemLock> guard(itemLock);
        const ITEM& item = *items[index];
        try {
            if (HasNoPrerequisites(item.Dependency)) return;
            if (ticked && item.Done == ItemDone::open) {
                // Only the item's own prerequisites, and only those Dorvane can
                // install: a greyed row stays unticked.
                for (int i = 0; i < itemCount; ++i) {
                    const ITEM& other = *items[i];
                    if (CompareDependencyCodes(item.Dependency, other.Dependency) == -1 && other.Installable &&
                        NeedsInstalling(other))
                        toTick.push_back(i);
                }
            } else if (!ticked && NeedsInstalling(item)) {
                for (int i = 0; i < itemCount; ++i) {
                    const ITEM& other = *items[i];
                    if (rowTicked[i] && other.Done == ItemDone::open &&
                        CompareDependencyCodes(item.Dependency, other.Dependency) == 1)
                        dependents.push_back(other.Title);
                }
            }
        } catch (const EConvertError&) {
            unreadable = true;
        }
    }
    for (int row : toTick) SetRowTicked(row, true);
    if (unreadable) {
        WarningBox("Dependency check error on item " + IntToStr(index));
        return;
    }
    if (dependents.empty()) return;
    std::string question = TranslateStr("Please install this item before installing the following drivers") + "\n";
    for (const std::string& title : dependents) question += title + "\n";
    question += "\n" + TranslateStr("Are you sure to cancel this item?");
    if (ShowMessageDlg(question, DialogButtons::yesNo) != mrYes) SetRowTicked(index, true);
}

int TFormZKModel::CountRequiredReboots() {
    std::lock_guard<TItemLock> guard(itemLock);
    int reboots = 0;
    for (int i = 0; i < itemCount; ++i) {
        const ITEM& item = *items[i];
        if (item.Selected != ItemSelected::ticked) continue;
        if (item.Install.Reboot == "1") ++reboots;
        if (item.Uninstall.Reboot == "1" && item.UpgradeType != "0" && item.UpgradeType != "2") ++reboots;
    }
    return reboots;
}
