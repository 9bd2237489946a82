/*
 * Builds the files the installer's model reads and clears them away again. A catalogue is
 * collected in memory as ordered sections of key and value pairs, turned into INI text on request
 * and written to the path that TFormZKModel::WindowsFilePath gives. The run log helper instead
 * goes through TIniFile key by key, to give bytes to compare with. The rest removes or lists files
 * in the same Windows directory and lays out a support CD in a scratch folder.
 */
#include "catalogue_builder.h"

#include <windows.h>

#include "formzk_model.h"
#include "handles.h"
#include "inifiles.h"

namespace testing_support {

CatalogueBuilder::CatalogueBuilder() { Set("Support Dorvane", "1"); }

// Adds an empty section when the name is new, even if the caller only reads or removes. The
// reference points into m_sections, so adding another section may invalidate it; use it before the
// next call.
CatalogueBuilder::Section& CatalogueBuilder::SectionNamed(const std::string& name) {
    for (Section& s : m_sections)
        if (s.name == name) return s;
    m_sections.push_back({name, {}});
    return m_sections.back();
}

CatalogueBuilder& CatalogueBuilder::Set(const std::string& key, const std::string& value, const std::string& section) {
    Section& s = SectionNamed(section);
    // A key already present keeps its place and only its value changes, so repeated calls don't
    // alter the order of the text.
    for (auto& kv : s.keys)
        if (kv.first == key) {
            kv.second = value;
            return *this;
        }
    s.keys.emplace_back(key, value);
    return *this;
}

CatalogueBuilder& CatalogueBuilder::Remove(const std::string& key, const std::string& section) {
    Section& s = SectionNamed(section);
    for (auto it = s.keys.begin(); it != s.keys.end(); ++it)
        if (it->first == key) {
            s.keys.erase(it);
            break;
        }
    return *this;
}

// For example, n = 3 with the key "Tab" sets "(3)Tab".
CatalogueBuilder& CatalogueBuilder::Item(int n, KeyValues keys, const std::string& section) {
    std::string prefix = "(" + std::to_string(n) + ")";
    for (const auto& kv : keys) Set(prefix + kv.first, kv.second, section);
    return *this;
}

CatalogueBuilder& CatalogueBuilder::Driver(int n, KeyValues more) {
    int itemNumber = 0;
    for (const auto& kv : SectionNamed("SETUP_ITEM").keys)
        if (kv.first == "ItemNumber") itemNumber = std::stoi(kv.second);
    // The number is only ever raised: Driver(5) followed by Driver(2) leaves "ItemNumber" at 5.
    if (n > itemNumber) Set("ItemNumber", std::to_string(n));
    Item(n, {{"Tab", "0"}, {"Title", "Item " + std::to_string(n)}});
    // Set after the defaults, so a "Title" or "Tab" in `more` replaces the one above.
    return Item(n, more);
}

CatalogueBuilder& CatalogueBuilder::Raw(const std::string& text) {
    m_raw += text;
    return *this;
}

std::string CatalogueBuilder::Text() const {
    std::string text;
    for (const Section& s : m_sections) {
        text += "[" + s.name + "]\r\n";
        for (const auto& kv : s.keys) text += kv.first + "=" + kv.second + "\r\n";
    }
    // Raw text follows the last section directly, so keys in it without a header of their own fall
    // into that section.
    return text + m_raw;
}

std::string CatalogueBuilder::Write(const std::string& name) const {
    std::string path = TFormZKModel::WindowsFilePath(name);
    // A read-only file left under this name would refuse the write; if there is none, the call
    // fails harmlessly.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    WriteFileBytes(path, Text());
    return path;
}

ProfileWrittenLog::ProfileWrittenLog(const std::string& catalogue) { WriteFileBytes(m_path, catalogue); }

void ProfileWrittenLog::Write(const std::string& key, const std::string& value) {
    TIniFile(m_path).WriteString("SETUP_ITEM", key, value);
}

void ProfileWrittenLog::WriteRunState(const TFormZKModel& model) {
    Write("Support Dorvane", std::to_string(model.supportFlag));
    for (const auto& item : model.items) {
        const std::string prefix = "(" + item->Number + ")";
        Write(prefix + "Selected", item->Selected);
        Write(prefix + "Done", item->Done);
        Write(prefix + "OldVersion", item->OldVersion);
        Write(prefix + "isUninstalled", item->isUninstalled);
    }
}

WindowsDirFiles::WindowsDirFiles(std::vector<std::string> names) : m_names(std::move(names)) { RemoveAll(); }

WindowsDirFiles::~WindowsDirFiles() { RemoveAll(); }

// Names without a file are passed over, as the results are ignored. The read-only attribute is
// cleared first because DeleteFileA refuses such files.
void WindowsDirFiles::RemoveAll() const {
    for (const std::string& name : m_names) {
        std::string path = TFormZKModel::WindowsFilePath(name);
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
    }
}

std::vector<std::string> RunLogCopies() {
    std::vector<std::string> names;
    for (const char* pattern : {"kcd*.tmp", "bak*.tmp"}) {
        WIN32_FIND_DATAA entry;
        TFindHandle search(FindFirstFileA(TFormZKModel::WindowsFilePath(pattern).c_str(), &entry));
        // No match for one pattern must not end the search for the other.
        if (!search) continue;
        do {
            names.push_back(entry.cFileName);
        } while (FindNextFileA(search.Get(), &entry));
    }
    return names;
}

TestSupportCd::TestSupportCd(std::initializer_list<std::string> itemPaths) {
    WriteFileBytes(m_dir / "ver.tag", "");
    CreateDirectoryA((m_dir / "Bin").c_str(), nullptr);
    for (const std::string& path : itemPaths) AddItem(path);
}

void TestSupportCd::AddItem(const std::string& path, const std::string& setupBytes) {
    std::string folder = m_dir / "Bin\\";
    // CreateDirectoryA makes one level at a time, so each backslash closes one: "A\B\" creates
    // Bin\A, then Bin\A\B. Text after the last backslash is ignored, and an empty path puts the
    // program into Bin itself.
    for (size_t start = 0, slash; (slash = path.find('\\', start)) != std::string::npos; start = slash + 1) {
        folder += path.substr(start, slash - start) + "\\";
        CreateDirectoryA(folder.c_str(), nullptr);
    }
    WriteFileBytes(folder + "TavoSetup.exe", setupBytes);
}

}  // namespace testing_support
