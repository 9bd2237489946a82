#include "language.h"

#include <windows.h>

#include "sysutils.h"

namespace {

using TranslateStrEntry = const char*(__stdcall*)(const char*);
using TranslateStrFEntry = int(__stdcall*)(int, int, int);
using QueryEntry = const char*(__stdcall*)();

// Written only by LoadMultiLang, before other threads start. The translation
// entries start as the fallbacks so that a text shown before the binding (or
// in a program that never binds) stays English.
HMODULE languageModule = nullptr;
TranslateStrEntry translateStr = TranslateStrFallback;
TranslateStrFEntry translateStrF = TranslateStrFFallback;
QueryEntry getLangPathName = nullptr;
QueryEntry getLangName = nullptr;

// The class library turns a null text into the empty one.
std::string Text(const char* text) { return text ? std::string(text) : std::string(); }

// GetProcAddress gives every entry one type; the module's table gives the real one.
template <typename Entry>
Entry Find(const char* name) {
    return languageModule ? reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(languageModule, name)))
                          : nullptr;
}

}  // namespace

const char* __stdcall TranslateStrFallback(const char* text) { return text; }

int __stdcall TranslateStrFFallback(int, int b, int) { return b; }

unsigned LoadMultiLang() {
    std::string folder = ApplicationExeName();
    const size_t slash = folder.rfind('\\');
    if (slash != std::string::npos) folder.erase(slash);
    languageModule = LoadLibraryA((folder + "\\RoRadozAver.dll").c_str());

    unsigned missing = languageModule ? 0u : static_cast<unsigned>(langModuleMissing);
    translateStr = Find<TranslateStrEntry>("KoTranslateStr");
    if (!translateStr) {
        translateStr = TranslateStrFallback;
        missing |= langTranslateStrMissing;
    }
    translateStrF = Find<TranslateStrFEntry>("KoTranslateStrF");
    if (!translateStrF) {
        translateStrF = TranslateStrFFallback;
        missing |= langTranslateStrFMissing;
    }
    getLangPathName = Find<QueryEntry>("KoGetLangPathName");
    if (!getLangPathName) missing |= langGetLangPathNameMissing;
    getLangName = Find<QueryEntry>("KoGetLangName");
    if (!getLangName) missing |= langGetLangNameMissing;
    return missing;
}

std::string TranslateStr(const std::string& text) { return Text(translateStr(text.c_str())); }

std::string GetLangPathName() { return getLangPathName ? Text(getLangPathName()) : std::string(); }

std::string GetLangName() { return getLangName ? Text(getLangName()) : std::string(); }
