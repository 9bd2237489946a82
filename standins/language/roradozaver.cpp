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
#include <vector>

#include "sysutils.h"

namespace {

HMODULE self = nullptr;

struct Language {
    std::string name;
    std::string folder;
    std::map<std::string, std::string> translations;
};

// A value, or with a null key the section's key names separated by zeros.
std::string Profile(const std::string& ini, const char* section, const char* key) {
    std::vector<char> buffer(4096);
    for (;;) {
        DWORD n = GetPrivateProfileStringA(section, key, "", buffer.data(), static_cast<DWORD>(buffer.size()),
                                           ini.c_str());
        if (n + 2 < buffer.size()) return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

bool IsAbsolute(const std::string& path) {
    return (path.size() >= 2 && path[1] == ':') || (!path.empty() && path[0] == '\\');
}

Language Load() {
    const std::string path = GetModuleName(self);
    const size_t slash = path.rfind('\\');
    const std::string moduleFolder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const size_t dot = path.rfind('.');
    const std::string ini = (dot == std::string::npos || dot < slash + 1 ? path : path.substr(0, dot)) + ".ini";

    Language language;
    language.name = Profile(ini, "Language", "Name");
    if (language.name.empty()) language.name = "English";
    std::string folder = Profile(ini, "Language", "Folder");
    if (folder.empty())
        folder = moduleFolder;
    else if (!IsAbsolute(folder))
        folder = moduleFolder + "\\" + folder;
    while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
    language.folder = folder;

    const std::string keys = Profile(ini, "Translations", nullptr);
    for (const std::string& key : SplitNulSeparated(keys.data(), keys.size()))
        language.translations[key] = Profile(ini, "Translations", key.c_str());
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
