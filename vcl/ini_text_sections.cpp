#include "ini_text_sections.h"

#include "ini_encoding.h"
#include "ini_line.h"
#include "sysutils.h"
#include "whole_file.h"

namespace {

// The sections and entries of a text's lines, in order, as
// GetPrivateProfileSectionA gives a section's entries.
class SectionsBuilder {
public:
    explicit SectionsBuilder(std::vector<IniTextSection>& sections) : m_sections(sections) { Begin(std::string()); }

    void Line(const IniLine& line) {
        if (line.kind == IniLine::Kind::Blank) return;
        if (line.kind == IniLine::Kind::Header) {
            Begin(WideToAnsi(IniTextBeforeNul(line.name)));
            return;
        }
        const std::wstring key = IniTextBeforeNul(line.name);
        if (line.name.empty() && m_hasEntry && m_lastKeyEmpty) return;
        m_hasEntry = true;
        // A key that begins with a NUL counts as empty for the next one.
        m_lastKeyEmpty = key.empty();
        if (line.IsComment()) return;
        const std::string entry = WideToAnsi(key);
        if (!line.hasValue) {
            // A key that begins with a NUL and has no value is no entry.
            if (!entry.empty()) m_sections.back().entries.push_back(entry);
            return;
        }
        m_sections.back().entries.push_back(entry + "=" + WideToAnsi(IniTextBeforeNul(line.value)));
    }

private:
    void Begin(const std::string& name) {
        m_sections.push_back({name, {}});
        m_hasEntry = false;
        m_lastKeyEmpty = false;
    }

    std::vector<IniTextSection>& m_sections;
    // Of the entries of the current section, comments and dropped ones
    // included: whether there was one, and whether the last one's key was
    // empty.
    bool m_hasEntry = false;
    bool m_lastKeyEmpty = false;
};

}  // namespace

bool ReadIniText(const std::string& path, std::vector<IniTextSection>& sections) {
    std::string bytes;
    if (ReadWholeFile(path, bytes) != 0) return false;
    const IniEncoding encoding = IniEncodingOf(bytes);
    const size_t mark = IniByteOrderMark(encoding).size();
    const std::wstring text = DecodeIniText(bytes.data() + mark, bytes.size() - mark, encoding);
    bytes = std::string();

    std::vector<IniTextSection> read;
    SectionsBuilder builder(read);
    ForEachIniLine(text.data(), text.data() + text.size(),
                   [&builder](const wchar_t* begin, const wchar_t* end, const wchar_t*) {
                       builder.Line(ReadIniLine(begin, end));
                   });
    sections = std::move(read);
    return true;
}

std::pair<std::string, std::string> SplitIniEntry(const std::string& entry) {
    const std::string::size_type equals = entry.find('=');
    if (equals == std::string::npos) return {entry, std::string()};
    return {entry.substr(0, equals), entry.substr(equals + 1)};
}
