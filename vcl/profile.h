// Checked writes to INI files through the private-profile functions.
#pragma once

#include <cstddef>
#include <string>

// Writes value under [section] key of the file (WritePrivateProfileStringA) and
// tells whether the file holds it afterwards. The platform may report success
// for a value it did not store (Wine stores a few "?", nothing, or a cut-off
// part of a value of 32,767 bytes or more), so a long value is read back and
// compared with what the profile functions give for it. A null key or value
// (deleting a section or a key) is written unchecked.
bool WriteProfileValue(const char* file, const char* section, const char* key, const char* value);

// Values from this length on are read back after they are written.
constexpr std::size_t kCheckedProfileValueLength = 4096;

// A value as the profile functions read it back: without the blanks and
// control characters at its ends, then without one pair of enclosing quotes
// (" or ').
std::string ProfileReadForm(const std::string& value);
