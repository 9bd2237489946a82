#include "ini_line.h"

#include <algorithm>

bool IsIniBlank(wchar_t c) { return (c >= L'\t' && c <= L'\r') || c == L' ' || c == L'\x1A'; }

IniLine ReadIniLine(const wchar_t* begin, const wchar_t* end) {
    IniLine line;
    TrimIniBlanks(begin, end);
    if (begin == end) return line;
    if (*begin == L'[') {
        const wchar_t* close = end;
        while (close > begin + 1 && close[-1] != L']') --close;
        if (close > begin + 1) {
            const wchar_t* nameBegin = begin + 1;
            const wchar_t* nameEnd = close - 1;
            TrimIniBlanks(nameBegin, nameEnd);
            line.kind = IniLine::Kind::Header;
            line.name.assign(nameBegin, nameEnd);
            return line;
        }
    }
    line.kind = IniLine::Kind::Entry;
    const wchar_t* equals = std::find(begin, end, L'=');
    const wchar_t* keyEnd = equals;
    TrimIniBlanks(begin, keyEnd);
    line.name.assign(begin, keyEnd);
    if (equals != end) {
        const wchar_t* value = equals + 1;
        TrimIniBlanks(value, end);
        line.hasValue = true;
        line.value.assign(value, end);
    }
    return line;
}

std::wstring IniTextBeforeNul(const std::wstring& text) { return text.substr(0, text.find(L'\0')); }

std::wstring IniNameForm(std::wstring name) {
    for (wchar_t& c : name)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return name;
}
