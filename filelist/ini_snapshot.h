// An INI file read once and answered from memory as the Windows profile
// functions answer for it: its text and lines read by their rules
// (ReadIniLine), sections and keys found without regard to ASCII letter case,
// the first of duplicates winning, values trimmed of blanks and of one pair of
// enclosing quotes. The analysis reads thousands of small
// files, and each profile call opens its file anew.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "classes.h"

class TIniSnapshot {
public:
    // No file: Exists() is false and every read gives its default.
    TIniSnapshot() = default;
    // The file's contents. A file that exists but cannot be read counts as
    // existing and empty, as the profile functions see it.
    static TIniSnapshot Load(const std::string& path);

    // A file (not a folder) of that name existed when it was loaded.
    bool Exists() const { return m_exists; }
    // As TIniFile::ReadString: at most 2047 characters.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const;
    // As TIniFile::ReadSection: the key names in file order, duplicates
    // included, empty names and names starting with ";" left out.
    void ReadSection(const std::string& section, TStringList& keys) const;

private:
    struct Entry {
        std::string key, value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        // The first entry of each key, by its name in upper case, so that a
        // section of many keys is read in one pass.
        std::unordered_map<std::string, size_t> firstOfKey;
    };
    void Parse(const std::wstring& text);
    const Section* Find(const std::string& section) const;

    bool m_exists = false;
    std::vector<Section> m_sections;
};
