// The default files that Tabulon carries in its own resources and writes out
// where they are missing.
#pragma once

#include <windows.h>

#include <string>

// Resource names and type of the embedded defaults (default_files.rc).
constexpr char kTextResourceType[] = "TXTFILE";
constexpr char kTechSuppResource[] = "TECHSUPP";
constexpr char kRulesResource[] = "FileList_Exp";

enum class ExtractResult {
    Written,
    NoResource,   // the module has no such resource; nothing was written
    WriteFailed,  // the file could not be written; it is as it was
};

// Writes all bytes of the resource `name` of type `type` of `module` to
// `targetFile`, replacing a file there.
ExtractResult ExtractTextResource(HMODULE module, const std::string& name, const std::string& type,
                                  const std::string& targetFile);
