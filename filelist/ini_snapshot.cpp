/*
 * Load takes a file into memory, decodes it and has Parse sort its lines into sections; from then
 * on ReadString and ReadSection answer from m_sections through Find without touching the disk.
 * Sections and entries stay in file order, which is what lets the first of duplicates win.
 */
#include "ini_snapshot.h"

#include <windows.h>

#include "ini_encoding.h"
#include "ini_line.h"
#include "sysutils.h"
#include "whole_file.h"

TIniSnapshot TIniSnapshot::Load(const std::string& path) {
    TIniSnapshot snapshot;
    std::string bytes;
    const unsigned long error = ReadWholeFile(path, bytes);
    if (error != ERROR_SUCCESS) {
        // Most files asked for are missing; only another failure needs a look
        // at what is there (a folder, or a file that cannot be read).
        snapshot.m_exists = error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND && FileExists(path);
        return snapshot;
    }
    snapshot.m_exists = true;
    // The encoding is judged with the mark still in place; the mark is then skipped so that it
    // does not end up in the first line.
    const IniEncoding encoding = IniEncodingOf(bytes);
    const size_t mark = IniByteOrderMark(encoding).size();
    snapshot.Parse(DecodeIniText(bytes.data() + mark, bytes.size() - mark, encoding));
    return snapshot;
}

void TIniSnapshot::Parse(const std::wstring& text) {
    // Keys before the first section header belong to a section without name.
    m_sections.push_back({});
    ForEachIniLine(text.data(), text.data() + text.size(), [this](const wchar_t* begin, const wchar_t* end, const wchar_t*) {
        const IniLine line = ReadIniLine(begin, end);
        if (line.kind == IniLine::Kind::Header) {
            m_sections.push_back({WideToAnsi(IniTextBeforeNul(line.name)), {}, {}});
            return;
        }
        // A line without "=" is neither listed nor found.
        if (line.kind != IniLine::Kind::Entry || !line.hasValue) return;
        // The nameless section pushed at the start guarantees that back() exists here.
        Section& current = m_sections.back();
        current.entries.push_back({WideToAnsi(IniTextBeforeNul(line.name)), WideToAnsi(IniTextBeforeNul(line.value))});
        // emplace leaves a key that is already there alone, so a repeated key keeps its first
        // index, while ReadSection still lists the repeat.
        current.firstOfKey.emplace(UpperCase(current.entries.back().key), current.entries.size() - 1);
    });
}

const TIniSnapshot::Section* TIniSnapshot::Find(const std::string& section) const {
    // A second section of the same name is stored but never reached.
    for (const Section& s : m_sections)
        if (SameText(s.name, section)) return &s;
    return nullptr;
}

// A key that is present with an empty value gives that empty text, not the default.
std::string TIniSnapshot::ReadString(const std::string& section, const std::string& key,
                                     const std::string& defaultValue) const {
    if (const Section* s = Find(section)) {
        auto it = s->firstOfKey.find(UpperCase(key));
        if (it != s->firstOfKey.end()) {
            std::string value = s->entries[it->second].value;
            // "Disk 1" in quotes gives Disk 1; a lone quote mark or two unlike ones stay.
            if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
                value = value.substr(1, value.size() - 2);
            return value.substr(0, 2047);
        }
    }
    // The profile functions drop a default's trailing blanks.
    return defaultValue.substr(0, defaultValue.find_last_not_of(' ') + 1).substr(0, 2047);
}

void TIniSnapshot::ReadSection(const std::string& section, TStringList& keys) const {
    keys.Clear();
    if (const Section* s = Find(section))
        for (const Entry& entry : s->entries)
            if (!entry.key.empty() && entry.key[0] != ';') keys.Add(entry.key);
}
