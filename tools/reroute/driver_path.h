#pragma once

#include <string>
#include <vector>

#include "ini_contents.h"
#include "ini_text.h"
#include "iniaccess.h"

// In the section "Unattended": sets OemPreinstall to "Yes" and appends folder
// to the quoted, ";"-separated list OemPnPDriversPath (NewDriverPath). Both
// writes are made even when one fails; the result is false when either
// failed, a list too long to store whole among them (nothing is written then).
bool UpdateDriverPath(lumo::IniAccess& ini, const char* folder);

// The list OemPnPDriversPath with folder appended, as UpdateDriverPath writes
// it: the old list read, one further pair of enclosing quotes dropped, folder
// appended after a ";" (alone when the list is empty), quoted again.
std::string NewDriverPath(lumo::IniAccess& ini, const char* folder);

// True when a section "Unattended" after the first one of the text
// (ReadIniText) holds OemPnPDriversPath. The profile functions read and write
// the first section of the name alone: they would give that one a new list of
// the folder alone and leave the old list beside it, and which of the two
// setup reads is its own affair.
bool DriverPathInALaterSection(const std::vector<IniTextSection>& text);

// Sets in contents the two values that UpdateDriverPath writes, with the list
// driverPath.
void SetDriverPath(IniContents& contents, const std::string& driverPath);

// Removes one pair of enclosing double quotes, when there is one.
std::string StripQuotes(const std::string& text);

// Encloses a text of two or more characters in double quotes, unless it
// already begins or ends with one.
std::string AddQuotes(const std::string& text);
