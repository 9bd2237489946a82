// What a line of an INI file's text is to the profile functions, by the rules
// of Wine's: the reader of a file's sections and the editor of its text both
// go by these, so that each sees the file as the profile functions see it.
#pragma once

#include <string>
#include <type_traits>

// The profile functions' blanks: tab, LF, VT, FF, CR, space and the
// end-of-file character ^Z; no other control character.
bool IsIniBlank(wchar_t c);

// [begin, end) without the blanks at its ends. Char: wchar_t, or char for a
// text whose blanks are its ASCII bytes (the system code page, UTF-8).
template <typename Char>
void TrimIniBlanks(const Char*& begin, const Char*& end) {
    const auto blank = [](Char c) { return IsIniBlank(static_cast<wchar_t>(static_cast<std::make_unsigned_t<Char>>(c))); };
    while (begin < end && blank(*begin)) ++begin;
    while (end > begin && blank(end[-1])) --end;
}

// Calls onLine(begin, end, next) for each line of [begin, stop), in order: a
// line ends at a CR, an LF or a CR LF, [end, next), and the last one may end
// without one (end == next). Char: as for TrimIniBlanks; a byte of the code
// page that ends a character is never a CR or an LF.
template <typename Char, typename OnLine>
void ForEachIniLine(const Char* begin, const Char* stop, OnLine onLine) {
    for (const Char* at = begin; at < stop;) {
        const Char* end = at;
        while (end < stop && *end != Char('\r') && *end != Char('\n')) ++end;
        const Char* next = end;
        if (next < stop && *next == Char('\r')) ++next;
        if (next < stop && *next == Char('\n')) ++next;
        onLine(at, end, next);
        at = next;
    }
}

// One line as the profile functions read it.
struct IniLine {
    enum class Kind {
        Blank,   // nothing but blanks
        Header,  // begins with "[" and holds a "]" after it
        Entry,   // any other line: a key, with or without a value
    };
    Kind kind = Kind::Blank;
    // Header: the section name, the text between the "[" and the line's last
    // "]" (anything after that "]" is ignored). Entry: the key, the text
    // before the first "=" (the whole line without one). Without the blanks
    // at its ends.
    std::wstring name;
    // Entry: whether the line holds "=", and the text after it, without the
    // blanks at its ends.
    bool hasValue = false;
    std::wstring value;

    // An entry whose key begins with ";", which no profile function gives.
    bool IsComment() const { return kind == Kind::Entry && !name.empty() && name[0] == L';'; }
};

// The line [begin, end), without its line break.
IniLine ReadIniLine(const wchar_t* begin, const wchar_t* end);

// A name, key or value as the profile functions keep it: up to its first NUL.
std::wstring IniTextBeforeNul(const std::wstring& text);

// The form in which Wine's profile functions match section names and keys:
// the ASCII letters in upper case (other letters are matched as they stand).
std::wstring IniNameForm(std::wstring name);
