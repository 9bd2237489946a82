// What the stand-ins share: the INI script beside a module, registry places
// named by text, and a log that grows by whole lines.
#pragma once

#include <windows.h>

#include <string>

namespace standin {

// The full path of a module (null: the program).
std::string ModulePath(HMODULE module);
// The module's path with ".ini" in place of its extension.
std::string ScriptBeside(HMODULE module);
// A value of the script; `fallback` when the key is missing or empty.
std::string ScriptValue(const std::string& script, const char* section, const std::string& key,
                        const std::string& fallback = "");

// A registry place written "ROOT\sub\key", the root in long or short form
// (HKEY_LOCAL_MACHINE or HKLM, HKEY_CURRENT_USER or HKCU). As the installer
// reads such paths, one that names WOW6432NODE lies in the 32-bit view and
// every other in the 64-bit view.
struct RegistryPlace {
    HKEY root = nullptr;
    std::string subKey;
    REGSAM view = 0;
};
bool ParseRegistryPlace(const std::string& path, RegistryPlace& place);

// Appends `line` and a line break; false when the file cannot be written.
bool AppendLine(const std::string& path, const std::string& line);

std::wstring Wide(const std::string& text);

}  // namespace standin
