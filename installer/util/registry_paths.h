// Registry places named by text: an optional leading "\", a root name in long
// or short form, "\", then the key path below the root. A path containing
// "WOW6432NODE" (any case) is opened in the 32-bit registry view, every other
// path first in the 64-bit view. A missing key or value is no error: it gives
// the empty result.
#pragma once

#include <string>

#include "registry.h"

// Opens the key in the accessor with its access mask and the path's view, which
// replaces the view an earlier path gave the accessor (Windows refuses a mask
// naming both). When that fails, the key is opened once more read-only in the
// default view, as the class library's read-only open does: for this 32-bit
// program the 32-bit view, where 32-bit setups write their HKLM\Software keys,
// so that a key missing from the 64-bit view (or refusing full access) is
// still found there for reading. The accessor's mask is then KEY_READ. False for
// an unknown root, no root name, an empty path or a key that opens in neither.
bool OpenRegPath(TRegistry* accessor, const std::string& path);
// As OpenRegPath, without the read-only retry: the key of the path's own view.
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
