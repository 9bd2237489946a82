#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ini_contents.h"
#include "ini_text.h"
#include "iniaccess.h"

// The entries of one section of a script, key and value, in file order.
using ScriptEntries = std::vector<std::pair<std::string, std::string>>;

// What Grafter inserts: each section of the source in file order, a name
// that repeats as often as it stands there, each time with the entries of
// that section.
struct ScriptSection {
    std::string name;
    ScriptEntries entries;
};
using Script = std::vector<ScriptSection>;

// Reads the script of the file source, whose text is sourceText
// (ReadIniText). The sections and entries are those that the profile
// functions give; a section whose name stands before, without regard to
// case, which they would give the entries of the first one, gets its own from
// the text. False when the script cannot be inserted whole:
// - an entry without a section name (before the first header, or under a
//   header with an empty name): the profile functions of Windows NT and later
//   crash on an empty section name, and Wine's write one only at the
//   beginning of the file, never under a header;
// - a section name, key or value longer than the profile functions store
//   whole (ProfileCanStore);
// - a source with a repeated section name whose text is not read as the
//   profile functions read it: a section of the text whose name or entries
//   differ from theirs, so that its repeats could not be trusted either.
bool ReadScript(const std::string& source, const std::vector<IniTextSection>& sourceText, Script& script);

// Sets in expected what InsertScript writes of script.
void ExpectScript(const Script& script, IniContents& expected);

// Writes every entry of every section of script, in order, into the section
// of the same name in target: missing sections and keys are created, present
// values replaced (a key that repeats ends with its later value), and the
// rest of target stays. A failed write does not stop the merge; the result
// is false when any write failed.
bool InsertScript(const Script& script, lumo::IniAccess& target);

// Writes every entry into section of target; false when any write failed.
bool CopyKeys(const std::string& section, const ScriptEntries& entries, lumo::IniAccess& target);

// InsertScript into the file target, opened for it and closed, and so
// flushed, before the result is returned.
bool InsertScriptInto(const Script& script, const std::string& target);
