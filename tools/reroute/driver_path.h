#pragma once

#include <string>

#include "iniaccess.h"

// In the section "Unattended": sets OemPreinstall to "Yes" and appends folder
// to the quoted, ";"-separated list OemPnPDriversPath. Both writes are made
// even when one fails; the result is false when either failed.
bool UpdateDriverPath(lumo::IniAccess& ini, const char* folder);

// Removes one pair of enclosing double quotes, when there is one.
std::string StripQuotes(const std::string& text);

// Encloses a text of two or more characters in double quotes, unless it
// already begins or ends with one.
std::string AddQuotes(const std::string& text);
