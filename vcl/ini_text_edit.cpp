#include "ini_text_edit.h"

#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "profile.h"
#include "sysutils.h"

namespace {

const char kUtf16LeMark[] = "\xFF\xFE";

// The lines of a text in code units of type Char (char: the system code page,
// whose second bytes of a character never are a blank, a line break or "=";
// wchar_t: UTF-16), grouped in sections as the profile functions read them.
template <typename Char>
class IniLines {
public:
    using Text = std::basic_string<Char>;

    explicit IniLines(const Text& text) {
        m_sections.emplace_back();  // the lines before the first section header
        for (size_t start = 0; start < text.size();) {
            size_t end = start;
            while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
            size_t next = end;
            if (next < text.size() && text[next] == '\r') ++next;
            if (next < text.size() && text[next] == '\n') ++next;
            Line line{text.substr(start, end - start), text.substr(end, next - end)};
            Text name;
            if (HeaderName(line.content, name)) m_sections.push_back({NameForm(name), {}, {}, false});
            m_sections.back().lines.push_back(std::move(line));
            start = next;
        }
    }

    // As TIniText::Write, with names already checked.
    void Write(const Text& section, const Text& key, const Text& value) {
        const Text keyForm = NameForm(key);
        const Text stored = Trimmed(value);
        Section* found = Find(NameForm(section));
        if (!found) {
            EndLastLine(m_sections.back());
            m_sections.push_back({NameForm(section), {}, {}, false});
            found = &m_sections.back();
            found->lines.push_back({Char('[') + Trimmed(section) + Char(']'), LineEnd()});
        }
        IndexKeys(*found);
        const auto at = found->firstLine.find(keyForm);
        if (at != found->firstLine.end()) {
            Line& line = found->lines[at->second];
            const size_t equals = line.content.find(Char('='));
            if (equals != Text::npos && Trimmed(line.content.substr(equals + 1)) == stored) return;
            line.content = Trimmed(line.content.substr(0, equals)) + Char('=') + stored;
            return;
        }
        // After the last line that holds something: only blank lines follow
        // it in the section, so no key's line moves.
        size_t last = found->lines.size();
        while (last > 0 && Trimmed(found->lines[last - 1].content).empty()) --last;
        if (last > 0 && found->lines[last - 1].ending.empty()) found->lines[last - 1].ending = LineEnd();
        found->lines.insert(found->lines.begin() + last, Line{Trimmed(key) + Char('=') + stored, LineEnd()});
        found->firstLine.emplace(keyForm, last);
    }

    Text Joined() const {
        Text text;
        for (const Section& section : m_sections)
            for (const Line& line : section.lines) text += line.content + line.ending;
        return text;
    }

private:
    struct Line {
        Text content;
        Text ending;  // CR LF, LF, CR, or none on a last line
    };
    struct Section {
        Text nameForm;
        std::vector<Line> lines;  // the header first, except before the first header
        // The first line of each key, by its name form; made on first use.
        std::unordered_map<Text, size_t> firstLine;
        bool indexed;
    };

    // The profile functions take the end-of-file character for a blank too.
    static bool IsBlank(Char c) { return static_cast<std::make_unsigned_t<Char>>(c) <= ' ' || c == Char('\x1a'); }
    static Text Trimmed(const Text& text) {
        size_t first = 0, last = text.size();
        while (first < last && IsBlank(text[first])) ++first;
        while (last > first && IsBlank(text[last - 1])) --last;
        return text.substr(first, last - first);
    }
    // Names match without regard to the case of ASCII letters.
    static Text NameForm(const Text& name) {
        Text form = Trimmed(name);
        for (Char& c : form)
            if (c >= 'a' && c <= 'z') c = static_cast<Char>(c - 'a' + 'A');
        return form;
    }
    static Text LineEnd() { return {Char('\r'), Char('\n')}; }

    // A line "[name]", blanks around it and its name allowed; the name ends
    // at the line's last "]".
    static bool HeaderName(const Text& content, Text& name) {
        const Text line = Trimmed(content);
        if (line.empty() || line[0] != Char('[')) return false;
        const size_t close = line.rfind(Char(']'));
        if (close == Text::npos) return false;
        name = line.substr(1, close - 1);
        return true;
    }

    Section* Find(const Text& nameForm) {
        // The lines before the first header are no section of that name.
        for (size_t i = 1; i < m_sections.size(); ++i)
            if (m_sections[i].nameForm == nameForm) return &m_sections[i];
        return nullptr;
    }

    static void IndexKeys(Section& section) {
        if (section.indexed) return;
        section.indexed = true;
        for (size_t i = 1; i < section.lines.size(); ++i) {
            const Text& content = section.lines[i].content;
            const Text keyForm = NameForm(content.substr(0, content.find(Char('='))));
            if (!keyForm.empty()) section.firstLine.emplace(keyForm, i);
        }
    }

    static void EndLastLine(Section& section) {
        if (!section.lines.empty() && section.lines.back().ending.empty() && !section.lines.back().content.empty())
            section.lines.back().ending = LineEnd();
    }

    std::vector<Section> m_sections;
};

bool HoldsLineBreak(const std::string& text) {
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

bool CanBeWritten(const std::string& section, const std::string& key, const std::string& value) {
    if (!ProfileCanStore(section) || !ProfileCanStore(key) || !ProfileCanStore(value)) return false;
    if (HoldsLineBreak(section) || HoldsLineBreak(key) || HoldsLineBreak(value)) return false;
    const std::string name = Trim(section), keyName = Trim(key);
    return !name.empty() && name.find(']') == std::string::npos && !keyName.empty() &&
           keyName.find('=') == std::string::npos && keyName[0] != '[' && keyName[0] != ';';
}

std::wstring Utf16LeText(const std::string& bytes, size_t from) {
    std::wstring text;
    text.reserve((bytes.size() - from) / 2);
    for (size_t i = from; i + 1 < bytes.size(); i += 2)
        text +=
            static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    return text;
}

std::string Utf16LeBytes(const std::wstring& text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (wchar_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8 & 0xFF);
    }
    return bytes;
}

}  // namespace

struct TIniText::Impl {
    std::variant<IniLines<char>, IniLines<wchar_t>> lines;
    std::string oddByte;  // a last byte of UTF-16 text that makes no unit, kept as it was
};

TIniText::TIniText(const std::string& bytes) {
    if (bytes.compare(0, 2, kUtf16LeMark) == 0) {
        m_impl.reset(
            new Impl{IniLines<wchar_t>(Utf16LeText(bytes, 2)), bytes.size() % 2 ? bytes.substr(bytes.size() - 1) : ""});
    } else {
        m_impl.reset(new Impl{IniLines<char>(bytes), ""});
    }
}

TIniText::~TIniText() = default;

bool TIniText::Write(const std::string& section, const std::string& key, const std::string& value) {
    if (!CanBeWritten(section, key, value)) return false;
    if (auto* ansi = std::get_if<IniLines<char>>(&m_impl->lines)) {
        ansi->Write(section, key, value);
    } else {
        // The ANSI profile functions take the texts in the system code page.
        std::get<IniLines<wchar_t>>(m_impl->lines).Write(AnsiToWide(section), AnsiToWide(key), AnsiToWide(value));
    }
    return true;
}

std::string TIniText::Bytes() const {
    if (const auto* ansi = std::get_if<IniLines<char>>(&m_impl->lines)) return ansi->Joined();
    return kUtf16LeMark + Utf16LeBytes(std::get<IniLines<wchar_t>>(m_impl->lines).Joined()) + m_impl->oddByte;
}
