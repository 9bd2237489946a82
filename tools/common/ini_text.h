#pragma once

#include <string>
#include <utility>
#include <vector>

// One section of an INI file as its text stands: the name in its header and
// its entries, each as GetPrivateProfileSectionA gives an entry ("key=value",
// or "key" for a line without "=").
struct IniTextSection {
    std::string name;
    std::vector<std::string> entries;
};

// The sections of an INI file read from its text by the rules of the profile
// functions, for what those functions cannot be asked: the entries of a
// section whose name stands before (they give those of the first section of
// the name each time), and the entries without a section name, before the
// first header or under a header with an empty name, which they never list.
// The rules are those of Wine's profile functions:
// - a file that begins with the byte-order mark of UTF-8, UTF-16 LE or
//   UTF-16 BE is read in that encoding, any other in the system code page;
//   names and entries are given in the system code page;
// - a line ends at a CR or an LF; the blanks (tab, LF, VT, FF, CR, space
//   and the end-of-file character ^Z) at its ends go, and a line left empty
//   is skipped;
// - a line that begins with "[" and holds a "]" is a header: the name is the
//   text up to the last "]", without blanks at its ends; anything after that
//   "]" is ignored;
// - any other line is an entry: the key up to the first "=", the value after
//   it, each without the blanks next to the "="; a line without "=" is a key
//   without value; an entry of an empty key right after another one in its
//   section is dropped, and an entry whose key begins with ";" is a comment
//   and not given;
// - a name, key or value ends at its first NUL character.
// The first section is the part before the first header, with an empty
// name, also when it has no entries. False when the file cannot be read;
// running out of memory throws std::bad_alloc.
bool ReadIniText(const std::string& path, std::vector<IniTextSection>& sections);

// The key and the value of an entry as GetPrivateProfileSectionA gives it,
// split as the INI enumerators split it: at the first "=", an entry without
// one being all key with an empty value.
std::pair<std::string, std::string> SplitIniEntry(const std::string& entry);
