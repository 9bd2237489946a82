#pragma once

#include <functional>
#include <map>
#include <string>

// Walks an INI file as the profile functions read it and as the INI
// enumerators give it: its section names in file order, and before the next
// one the entries of each, split at the first "=". onSection(name) comes
// before the entries of its section, onEntry(section, key, value) for each
// entry. Stops with false as soon as a callback returns false, or at a
// section name too long to be handed back to the profile functions
// (ProfileCanStore), whose entries cannot be read; true when the whole file
// was walked. Running out of memory throws std::bad_alloc.
bool WalkIniFile(const std::string& file, const std::function<bool(const std::string& name)>& onSection,
                 const std::function<bool(const std::string& section, const std::string& key,
                                          const std::string& value)>& onEntry);

// The sections and values of an INI file as the profile functions give them
// back: section names and keys match without regard to case, and of several
// equal ones the first counts; values are kept in their read form
// (ProfileReadForm), so that a value written and the one read back compare
// equal.
class IniContents {
public:
    // Adds the sections and values of file. False when it cannot be walked
    // whole (WalkIniFile).
    bool Read(const std::string& file);
    // What a write of value under [section] key does: the value of the first
    // matching key is replaced, or the key (and its section) added.
    void Set(const std::string& section, const std::string& key, const std::string& value);

    bool operator==(const IniContents& other) const { return m_sections == other.m_sections; }
    bool operator!=(const IniContents& other) const { return !(*this == other); }

private:
    // Keys in the form the profile functions match them by.
    std::map<std::string, std::map<std::string, std::string>> m_sections;
};
