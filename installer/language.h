// Binding to the language module RoRadozAver.dll in the program's folder: the
// translation of the program's fixed English texts, the language's folder of
// skin pictures and the language's name. Without the module (or one of its
// entries) the program runs on in English.
#pragma once

#include <string>

// Bits of LoadMultiLang's result: what could not be bound.
enum LangMissing : unsigned {
    langModuleMissing = 0x1,
    langTranslateStrMissing = 0x10,
    langTranslateStrFMissing = 0x100,
    langGetLangPathNameMissing = 0x1000,
    langGetLangNameMissing = 0x10000,
};

// Binds the module once, before any other thread exists; the module stays
// loaded for the life of the process.
unsigned LoadMultiLang();

// The module's translation of an English text, or the text itself.
std::string TranslateStr(const std::string& text);
// The language folder, without a trailing "\"; empty without the module.
std::string GetLangPathName();
// The language's name; empty without the module.
std::string GetLangName();

// Stand in for the module's two translation entries when it lacks them.
const char* __stdcall TranslateStrFallback(const char* text);
int __stdcall TranslateStrFFallback(int a, int b, int c);
