#include "multilang.h"

#include <windows.h>

#include "iniaccess.h"

namespace lumo {

namespace {

const char kLangFolder[] = "LangFiles\\";
const char kLanguageTable[] = "RoRadozAver.ini";
const char kDefaultLanguage[] = "English";
// What every look-up yields when it finds nothing.
const char kNotFound[] = "Error 737";

std::string LangRoot() { return ExtractFilePath(GetExePath()) + kLangFolder; }

}  // namespace

// Fills from the last digit backwards, since the lowest four bits come off first: 0x0409 with
// count 4 stores 9, 0, 4, 0 from right to left and reads "0409".
void ToHex(unsigned value, char* buffer, unsigned count) {
    static const char digits[] = "0123456789ABCDEF";
    for (unsigned i = count; i > 0; --i) {
        buffer[i - 1] = digits[value & 0xF];
        value >>= 4;
    }
}

std::string GetExePath() { return ApplicationExeName(); }

MultiLang* MultiLang::s_instance = nullptr;

MultiLang* MultiLang::Instance() {
    if (!s_instance) s_instance = new MultiLang;
    return s_instance;
}

MultiLang::~MultiLang() {
    // Lets the next Instance() make a new object after this one was deleted.
    if (s_instance == this) s_instance = nullptr;
}

std::string MultiLang::GetText(const char* id) {
    std::string text = LookUp(GetLangIniPath().c_str(), id);
    if (text == kNotFound) text = LookUp((GetDefaultLangDir() + kDefaultLanguage + ".ini").c_str(), id);
    return text;
}

std::string MultiLang::LookUp(const char* iniPath, const char* id) {
    IniAccess ini;
    // Open fails only when memory runs out; for a missing file GetString yields kNotFound as its
    // default.
    if (!ini.Open(iniPath)) return kNotFound;
    std::string text;
    ini.GetString("Translations", id, kNotFound, text);
    return text;
}

std::string MultiLang::GetLangFile(const char* name) {
    const std::string inLanguage = GetLangDir() + name;
    return FileExists(inLanguage) ? inLanguage : GetDefaultLangDir() + name;
}

std::string MultiLang::GetLangDir() { return LangRoot() + GetLanguageName() + "\\"; }

std::string MultiLang::GetDefaultLangDir() { return LangRoot() + kDefaultLanguage + "\\"; }

std::string MultiLang::GetLangIniPath() {
    const std::string name = GetLanguageName();
    return LangRoot() + name + "\\" + name + ".ini";
}

std::string MultiLang::GetLanguageName() {
    const unsigned id = GetSystemDefaultLangID();
    IniAccess table((LangRoot() + kLanguageTable).c_str());
    std::string name;

    // The full identifier first, then its primary language, so that a table
    // listing only primary languages serves every sublanguage.
    char fullKey[5] = {};
    ToHex(id, fullKey, 4);
    table.GetString("Languages", fullKey, kNotFound, name);
    if (name != kNotFound) return name;

    char primaryKey[3] = {};
    // The low ten bits are the primary language: 0x0C07 gives 0x007 and so "07".
    ToHex(id & 0x3FF, primaryKey, 2);
    table.GetString("Languages", primaryKey, kNotFound, name);
    if (name != kNotFound) return name;

    return kDefaultLanguage;
}

std::uint16_t MultiLang::GetLangID() { return GetSystemDefaultLangID(); }

std::uint16_t MultiLang::GetPrimaryLangID() { return GetLangID() & 0x3FF; }

bool MultiLang::FileExists(const std::string& path) { return ::FileExists(path); }

}  // namespace lumo
