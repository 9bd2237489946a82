// Texts in the system's language: a table beside the program maps language
// identifiers to language names, and each language keeps its translations in
// a folder of its own. English stands in wherever something is missing.
//
//   <program folder>LangFiles\RoRadozAver.ini      [Languages] 0409=English, 07=German, ...
//   <program folder>LangFiles\<name>\<name>.ini    [Translations] id=text
#pragma once

#include <cstdint>
#include <string>

#include "sysutils.h"

namespace lumo {

// Writes the count lowest hexadecimal digits of value, upper case, most
// significant first, into buffer[0..count); writes no terminator.
void ToHex(unsigned value, char* buffer, unsigned count);

// The path up to and including its last "\" (or, for a bare drive and name
// such as C:prog.exe, its ":"); empty when it has none.
using ::ExtractFilePath;

// The full path of the running program.
std::string GetExePath();

class MultiLang {
public:
    static MultiLang* Instance();
    ~MultiLang();
    MultiLang(const MultiLang&) = delete;
    MultiLang& operator=(const MultiLang&) = delete;

    // The text in the system's language, else in English, else "Error 737".
    std::string GetText(const char* id);
    // [Translations] id of the given file, or "Error 737".
    std::string LookUp(const char* iniPath, const char* id);
    // The file in the language folder, or in the English folder when the
    // language folder lacks it.
    std::string GetLangFile(const char* name);
    std::string GetLangDir();
    std::string GetDefaultLangDir();
    std::string GetLangIniPath();
    std::string GetLanguageName();
    std::uint16_t GetLangID();
    std::uint16_t GetPrimaryLangID();
    // The class library's FileExists.
    bool FileExists(const std::string& path);

private:
    MultiLang() = default;

    static MultiLang* s_instance;
};

}  // namespace lumo
