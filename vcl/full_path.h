#pragma once

#include <string>

// The full path of a file name as the C library would resolve it (against the
// current folder). The profile functions look for a name without a folder
// part in the Windows directory instead; handing them the full path makes
// them act on the file that was checked.
// Empty when the name cannot be resolved (a current folder too long for the
// ANSI functions, for one).
std::string FullPath(const char* name);
