// What the stand-ins share: where a program or module lies, and the INI file
// beside it, named after it, that scripts what it does. None of these fail:
// a missing file or key reads as the default.
#pragma once

#include <windows.h>

#include <string>

namespace standin {

// The folder of a path, without its trailing "\"; empty when it has none.
std::string FolderOf(const std::string& path);
// The module's path with its extension replaced by ".ini".
std::string ScriptPath(HMODULE module);

// The program's own arguments as they stand on its command line, after the
// program's name.
std::string OwnArguments();

// A value of the INI file, or def when it is missing. With a null key: the
// section's key names, each ended by a zero.
std::string ProfileString(const std::string& ini, const char* section, const char* key, const char* def = "");

// A path as it stands when absolute, else below folder; "." and ".." are
// resolved either way.
std::string ResolvePath(const std::string& folder, const std::string& path);

}  // namespace standin
