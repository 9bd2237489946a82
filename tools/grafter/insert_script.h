#pragma once

#include <string>

#include "iniaccess.h"

// Writes every entry of every section of source into the section of the same
// name in target: missing sections and keys are created, present values
// replaced, and the rest of target stays. A failed write does not stop the
// merge; the result is false when any write failed.
bool InsertScript(lumo::IniAccess& source, lumo::IniAccess& target);

// Writes every remaining entry of keys into section of target; false when
// any write failed.
bool CopyKeys(const std::string& section, lumo::KeyEnum& keys, lumo::IniAccess& target);
