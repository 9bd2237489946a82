// Text, number and file helpers of the class library, and its exception classes.
// Text is std::string, 8-bit, in the system code page.
#pragma once

#include <windows.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

class EFCreateError : public Exception {
public:
    using Exception::Exception;
};

std::string IntToStr(int value);
std::string IntToStr(long long value);

// Reads an integer in the class library's syntax: optional leading blanks, then
// decimal digits with an optional sign, or hexadecimal digits after "$", "x",
// "X", "0x" or "0X". Every character must belong to the number, and the value
// must fit 32 bits (hexadecimal taken as a 32-bit pattern, so up to 8 digits
// after any leading zeros).
bool TryStrToInt(const std::string& text, int& value);
// As TryStrToInt; throws EConvertError "'%s' is not a valid integer value".
int StrToInt(const std::string& text);
int StrToIntDef(const std::string& text, int defaultValue);

// Blanks and control characters (every character up to ' ') are trimmed.
std::string Trim(const std::string& text);
std::string TrimLeft(const std::string& text);
std::string TrimRight(const std::string& text);
// ASCII letters only, as the class library does.
std::string UpperCase(const std::string& text);
std::string LowerCase(const std::string& text);
bool SameText(const std::string& a, const std::string& b);

// UTF-16 text in the system code page; a character that the code page
// cannot hold becomes its default character. Nothing fails.
std::string WideToAnsi(const std::wstring& text);
// The same when every character has a form of its own in the code page (no
// default character and no look-alike put in its place); false otherwise.
bool WideToExactAnsi(const std::wstring& text, std::string& ansi);
// Text of the system code page in UTF-16. Nothing fails.
std::wstring AnsiToWide(const std::string& text);

// True when a file (not a folder) of that name exists. The test is a directory
// search, so a name with the wildcards * and ? holds when its first match is a
// file. A name that cannot be searched (a bad path, a folder without the right
// to list it) gives false.
bool FileExists(const std::string& path);
// Clears the read-only attribute of a file or folder and keeps every other one;
// false when the attributes cannot be read or changed.
bool ClearReadOnly(const std::string& path);
// The path up to and including its last "\" or ":"; empty when it has none.
// In a double-byte code page the second byte of a character is never taken
// for a separator, here and in the helpers below.
std::string ExtractFilePath(const std::string& path);
// The part after the last "\" or ":".
std::string ExtractFileName(const std::string& path);
// The path with one "\" added when it does not already end with one (an empty
// path becomes "\"), or with one trailing "\" removed.
std::string IncludeTrailingBackslash(const std::string& path);
std::string ExcludeTrailingBackslash(const std::string& path);
// Total size in bytes of the disk in a drive: 0 the current drive, 1 A:, 2 B:
// and so on; -1 when the drive has no medium, is not ready or does not exist.
long long DiskSize(int drive);
// The full path of a loaded module (nullptr: the running program), however
// long; empty when the system cannot tell it.
std::string GetModuleName(HMODULE module);
// The full path of the running program.
std::string ApplicationExeName();
// The system's text for an error code (GetLastError), without a final line
// break; a generic text with the code when the system has none.
std::string SysErrorMessage(unsigned long errorCode);

// The entries of a list of NUL-terminated texts in [data, data + size), as the
// system returns drive roots, hardware identifiers and INI section and key
// names. Empty entries are left out: the empty one that closes such a list,
// and the empty key name of an INI line "=x", which would otherwise hide the
// keys after it. A last entry without its NUL ends with the data.
std::vector<std::string> SplitNulSeparated(const char* data, size_t size);

// The command line as the class library splits it: words separated by blanks,
// double quotes group a word and are removed. Element 0 is the program.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);
int ParamCount();
std::string ParamStr(int index);
