#include "ini_text.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "handles.h"
#include "sysutils.h"

namespace {

bool ReadBytes(const std::string& path, std::string& bytes) {
    THandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) return false;
    std::vector<char> buffer(65536);
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) return false;
        if (got == 0) return true;
        bytes.append(buffer.data(), got);
    }
}

std::wstring FromUtf8(const std::string& bytes, size_t from) {
    const int length = static_cast<int>(bytes.size() - from);
    const int n = MultiByteToWideChar(CP_UTF8, 0, bytes.data() + from, length, nullptr, 0);
    std::wstring text(static_cast<size_t>(std::max(n, 0)), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, bytes.data() + from, length, &text[0], n);
    return text;
}

// An odd last byte is no character and is left out.
std::wstring FromUtf16(const std::string& bytes, size_t from, bool bigEndian) {
    std::wstring text;
    text.reserve((bytes.size() - from) / 2);
    for (size_t i = from; i + 1 < bytes.size(); i += 2) {
        const unsigned first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
        text += static_cast<wchar_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return text;
}

std::wstring DecodedText(const std::string& bytes) {
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return FromUtf8(bytes, 3);
    if (bytes.compare(0, 2, "\xFF\xFE") == 0) return FromUtf16(bytes, 2, false);
    if (bytes.compare(0, 2, "\xFE\xFF") == 0) return FromUtf16(bytes, 2, true);
    return AnsiToWide(bytes);
}

bool IsBlank(wchar_t c) { return (c >= L'\t' && c <= L'\r') || c == L' ' || c == L'\x1A'; }
bool IsLineBreak(wchar_t c) { return c == L'\r' || c == L'\n'; }

// [begin, end) without its blanks at either end.
void TrimBlanks(const wchar_t*& begin, const wchar_t*& end) {
    while (begin < end && IsBlank(*begin)) ++begin;
    while (end > begin && IsBlank(end[-1])) --end;
}

// [begin, end) up to its first NUL, in the system code page.
std::string AnsiText(const wchar_t* begin, const wchar_t* end) {
    return WideToAnsi(std::wstring(begin, std::find(begin, end, L'\0')));
}

class SectionsBuilder {
public:
    explicit SectionsBuilder(std::vector<IniTextSection>& sections) : m_sections(sections) { Begin(std::string()); }

    // One line, its blanks at both ends gone; not empty.
    void Line(const wchar_t* begin, const wchar_t* end) {
        if (*begin == L'[') {
            const wchar_t* close = end;
            while (close > begin && close[-1] != L']') --close;
            if (close > begin) {
                const wchar_t* nameBegin = begin + 1;
                const wchar_t* nameEnd = close - 1;
                TrimBlanks(nameBegin, nameEnd);
                Begin(AnsiText(nameBegin, nameEnd));
                return;
            }
        }
        const wchar_t* equals = std::find(begin, end, L'=');
        const wchar_t* keyEnd = equals;
        while (keyEnd > begin && IsBlank(keyEnd[-1])) --keyEnd;
        const bool emptyKey = keyEnd == begin;
        if (emptyKey && m_hasEntry && m_lastKeyEmpty) return;
        m_hasEntry = true;
        // A key that begins with a NUL counts as empty for the next one.
        m_lastKeyEmpty = emptyKey || *begin == L'\0';
        if (*begin == L';') return;
        std::string entry = AnsiText(begin, keyEnd);
        if (equals == end) {
            // A key that begins with a NUL and has no value is no entry.
            if (!entry.empty()) m_sections.back().entries.push_back(entry);
            return;
        }
        const wchar_t* value = equals + 1;
        while (value < end && IsBlank(*value)) ++value;
        m_sections.back().entries.push_back(entry + "=" + AnsiText(value, end));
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
    if (!ReadBytes(path, bytes)) return false;
    const std::wstring text = DecodedText(bytes);
    bytes = std::string();

    std::vector<IniTextSection> read;
    SectionsBuilder builder(read);
    for (const wchar_t *at = text.data(), *end = at + text.size(); at < end;) {
        const wchar_t* lineEnd = std::find_if(at, end, IsLineBreak);
        const wchar_t* begin = at;
        const wchar_t* stop = lineEnd;
        at = lineEnd < end ? lineEnd + 1 : end;
        TrimBlanks(begin, stop);
        if (begin < stop) builder.Line(begin, stop);
    }
    sections = std::move(read);
    return true;
}

std::pair<std::string, std::string> SplitIniEntry(const std::string& entry) {
    const std::string::size_type equals = entry.find('=');
    if (equals == std::string::npos) return {entry, std::string()};
    return {entry.substr(0, equals), entry.substr(equals + 1)};
}
