// Registry places named by text: an optional leading "\", a root name in long
// or short form, "\", then the key path below the root. A path containing
// "WOW6432NODE" (any case) is opened in the 32-bit registry view, every other
// path in the 64-bit view. A missing key or value is no error: it gives the
// empty result.
#pragma once

#include <string>

#include "registry.h"

// Opens the key in the accessor with its access mask; when that fails, once
// more read-only. False for an unknown root, no root name or an empty path.
bool OpenRegPath(TRegistry* accessor, const std::string& path);
// As OpenRegPath, without the read-only retry.
bool OpenRegPathEx(TRegistry* accessor, const std::string& path);
// Sets the accessor's root key from a root name; false, and the accessor
// untouched, when the name is none of the known roots.
bool SetRootKeyByName(TRegistry* accessor, const std::string& name);

// The value as text (a string, or an integer in signed decimal); "" when the
// value is missing, of another type, or valueName is empty.
std::string ReadRegValue(const std::string& path, const std::string& valueName);
// The name of the key's first sub-key, in enumeration order, that holds a ".".
std::string FindVersionSubKey(const std::string& path);
// The key opens and, for a non-empty name, the value exists in it.
bool RegValueExists(const std::string& path, const std::string& valueName);
// A value of the accessor's open key as text, as ReadRegValue gives it.
std::string ReadValueAsString(const TRegistry* accessor, const std::string& valueName);
