// Stand-in for the language module. It reads, once, the INI file that bears
// its own name beside it (RoRadozAver.ini for RoRadozAver.dll):
//
//   [Language]
//   Name=Japanese         the language's name; "English" when missing
//   Folder=Japanese       the language folder, absolute or relative to the
//                         module's folder; the module's folder when missing
//   [Translations]
//   Not installed=...     translations keyed by the English text
//
// Texts without a translation come back unchanged. Every text it returns stays
// valid until the module is unloaded, and it may be called from any thread.
#include <windows.h>

#include <map>
#include <string>

#include "standin_support.h"

#include "sysutils.h"

namespace {

HMODULE self = nullptr;

struct Language {
    std::string name;
    std::string folder;
    std::map<std::string, std::string> translations;
};

Language Load() {
    const std::string ini = standin::ScriptPath(self);
    Language language;
    language.name = standin::ProfileString(ini, "Language", "Name");
    if (language.name.empty()) language.name = "English";
    const std::string moduleFolder = standin::FolderOf(GetModuleName(self));
    const std::string folder = standin::ProfileString(ini, "Language", "Folder");
    language.folder = folder.empty() ? moduleFolder : standin::ResolvePath(moduleFolder, folder);
    while (language.folder.size() > 3 && language.folder.back() == '\\') language.folder.pop_back();

    const std::string keys = standin::ProfileString(ini, "Translations", nullptr);
    for (const std::string& key : SplitNulSeparated(keys.data(), keys.size()))
        language.translations[key] = standin::ProfileString(ini, "Translations", key.c_str());
    return language;
}

const Language& TheLanguage() {
    static const Language language = Load();
    return language;
}

}  // namespace

extern "C" {

const char* __stdcall KoTranslateStr(const char* text) {
    if (!text) return "";
    const Language& language = TheLanguage();
    auto found = language.translations.find(text);
    return found == language.translations.end() ? text : found->second.c_str();
}

int __stdcall KoTranslateStrF(int, int b, int) { return b; }

const char* __stdcall KoGetLangPathName() { return TheLanguage().folder.c_str(); }

const char* __stdcall KoGetLangName() { return TheLanguage().name.c_str(); }

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        self = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

}  // extern "C"
