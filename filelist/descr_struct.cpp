/*
 * Holds the Windows tag tables and composes a record's description text. Table positions are the
 * flag numbers: a tag's index in OSTagTable is its index in OSFlags, and GetOSList addresses the
 * flags by those numbers. ComposeDescription joins Title, Version and that list into Description.
 */
#include "descr_struct.h"

#include <vector>

// Reordering entries changes the meaning of the fixed indices in GetOSList, so both tables and
// that function must change together.
const std::array<const char*, kOSTagCount> OSTagTable = {
    "WNT_5.2P", "WNT_5.2A", "WNT_5.2I", "WNT_5.1P_MCE", "WNT_5.2",  "WNT_5.1P", "WNT_5.1H", "WNT_5.0",
    "WNT_5.0P", "WIN_4.90", "WIN_4.11", "WIN_4.10",     "WIN_4.03", "WIN_4.00", "WNT_4.0P", "WNT_4.0",
};

const std::array<const char*, kOSTagCount> OSShortNameTable = {
    "XP 64bit", "2003 AMD",      "2003 IA64",       "XP MCE",      "2003", "XP Profession",
    "XP Home",  "2000 Profession", "2000 Server",   "ME",          "98 SE", "98",
    "95 OSR21", "95",            "NT 4.0 Profession", "NT 4.0 Server",
};

namespace {

// One family of two flags: the family's name when both are set, the first or
// the second name when only that one is.
void AddPair(std::vector<const char*>& names, bool first, bool second, const char* both, const char* firstOnly,
             const char* secondOnly) {
    if (first && second)
        names.push_back(both);
    else if (first)
        names.push_back(firstOnly);
    else if (second)
        names.push_back(secondOnly);
}

}  // namespace

std::string GetOSList(const DescrStruct* record) {
    const auto& f = record->OSFlags;
    std::vector<const char*> names;
    // Names follow the order of these calls, not the table's. Flags 5, 6 and 7 give "2000
    // Profession/XP": the 2000 pair has one flag, the XP pair both.
    AddPair(names, f[14], f[15], "NT 4.0", "NT 4.0 Profession", "NT 4.0 Server");
    // "WIN_4.10" alone is plain 98, as are both together; "WIN_4.11" alone is SE.
    AddPair(names, f[11], f[10], "98", "98", "98 SE");
    if (f[9]) names.push_back("ME");
    AddPair(names, f[7], f[8], "2000", "2000 Profession", "2000 Server");
    AddPair(names, f[5], f[6], "XP", "XP Profession", "XP Home");
    if (f[3]) names.push_back("XP MCE");
    if (f[4]) names.push_back("2003");
    if (f[0]) names.push_back("XP 64bit");
    AddPair(names, f[1], f[2], "2003 64bit", "2003 AMD", "2003 IA64");

    std::string list;
    for (const char* name : names) {
        if (!list.empty()) list += '/';
        list += name;
    }
    return list;
}

void ComposeDescription(DescrStruct* record) {
    std::string text = record->Title;
    // Title "Audio", Version "1.2" and flags 5 and 6 compose "Audio V1.2 for Windows XP".
    if (!record->Version.empty()) text += " V" + record->Version;
    const std::string osList = GetOSList(record);
    if (text.empty())
        text = osList.empty() ? std::string() : "... for Windows " + osList;
    else
        text += " for Windows " + osList;
    record->Description = text;
}
