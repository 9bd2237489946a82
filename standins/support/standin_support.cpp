#include "standin_support.h"

#include <vector>

#include "sysutils.h"

namespace standin {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string ScriptPath(HMODULE module) {
    const std::string path = GetModuleName(module);
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('\\');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? path.substr(0, dot) : path) + ".ini";
}

std::string OwnArguments() {
    const char* at = GetCommandLineA();
    bool quoted = false;
    for (; *at && (quoted || (*at != ' ' && *at != '\t')); ++at)
        if (*at == '"') quoted = !quoted;
    while (*at == ' ' || *at == '\t') ++at;
    return at;
}

std::string ProfileString(const std::string& ini, const char* section, const char* key, const char* def) {
    std::vector<char> buffer(4096);
    for (;;) {
        DWORD n = GetPrivateProfileStringA(section, key, def, buffer.data(), static_cast<DWORD>(buffer.size()),
                                           ini.c_str());
        if (n + 2 < buffer.size()) return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

std::string ResolvePath(const std::string& folder, const std::string& path) {
    const bool absolute = (path.size() >= 2 && path[1] == ':') || (!path.empty() && path[0] == '\\');
    const std::string joined = absolute ? path : folder + "\\" + path;
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        DWORD n = GetFullPathNameA(joined.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
        if (n == 0) return joined;
        if (n < buffer.size()) return std::string(buffer.data(), n);
        buffer.resize(n + 1);
    }
}

}  // namespace standin
