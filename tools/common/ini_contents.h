#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// The form in which Windows' profile functions compare section names and
// keys: every letter of the system code page in upper case.
std::string ProfileNameForm(std::string name);

// The sections and entries of an INI file as the profile functions give them
// back: each section name of the list of names, a name that repeats as often
// as it stands there, with all the entries of its section (those of the first
// section of that name), keys that repeat included; values in their read
// form (ProfileReadForm), so that a value written and the one read back
// compare equal. Names match without regard to case, but which letters count
// as one letter in two cases differs: Wine's profile functions match the
// ASCII letters so, Windows' every letter of the code page (ProfileNameForm).
// The contents are kept for both ways of matching.
class IniContents {
public:
    // Adds the sections and entries of file. False when it cannot be walked
    // whole (WalkIniFile).
    bool Read(const std::string& file);
    // What a write of value under [section] key does: the value of the first
    // matching key of the first matching section is replaced, or the key is
    // added to that section, or the section with the key to the file.
    void Set(const std::string& section, const std::string& key, const std::string& value);

    // True when the two hold the same sections and entries, in whatever order,
    // under one of the two ways of matching names.
    bool Agrees(const IniContents& other) const {
        return m_asciiMatched.SameAs(other.m_asciiMatched) || m_letterMatched.SameAs(other.m_letterMatched);
    }

private:
    // The contents under one way of matching names, which gives the form in
    // which names are kept.
    class Matched {
    public:
        using NameForm = std::string (*)(std::string);
        explicit Matched(NameForm form) : m_form(form) {}
        void AddSection(const std::string& name);
        // To the section added last.
        void AddEntry(const std::string& key, const std::string& value);
        void Set(const std::string& section, const std::string& key, const std::string& value);
        bool SameAs(const Matched& other) const;

    private:
        using Entries = std::vector<std::pair<std::string, std::string>>;
        NameForm m_form;
        std::vector<std::pair<std::string, Entries>> m_sections;
    };

    Matched m_asciiMatched{AsciiNameForm};
    Matched m_letterMatched{ProfileNameForm};

    static std::string AsciiNameForm(std::string name);
};
