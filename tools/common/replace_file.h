#pragma once

#include <string>

// Gives the file `to`, made to stand in for the file `from`, the attributes
// of `from` that stay true of a new content: hidden, system, not indexed,
// temporary; never read-only, so that it can be written; archive always, as
// its content is new. False when the attributes cannot be read or set.
bool CarryOverAttributes(const std::string& from, const std::string& to);

// Replaces the file target by the complete file copy, in its folder (one
// volume, so that the target holds either its old or its new content, never
// part of one). The target keeps what it has as a file: its attributes as
// CarryOverAttributes gives them (its read-only attribute is cleared, as the
// replacement needs), its creation time, short name and access rights
// (ReplaceFile). Its old content goes to a backup file beside it, made by
// CreateFileBeside so that it fits wherever the target fits, and removed
// once the copy stands in the target's place. False when the replacement
// fails; the target then keeps its content and attributes (should the
// system fail even to put it back, its old content stays in the backup
// file), and the copy is left where it is.
bool ReplaceByCopy(const std::string& copy, const std::string& target);
