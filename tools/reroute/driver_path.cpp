#include "driver_path.h"

namespace {

const char kSection[] = "Unattended";

}  // namespace

bool UpdateDriverPath(lumo::IniAccess& ini, const char* folder) {
    const bool preinstallWritten = ini.WriteString(kSection, "OemPreinstall", "Yes");

    // The platform already drops one pair of quotes around a value; a list
    // written with a second pair loses that one here.
    std::string value;
    ini.GetString(kSection, "OemPnPDriversPath", "", value);
    value = StripQuotes(value);
    value = value.empty() ? std::string(folder) : value + ";" + folder;
    value = AddQuotes(value);

    const bool pathWritten = ini.WriteString(kSection, "OemPnPDriversPath", value.c_str());
    return preinstallWritten && pathWritten;
}

std::string StripQuotes(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

std::string AddQuotes(const std::string& text) {
    if (text.size() >= 2 && text.front() != '"' && text.back() != '"') return '"' + text + '"';
    return text;
}
