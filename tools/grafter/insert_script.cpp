#include "insert_script.h"

#include <set>

#include "profile.h"

bool InsertScript(lumo::IniAccess& source, lumo::IniAccess& target) {
    bool allWritten = true;
    lumo::SecEnum sections;
    sections = source.GetFileMemo();
    for (; !sections.IsDone(); sections.Next()) {
        const std::string name = sections.GetName();
        lumo::KeyEnum keys;
        keys = source.GetSectionMemo(name.c_str());
        if (!CopyKeys(name, keys, target)) allWritten = false;
    }
    return allWritten;
}

bool CopyKeys(const std::string& section, lumo::KeyEnum& keys, lumo::IniAccess& target) {
    bool allWritten = true;
    for (; !keys.IsDone(); keys.Next()) {
        const std::string value = keys.GetValue();
        const std::string key = keys.GetKey();
        if (!target.WriteString(section.c_str(), key.c_str(), value.c_str())) allWritten = false;
    }
    return allWritten;
}

bool InsertScriptInto(const std::string& source, const std::string& target) {
    // Declared in this order so that the target is closed, and so flushed,
    // before the source.
    lumo::IniAccess sourceIni;
    lumo::IniAccess targetIni;
    sourceIni.Open(source.c_str());
    targetIni.Open(target.c_str());
    return InsertScript(sourceIni, targetIni);
}

bool ExpectScript(const std::string& source, IniContents& expected) {
    std::set<std::string> sections;
    return WalkIniFile(
        source,
        // The entries of a section whose name stands before are never read:
        // the profile functions give those of the first section of the name.
        [&sections](const std::string& name) { return sections.insert(ProfileNameForm(name)).second; },
        [&expected](const std::string& section, const std::string& key, const std::string& value) {
            if (!ProfileCanStore(key) || !ProfileCanStore(value)) return false;
            expected.Set(section, key, value);
            return true;
        });
}
