// Fixtures for the installer's model: a catalogue (or run log) written into the
// Windows directory from a compact description, and a support CD in a scratch
// folder.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/test_support.h"

class TFormZKModel;

namespace testing_support {

using KeyValues = std::initializer_list<std::pair<std::string, std::string>>;

// An INI text, sections and keys in the order they were first set. Starts with
// [SETUP_ITEM] "Support Dorvane" = 1.
class CatalogueBuilder {
public:
    CatalogueBuilder();

    // Sets a key, replacing an earlier value of the same key.
    CatalogueBuilder& Set(const std::string& key, const std::string& value, const std::string& section = "SETUP_ITEM");
    // Removes a key the builder holds.
    CatalogueBuilder& Remove(const std::string& key, const std::string& section = "SETUP_ITEM");
    // Keys of item n: each name gets the prefix "(n)".
    CatalogueBuilder& Item(int n, KeyValues keys, const std::string& section = "SETUP_ITEM");
    // A plain item of the drivers tab: Tab 0, a title and "ItemNumber" raised to n.
    CatalogueBuilder& Driver(int n, KeyValues more = {});
    // Text appended after the sections as it stands, e.g. a damaged tail.
    CatalogueBuilder& Raw(const std::string& text);

    std::string Text() const;
    // Writes the text to `name` in the Windows directory; returns the full path.
    std::string Write(const std::string& name = "Kocd_tmp.ini") const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> keys;
    };
    Section& SectionNamed(const std::string& name);

    std::vector<Section> m_sections;
    std::string m_raw;
};

// A run log made in a scratch folder as Dorvane made it before it composed
// the log in memory: the catalogue copied, then each key written on its own
// through the profile functions, which rewrite the file each time. What the
// log must hold byte for byte.
class ProfileWrittenLog {
public:
    explicit ProfileWrittenLog(const std::string& catalogue);
    // Writes [SETUP_ITEM] key.
    void Write(const std::string& key, const std::string& value);
    // The keys GO writes, in its order: "Support Dorvane", then the run state
    // of each listed item.
    void WriteRunState(const TFormZKModel& model);
    std::string Bytes() const { return ReadFileBytes(m_path); }

private:
    TempDir m_dir;
    std::string m_path = m_dir / "log.ini";
};

// The names of the files that a write of the run log made beside it and left
// in the Windows directory: its copy ("kcd*.tmp") and the name kept for its
// old content while the copy takes its place ("bak*.tmp"). Empty after every
// write, done or failed.
std::vector<std::string> RunLogCopies();

// The catalogue and the run log of the Windows directory are removed when this
// is made and again when it goes, so that no test sees another's files.
class WindowsDirFiles {
public:
    explicit WindowsDirFiles(std::vector<std::string> names = {"Kocd_tmp.ini", "Kocd_log.ini"});
    ~WindowsDirFiles();
    WindowsDirFiles(const WindowsDirFiles&) = delete;
    WindowsDirFiles& operator=(const WindowsDirFiles&) = delete;

private:
    void RemoveAll() const;
    std::vector<std::string> m_names;
};

// A support CD in a scratch folder: "ver.tag" in its root, a "Bin\" folder,
// and an item folder with a setup program for each path given.
class TestSupportCd {
public:
    explicit TestSupportCd(std::initializer_list<std::string> itemPaths = {});
    // The root, ending in "\".
    const std::string& Root() const { return m_dir.Path(); }
    // Adds "Bin\<path>TavoSetup.exe"; path ends in "\" as ITEM::Path does.
    void AddItem(const std::string& path, const std::string& setupBytes = "");

private:
    TempDir m_dir;
};

}  // namespace testing_support
