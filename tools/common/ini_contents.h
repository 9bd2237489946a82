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
// equal. Which letters count as one letter in two cases differs: Wine's
// profile functions match the ASCII letters so, Windows' all letters of the
// code page. The contents are kept for both ways of matching.
class IniContents {
public:
    // Adds the sections and values of file. False when it cannot be walked
    // whole (WalkIniFile).
    bool Read(const std::string& file);
    // What a write of value under [section] key does: the value of the first
    // matching key is replaced, or the key (and its section) added.
    void Set(const std::string& section, const std::string& key, const std::string& value);

    // True when the two hold the same under one of the two ways of matching
    // names.
    bool Agrees(const IniContents& other) const {
        return m_asciiMatched == other.m_asciiMatched || m_letterMatched == other.m_letterMatched;
    }

private:
    using Sections = std::map<std::string, std::map<std::string, std::string>>;
    // Keyed by names in the form each way of matching compares them in.
    Sections m_asciiMatched;
    Sections m_letterMatched;
};
