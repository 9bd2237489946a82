// The description record of one listed folder or file, the table of Windows
// version tags, and the texts composed from a record. Plain data and pure
// functions: nothing here fails.
#pragma once

#include <array>
#include <string>

constexpr int kOSTagCount = 16;

// Key names of [OS_Language_Tag] in a setup file; entry i is flag i of
// DescrStruct::OSFlags.
extern const std::array<const char*, kOSTagCount> OSTagTable;
// The name of each tag's Windows version, at the same index.
extern const std::array<const char*, kOSTagCount> OSShortNameTable;

struct DescrStruct {
    std::string Title;     // [Default] Title of the folder's "English.ini"
    std::string Version;   // [DorvaneInfo] Version of the folder's setup file
    std::string Language;  // filled by nothing; shown empty
    std::array<bool, kOSTagCount> OSFlags{};  // the tags the setup file names
    std::string Description;  // the listing's description column
    bool ShowDescription = true;
};

// The Windows versions of the record's flags, joined by "/" (pairs of one
// family named once, as "XP" for Professional and Home); "" for none.
std::string GetOSList(const DescrStruct* record);

// Description = Title, " V" Version, and " for Windows " with the Windows list
// ("... for Windows " and the list when there is neither title nor version).
void ComposeDescription(DescrStruct* record);
