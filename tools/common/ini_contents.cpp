#include "ini_contents.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ini_text.h"
#include "profile.h"
#include "profile_list.h"
#include "sysutils.h"

namespace {

// One buffer for all the lists of a walk, kept at its grown size, so that a
// list costs one platform call: under Wine each call reads the whole file
// again while it was changed in the last two seconds, as a copy just written
// is.
class ListReader {
public:
    // The entries of the list that read(buffer, size) has the platform put
    // into the buffer.
    template <typename Read>
    std::vector<std::string> Entries(Read read) {
        const ProfileListReply reply = ReadProfileList(
            static_cast<std::uint32_t>(m_buffer.size()),
            [this](std::uint32_t size) {
                if (size != m_buffer.size()) m_buffer.assign(size, '\0');
                return m_buffer.data();
            },
            read);
        return SplitNulSeparated(m_buffer.data(), reply.length);
    }

private:
    std::vector<char> m_buffer = std::vector<char>(65536);
};

}  // namespace

bool WalkIniFile(const std::string& file, const std::function<bool(const std::string& name)>& onSection,
                 const std::function<bool(const std::string& section, const std::string& key,
                                          const std::string& value)>& onEntry) {
    ListReader reader;
    const std::vector<std::string> names = reader.Entries([&file](char* buffer, std::uint32_t size) {
        return GetPrivateProfileSectionNamesA(buffer, size, file.c_str());
    });
    for (const std::string& name : names) {
        if (!ProfileCanStore(name) || !onSection(name)) return false;
        const std::vector<std::string> entries = reader.Entries([&](char* buffer, std::uint32_t size) {
            return GetPrivateProfileSectionA(name.c_str(), buffer, size, file.c_str());
        });
        for (const std::string& entry : entries) {
            const auto [key, value] = SplitIniEntry(entry);
            if (!onEntry(name, key, value)) return false;
        }
    }
    return true;
}

std::string ProfileNameForm(std::string name) {
    if (!name.empty()) CharUpperBuffA(&name[0], static_cast<DWORD>(name.size()));
    return name;
}

std::string IniContents::AsciiNameForm(std::string name) {
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name;
}

bool IniContents::Read(const std::string& file) {
    return WalkIniFile(
        file,
        [this](const std::string& name) {
            m_asciiMatched.AddSection(name);
            m_letterMatched.AddSection(name);
            return true;
        },
        [this](const std::string&, const std::string& key, const std::string& value) {
            m_asciiMatched.AddEntry(key, value);
            m_letterMatched.AddEntry(key, value);
            return true;
        });
}

void IniContents::Set(const std::string& section, const std::string& key, const std::string& value) {
    m_asciiMatched.Set(section, key, value);
    m_letterMatched.Set(section, key, value);
}

void IniContents::Matched::AddSection(const std::string& name) { m_sections.emplace_back(m_form(name), Entries()); }

void IniContents::Matched::AddEntry(const std::string& key, const std::string& value) {
    m_sections.back().second.emplace_back(m_form(key), ProfileReadForm(value));
}

void IniContents::Matched::Set(const std::string& section, const std::string& key, const std::string& value) {
    const std::string sectionForm = m_form(section);
    const std::string keyForm = m_form(key);
    bool found = false;
    // A name that repeats reads as the first section of that name each time.
    for (auto& [name, entries] : m_sections) {
        if (name != sectionForm) continue;
        found = true;
        auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == keyForm; });
        if (entry != entries.end())
            entry->second = ProfileReadForm(value);
        else
            entries.emplace_back(keyForm, ProfileReadForm(value));
    }
    if (!found) m_sections.emplace_back(sectionForm, Entries{{keyForm, ProfileReadForm(value)}});
}

bool IniContents::Matched::SameAs(const Matched& other) const {
    // Where the platform puts what it adds is its own affair.
    auto sorted = [](std::vector<std::pair<std::string, Entries>> sections) {
        for (auto& section : sections) std::sort(section.second.begin(), section.second.end());
        std::sort(sections.begin(), sections.end());
        return sections;
    };
    return sorted(m_sections) == sorted(other.m_sections);
}
