#include "driver_path.h"

namespace {

const char kSection[] = "Unattended";
const char kPreinstallKey[] = "OemPreinstall";
const char kPreinstallValue[] = "Yes";
const char kPathKey[] = "OemPnPDriversPath";

}  // namespace

bool UpdateDriverPath(lumo::IniAccess& ini, const char* folder) {
    const bool preinstallWritten = ini.WriteString(kSection, kPreinstallKey, kPreinstallValue);
    const std::string value = NewDriverPath(ini, folder);
    const bool pathWritten = ini.WriteString(kSection, kPathKey, value.c_str());
    return preinstallWritten && pathWritten;
}

std::string NewDriverPath(lumo::IniAccess& ini, const char* folder) {
    // The platform already drops one pair of quotes around a value; a list
    // written with a second pair loses that one here.
    std::string value;
    ini.GetString(kSection, kPathKey, "", value);
    value = StripQuotes(value);
    value = value.empty() ? std::string(folder) : value + ";" + folder;
    return AddQuotes(value);
}

bool DriverPathInALaterSection(const std::vector<IniTextSection>& text) {
    const std::string section = ProfileNameForm(kSection);
    const std::string key = ProfileNameForm(kPathKey);
    bool first = true;
    for (const IniTextSection& candidate : text) {
        if (ProfileNameForm(candidate.name) != section) continue;
        if (first) {
            first = false;
            continue;
        }
        for (const std::string& entry : candidate.entries)
            if (ProfileNameForm(SplitIniEntry(entry).first) == key) return true;
    }
    return false;
}

void SetDriverPath(IniContents& contents, const std::string& driverPath) {
    contents.Set(kSection, kPreinstallKey, kPreinstallValue);
    contents.Set(kSection, kPathKey, driverPath);
}

std::string StripQuotes(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

std::string AddQuotes(const std::string& text) {
    if (text.size() >= 2 && text.front() != '"' && text.back() != '"') return '"' + text + '"';
    return text;
}
