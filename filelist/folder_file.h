// Naming a file in a folder, and the two files the analysis reads in each
// folder of the CD.
#pragma once

#include <string>

#include "sysutils.h"

constexpr char kSetupFileName[] = "TavoSetup.ini";
constexpr char kLanguageFileName[] = "English.ini";
// The same for the wide file functions.
constexpr wchar_t kSetupFileNameW[] = L"TavoSetup.ini";
constexpr wchar_t kLanguageFileNameW[] = L"English.ini";

// folder, a "\" unless it already ends with one, and name.
inline std::string FileInFolder(const std::string& folder, const std::string& name) {
    return IncludeTrailingBackslash(folder) + name;
}
