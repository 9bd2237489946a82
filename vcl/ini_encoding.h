// The encodings in which the profile functions read and write an INI file,
// told by the byte-order mark at its beginning.
#pragma once

#include <cstddef>
#include <string>

enum class IniEncoding {
    Ansi,     // no mark: the system code page
    Utf8,     // EF BB BF
    Utf16Le,  // FF FE
    Utf16Be,  // FE FF
};

// The encoding of a file that begins with `bytes` (at least its first three
// bytes, where it has them).
IniEncoding IniEncodingOf(const std::string& bytes);

// The byte-order mark that begins a file of the encoding; empty for ANSI.
std::string IniByteOrderMark(IniEncoding encoding);

// Text of the encoding, without its mark, in UTF-16. An odd last byte of
// UTF-16 makes no character and is left out; bytes that are no character of
// UTF-8 or of the code page become the character that stands for them, as
// MultiByteToWideChar gives it. Nothing fails.
std::wstring DecodeIniText(const char* bytes, std::size_t size, IniEncoding encoding);

// UTF-16 text in the encoding, without its mark; a character that the code
// page cannot hold becomes its default character. Nothing fails.
std::string EncodeIniText(const std::wstring& text, IniEncoding encoding);
