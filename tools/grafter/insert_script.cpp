#include "insert_script.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "profile.h"

namespace {

ScriptEntries SplitEntries(const std::vector<std::string>& entries) {
    ScriptEntries split;
    split.reserve(entries.size());
    for (const std::string& entry : entries) split.push_back(SplitIniEntry(entry));
    return split;
}

bool CanStore(const ScriptEntries& entries) {
    return std::all_of(entries.begin(), entries.end(),
                       [](const auto& entry) { return ProfileCanStore(entry.first) && ProfileCanStore(entry.second); });
}

bool HasEntriesWithoutName(const std::vector<IniTextSection>& text) {
    return std::any_of(text.begin(), text.end(),
                       [](const IniTextSection& section) { return section.name.empty() && !section.entries.empty(); });
}

// Under the widest matching of names of either platform (ProfileNameForm).
bool HasRepeatedName(const Script& script) {
    std::set<std::string> names;
    for (const ScriptSection& section : script)
        if (!names.insert(ProfileNameForm(section.name)).second) return true;
    return false;
}

// Gives each section of script whose name stands before its own entries from
// the text. The text is trusted only when it holds the same sections as the
// script and each gets from the profile functions either its own entries or,
// for a repeat, those of an earlier section of the name: how the platform
// matches names in another case then does not matter.
bool TakeRepeatsFromText(Script& script, const std::vector<IniTextSection>& text) {
    std::vector<const IniTextSection*> named;
    for (const IniTextSection& section : text)
        if (!section.name.empty()) named.push_back(&section);
    if (named.size() != script.size()) return false;
    std::vector<ScriptEntries> own;
    own.reserve(named.size());
    for (const IniTextSection* section : named) own.push_back(SplitEntries(section->entries));

    // The sections before, each by the form of its name and its own entries.
    using Section = std::pair<std::string, const ScriptEntries*>;
    const auto byFormAndEntries = [](const Section& a, const Section& b) {
        return std::tie(a.first, *a.second) < std::tie(b.first, *b.second);
    };
    std::set<Section, decltype(byFormAndEntries)> earlier(byFormAndEntries);
    for (size_t i = 0; i < script.size(); ++i) {
        if (named[i]->name != script[i].name) return false;
        const std::string form = ProfileNameForm(script[i].name);
        if (own[i] != script[i].entries) {
            if (earlier.count({form, &script[i].entries}) == 0 || !CanStore(own[i])) return false;
            script[i].entries = own[i];
        }
        earlier.insert({form, &own[i]});
    }
    return true;
}

}  // namespace

bool ReadScript(const std::string& source, const std::vector<IniTextSection>& sourceText, Script& script) {
    if (HasEntriesWithoutName(sourceText)) return false;
    Script read;
    const bool whole = WalkIniFile(
        source,
        [&read](const std::string& name) {
            read.push_back({name, {}});
            return true;
        },
        [&read](const std::string&, const std::string& key, const std::string& value) {
            if (!ProfileCanStore(key) || !ProfileCanStore(value)) return false;
            read.back().entries.emplace_back(key, value);
            return true;
        });
    if (!whole) return false;
    if (HasRepeatedName(read) && !TakeRepeatsFromText(read, sourceText)) return false;
    script = std::move(read);
    return true;
}

void ExpectScript(const Script& script, IniContents& expected) {
    for (const ScriptSection& section : script)
        for (const auto& [key, value] : section.entries) expected.Set(section.name, key, value);
}

bool InsertScript(const Script& script, lumo::IniAccess& target) {
    bool allWritten = true;
    for (const ScriptSection& section : script)
        if (!CopyKeys(section.name, section.entries, target)) allWritten = false;
    return allWritten;
}

bool CopyKeys(const std::string& section, const ScriptEntries& entries, lumo::IniAccess& target) {
    bool allWritten = true;
    for (const auto& [key, value] : entries)
        if (!target.WriteString(section.c_str(), key.c_str(), value.c_str())) allWritten = false;
    return allWritten;
}

bool InsertScriptInto(const Script& script, const std::string& target) {
    lumo::IniAccess targetIni;
    targetIni.Open(target.c_str());
    return InsertScript(script, targetIni);
}
