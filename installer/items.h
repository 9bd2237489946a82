// The installer's model of the catalogue: one ITEM per setup item, with its
// install and uninstall blocks and its checks. Numbers, flags and codes are kept
// as the catalogue's texts and compared as texts ("1" is not "01").
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "util/verutil.h"

// How one install or uninstall step is run and how its end is seen.
struct FinishTerm {
    explicit FinishTerm(const std::string& action) : Action(action) {}

    std::string Action;  // "Install" or "Uninstall"
    std::string Reboot;
    // "-1" no wait, "0" registry value, "1" generated flag, "2" process windows,
    // "3" registered message, "4" time-out only.
    std::string FinishType;
    std::string FinishRegistryValueType;
    std::string FinishRegistryPath;
    std::string FinishRegistryValueName;
    std::string FinishRegistryValue;
    std::string ProcessCount;
    // Only for finish type "2": window number ProcessCount first, window 1 last.
    std::optional<std::vector<std::string>> ProcessClassNames;
    std::optional<std::vector<std::string>> ProcessCaptionNames;
    std::string FinishMessage;
    std::string FinishTimeOutSecond;
};

struct ITEM {
    std::string Number;
    bool Installable = true;
    std::string Path;
    std::string Version;
    std::string UpgradeType;
    std::string Dependency;
    std::string Title;
    std::string Description;
    std::string VendorProductKey;
    std::string HardwareID;
    FinishTerm Install{"Install"};
    FinishTerm Uninstall{"Uninstall"};
    TVerUtil VerUtil;
    // Run state, kept in the run log: the texts below.
    std::string isUninstalled;
    std::string Selected;
    std::string Done;
    std::string OldVersion;     // the installed version, "" when none is known
    bool DefaultDriver = false;
};

// The run-state texts of an item, as the catalogue and the run log hold them.
// ITEM::Selected:
struct ItemSelected {
    static constexpr char notMatched[] = "-1";  // not yet taken from a tick
    static constexpr char ticked[] = "1";
    static constexpr char unticked[] = "0";
};
// ITEM::Done:
struct ItemDone {
    static constexpr char open[] = "0";
    static constexpr char completed[] = "1";
    static constexpr char failed[] = "2";
};
// ITEM::isUninstalled:
struct ItemUninstalled {
    static constexpr char notYet[] = "0";
    static constexpr char uninstalled[] = "1";  // the old version, before the install
    static constexpr char notStarted[] = "2";   // the uninstall could not be launched
};

using ItemList = std::vector<std::unique_ptr<ITEM>>;
