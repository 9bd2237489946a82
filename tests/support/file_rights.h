// The access rights of files, for tests of what a changed file keeps.
#pragma once

#include <string>

namespace testing_support {

// The access rights (the DACL) of a file in the security descriptor language;
// "<unreadable>" or "<unconvertible>" when they cannot be told.
std::string Rights(const std::string& path);
// Gives the file the rights `sddl`; false when it cannot.
bool SetRights(const std::string& path, const char* sddl);
// Rights that let the system and administrators alone near the file, as an
// answer file that holds a password may have; a file made in a scratch folder
// may be read by everyone (";WD)" in its rights).
extern const char kAdministratorsOnly[];

}  // namespace testing_support
