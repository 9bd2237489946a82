#include "registry_paths.h"

#include "sysutils.h"

namespace {

struct RootName {
    const char* longName;
    const char* shortName;
    // The usual short form; the catalogue's own spelling of this root is "KHCR".
    const char* otherShortName;
    HKEY key;
};

const RootName kRoots[] = {
    {"HKEY_LOCAL_MACHINE", "HKLM", nullptr, HKEY_LOCAL_MACHINE},
    {"HKEY_CURRENT_USER", "HKCU", nullptr, HKEY_CURRENT_USER},
    {"HKEY_CLASSES_ROOT", "KHCR", "HKCR", HKEY_CLASSES_ROOT},
    {"HKEY_CURRENT_CONFIG", "HKCC", nullptr, HKEY_CURRENT_CONFIG},
    {"HKEY_USERS", "HKU", nullptr, HKEY_USERS},
};

REGSAM ViewFlag(const std::string& path) {
    return UpperCase(path).find("WOW6432NODE") != std::string::npos ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
}

// The accessor's mask with the path's view in place of any other.
void AskForViewOf(TRegistry* accessor, const std::string& path) {
    const REGSAM views = KEY_WOW64_32KEY | KEY_WOW64_64KEY;
    accessor->SetAccess((accessor->Access() & ~views) | ViewFlag(path));
}

// Closes the open key, sets the root from the path's root name and gives the
// key path after it.
bool SelectRoot(TRegistry* accessor, const std::string& path, std::string& keyPath) {
    // Closed before the path is judged, so a path refused below leaves the accessor with no open
    // key instead of the previous one.
    accessor->CloseKey();
    size_t start = path[0] == '\\' ? 1 : 0;
    // "\HKLM\SOFTWARE\X" gives start 1 and slash 5, so the root name is "HKLM" and the key path
    // "SOFTWARE\X". A bare "HKLM" has no "\" after the root and is refused.
    size_t slash = path.find('\\', start);
    if (slash == std::string::npos || !SetRootKeyByName(accessor, path.substr(start, slash - start))) return false;
    keyPath = path.substr(slash + 1);
    return true;
}

}  // namespace

bool SetRootKeyByName(TRegistry* accessor, const std::string& name) {
    if (!accessor || name.empty()) return false;
    for (const RootName& root : kRoots) {
        if (SameText(name, root.longName) || SameText(name, root.shortName) ||
            (root.otherShortName && SameText(name, root.otherShortName))) {
            accessor->SetRootKey(root.key);
            return true;
        }
    }
    return false;
}

bool OpenRegPath(TRegistry* accessor, const std::string& path) {
    if (!accessor || path.empty()) return false;
    accessor->CloseKey();
    AskForViewOf(accessor, path);
    std::string keyPath;
    if (!SelectRoot(accessor, path, keyPath)) return false;
    return accessor->OpenKey(keyPath, false) || accessor->OpenKeyReadOnly(keyPath);
}

bool OpenRegPathEx(TRegistry* accessor, const std::string& path) {
    if (!accessor) return false;
    AskForViewOf(accessor, path);
    if (path.empty()) return false;
    std::string keyPath;
    return SelectRoot(accessor, path, keyPath) && accessor->OpenKey(keyPath, false);
}

std::string ReadValueAsString(const TRegistry* accessor, const std::string& valueName) {
    // The caller gets the same "" for a missing value, an empty string and a type not handled
    // here, so "" does not prove that the value is absent.
    if (!accessor || !accessor->ValueExists(valueName)) return std::string();
    try {
        switch (accessor->GetDataType(valueName)) {
            case rdString: return accessor->ReadString(valueName);
            case rdInteger: return IntToStr(accessor->ReadInteger(valueName));
            default: return std::string();
        }
    } catch (const ERegistryException&) {
        // Changed or removed by someone else between the type query and the read.
        return std::string();
    }
}

std::string ReadRegValue(const std::string& path, const std::string& valueName) {
    if (path.empty() || valueName.empty()) return std::string();
    TRegistry accessor;
    return OpenRegPath(&accessor, path) ? ReadValueAsString(&accessor, valueName) : std::string();
}

std::string FindVersionSubKey(const std::string& path) {
    if (path.empty()) return std::string();
    TRegistry accessor;
    if (!OpenRegPath(&accessor, path)) return std::string();
    TStringList names;
    accessor.GetKeyNames(names);
    // The first match wins, not the highest: "Settings", "1.2", "2.0" in this order give "1.2".
    for (const std::string& name : names)
        if (name.find('.') != std::string::npos) return name;
    return std::string();
}

bool RegValueExists(const std::string& path, const std::string& valueName) {
    TRegistry accessor;
    // An empty value name asks for the key alone; an empty path is refused by OpenRegPath.
    return OpenRegPath(&accessor, path) && (valueName.empty() || accessor.ValueExists(valueName));
}
