#pragma once

#include <string>

#include "ini_contents.h"
#include "iniaccess.h"

// Writes every entry of every section of source into the section of the same
// name in target: missing sections and keys are created, present values
// replaced, and the rest of target stays. A failed write does not stop the
// merge; the result is false when any write failed.
bool InsertScript(lumo::IniAccess& source, lumo::IniAccess& target);

// Writes every remaining entry of keys into section of target; false when
// any write failed.
bool CopyKeys(const std::string& section, lumo::KeyEnum& keys, lumo::IniAccess& target);

// InsertScript from the file source into the file target, both opened for
// it; target is closed, and so flushed, before source. The result is
// InsertScript's.
bool InsertScriptInto(const std::string& source, const std::string& target);

// Sets in expected what InsertScript writes from the file source. False when
// the script cannot be inserted whole: a section name, key or value longer
// than the profile functions store whole (ProfileCanStore), or a section name
// that stands twice (without regard to case), whose second section the
// profile functions never read.
bool ExpectScript(const std::string& source, IniContents& expected);
