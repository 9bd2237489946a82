// What the stand-ins share: where a program or module lies, the INI file beside
// it, named after it, that scripts what it does, registry places named by text,
// and a log that grows by whole lines. None of these fail unless they say so:
// a missing file or key reads as the default.
#pragma once

#include <windows.h>

#include <string>

namespace standin {

// The folder of a path, without its trailing "\"; empty when it has none.
std::string FolderOf(const std::string& path);
// The module's path with its extension replaced by ".ini" (null: the program).
std::string ScriptPath(HMODULE module);

// The program's own arguments as they stand on its command line, after the
// program's name.
std::string OwnArguments();

// A value of the INI file, or def when it is missing. With a null key: the
// section's key names, each ended by a zero.
std::string ProfileString(const std::string& ini, const char* section, const char* key, const char* def = "");
// A value of the script; `fallback` when the key is missing or empty.
std::string ScriptValue(const std::string& script, const char* section, const std::string& key,
                        const std::string& fallback = "");

// A path as it stands when absolute, else below folder; "." and ".." are
// resolved either way.
std::string ResolvePath(const std::string& folder, const std::string& path);

// A registry place written "ROOT\sub\key", the root in long or short form
// (HKEY_LOCAL_MACHINE or HKLM, HKEY_CURRENT_USER or HKCU). As the installer
// reads such paths, one that names WOW6432NODE lies in the 32-bit view and
// every other in the 64-bit view.
struct RegistryPlace {
    HKEY root = nullptr;
    std::string subKey;
    REGSAM view = 0;
};
// False for a root name that is none of the above.
bool ParseRegistryPlace(const std::string& path, RegistryPlace& place);

// Appends `line` and a line break; false when the file cannot be written.
bool AppendLine(const std::string& path, const std::string& line);

std::wstring Wide(const std::string& text);

}  // namespace standin
