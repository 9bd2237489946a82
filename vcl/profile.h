// Checked writes to INI files through the private-profile functions.
#pragma once

#include <cstddef>
#include <string>

// The longest section name, key or value, in bytes, that the ANSI profile
// functions take whole: they turn each text into a UTF-16 string, which holds
// at most 32,767 characters with its terminator, on Windows as under Wine.
// Under Wine a longer text crashes the profile code (up to 65,535 bytes) or is
// cut to its length modulo 65,536; a section name too long to be asked for
// cannot be read either.
constexpr std::size_t kMaxProfileTextLength = 32766;

// True when text is null or no longer than kMaxProfileTextLength.
bool ProfileCanStore(const char* text);
bool ProfileCanStore(const std::string& text);

// Writes value under [section] key of the file (WritePrivateProfileStringA) and
// tells whether the file holds it afterwards. A section name, key or value
// that the profile functions cannot store whole (ProfileCanStore) is refused:
// nothing is written, the result is false. The platform may report success
// for a value it did not store, so a long value is read back and compared with
// what the profile functions give for it. A null key or value (deleting a
// section or a key) is written unchecked.
bool WriteProfileValue(const char* file, const char* section, const char* key, const char* value);

// Values from this length on are read back after they are written.
constexpr std::size_t kCheckedProfileValueLength = 4096;

// A value as the profile functions read it back: without the blanks at its
// ends (IsIniBlank; other control characters stay), then without one pair of
// enclosing quotes (" or ').
std::string ProfileReadForm(const std::string& value);
