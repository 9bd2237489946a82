/*
 * Merges INI files with two nested walks: InsertScript goes through the section names of the
 * source, and CopyKeys writes each entry of one section to the target. Both note a failed write in
 * allWritten and carry on.
 */
#include "insert_script.h"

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
