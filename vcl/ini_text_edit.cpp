#include "ini_text_edit.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "ini_encoding.h"
#include "ini_line.h"
#include "profile.h"
#include "sysutils.h"

namespace {

std::wstring Trimmed(const std::wstring& text) {
    const wchar_t* begin = text.data();
    const wchar_t* end = begin + text.size();
    TrimIniBlanks(begin, end);
    return std::wstring(begin, end);
}

bool HoldsLineBreak(const std::string& text) {
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

bool CanBeWritten(const std::string& section, const std::string& key, const std::string& value) {
    if (!ProfileCanStore(section) || !ProfileCanStore(key) || !ProfileCanStore(value)) return false;
    if (HoldsLineBreak(section) || HoldsLineBreak(key) || HoldsLineBreak(value)) return false;
    const std::wstring name = Trimmed(AnsiToWide(section)), keyName = Trimmed(AnsiToWide(key));
    return !name.empty() && name.find(L']') == std::wstring::npos && !keyName.empty() &&
           keyName.find(L'=') == std::wstring::npos && keyName[0] != L'[' && keyName[0] != L';';
}

}  // namespace

class TIniText::Impl {
public:
    explicit Impl(const std::string& bytes)
        : m_encoding(IniEncodingOf(bytes)), m_mark(IniByteOrderMark(m_encoding)) {
        m_sections.emplace_back();  // the lines before the first section header
        const char* begin = bytes.data() + m_mark.size();
        const char* end = bytes.data() + bytes.size();
        if (m_encoding == IniEncoding::Utf16Le || m_encoding == IniEncoding::Utf16Be) {
            // Split in characters: a byte of a UTF-16 character may be that
            // of a CR or an LF. Their bytes come back unchanged from them.
            if ((end - begin) % 2) m_oddByte.assign(--end, 1);
            const std::wstring units = DecodeIniText(begin, end - begin, m_encoding);
            ForEachIniLine(units.data(), units.data() + units.size(),
                           [this](const wchar_t* from, const wchar_t* to, const wchar_t* next) {
                               Add(std::wstring(from, to), Encoded(std::wstring(from, to)),
                                   Encoded(std::wstring(to, next)));
                           });
        } else {
            ForEachIniLine(begin, end, [this](const char* from, const char* to, const char* next) {
                Add(DecodeIniText(from, to - from, m_encoding), std::string(from, to), std::string(to, next));
            });
        }
    }

    // As TIniText::Write, with the texts checked and in UTF-16.
    void Write(const std::wstring& section, const std::wstring& key, const std::wstring& value) {
        const std::wstring keyForm = IniNameForm(Trimmed(key));
        const std::wstring stored = Trimmed(value);
        Section* found = Find(IniNameForm(Trimmed(section)));
        if (!found) {
            EndLastLine(m_sections.back());
            m_sections.push_back({IniNameForm(Trimmed(section)), {}, {}, false});
            found = &m_sections.back();
            found->lines.push_back(NewLine(L"[" + Trimmed(section) + L"]"));
        }
        IndexKeys(*found);
        const auto at = found->firstLine.find(keyForm);
        if (at != found->firstLine.end()) {
            Line& line = found->lines[at->second];
            const IniLine read = ReadIniLine(line.text.data(), line.text.data() + line.text.size());
            if (read.hasValue && IniTextBeforeNul(read.value) == stored) return;
            line.text = read.name + L"=" + stored;
            line.bytes = Encoded(line.text);
            return;
        }
        // After the last line that holds something: only blank lines follow
        // it in the section, so no key's line moves.
        size_t last = found->lines.size();
        while (last > 0 && IsBlank(found->lines[last - 1])) --last;
        if (last > 0 && found->lines[last - 1].ending.empty()) found->lines[last - 1].ending = Encoded(L"\r\n");
        found->lines.insert(found->lines.begin() + last, NewLine(Trimmed(key) + L"=" + stored));
        found->firstLine.emplace(keyForm, last);
    }

    std::string Bytes() const {
        std::string bytes = m_mark;
        for (const Section& section : m_sections)
            for (const Line& line : section.lines) bytes += line.bytes + line.ending;
        return bytes + m_oddByte;
    }

private:
    struct Line {
        std::wstring text;   // what the line says, for reading it
        std::string bytes;   // the line as it stands in the text's encoding
        std::string ending;  // its CR LF, LF or CR as it stands, or none on a last line
    };
    struct Section {
        std::wstring nameForm;
        std::vector<Line> lines;  // the header first, except before the first header
        // The first line of each key, by its name form; made on first use.
        std::unordered_map<std::wstring, size_t> firstLine;
        bool indexed;
    };

    std::string Encoded(const std::wstring& text) const { return EncodeIniText(text, m_encoding); }
    Line NewLine(const std::wstring& text) const { return {text, Encoded(text), Encoded(L"\r\n")}; }
    static IniLine Read(const Line& line) { return ReadIniLine(line.text.data(), line.text.data() + line.text.size()); }
    static bool IsBlank(const Line& line) { return Read(line).kind == IniLine::Kind::Blank; }

    void Add(std::wstring text, std::string bytes, std::string ending) {
        Line line{std::move(text), std::move(bytes), std::move(ending)};
        const IniLine read = Read(line);
        if (read.kind == IniLine::Kind::Header)
            m_sections.push_back({IniNameForm(IniTextBeforeNul(read.name)), {}, {}, false});
        m_sections.back().lines.push_back(std::move(line));
    }

    Section* Find(const std::wstring& nameForm) {
        // The lines before the first header are no section of that name.
        for (size_t i = 1; i < m_sections.size(); ++i)
            if (m_sections[i].nameForm == nameForm) return &m_sections[i];
        return nullptr;
    }

    static void IndexKeys(Section& section) {
        if (section.indexed) return;
        section.indexed = true;
        for (size_t i = 1; i < section.lines.size(); ++i) {
            const IniLine read = Read(section.lines[i]);
            if (read.kind != IniLine::Kind::Entry) continue;
            const std::wstring keyForm = IniNameForm(IniTextBeforeNul(read.name));
            if (!keyForm.empty()) section.firstLine.emplace(keyForm, i);
        }
    }

    void EndLastLine(Section& section) const {
        if (!section.lines.empty() && section.lines.back().ending.empty() && !section.lines.back().bytes.empty())
            section.lines.back().ending = Encoded(L"\r\n");
    }

    IniEncoding m_encoding;
    std::string m_mark;
    std::string m_oddByte;  // a last byte of UTF-16 text that makes no character, kept as it was
    std::vector<Section> m_sections;
};

TIniText::TIniText(const std::string& bytes) : m_impl(new Impl(bytes)) {}

TIniText::~TIniText() = default;

bool TIniText::Write(const std::string& section, const std::string& key, const std::string& value) {
    if (!CanBeWritten(section, key, value)) return false;
    // The ANSI profile functions take the texts in the system code page.
    m_impl->Write(AnsiToWide(section), AnsiToWide(key), AnsiToWide(value));
    return true;
}

std::string TIniText::Bytes() const { return m_impl->Bytes(); }
