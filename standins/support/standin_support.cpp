#include "standin_support.h"

#include <vector>

#include "handles.h"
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

std::string ScriptValue(const std::string& script, const char* section, const std::string& key,
                        const std::string& fallback) {
    const std::string value = ProfileString(script, section, key.c_str());
    return value.empty() ? fallback : value;
}

bool ParseRegistryPlace(const std::string& path, RegistryPlace& place) {
    const size_t start = !path.empty() && path[0] == '\\' ? 1 : 0;
    const size_t slash = path.find('\\', start);
    const std::string root =
        UpperCase(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (root == "HKEY_LOCAL_MACHINE" || root == "HKLM")
        place.root = HKEY_LOCAL_MACHINE;
    else if (root == "HKEY_CURRENT_USER" || root == "HKCU")
        place.root = HKEY_CURRENT_USER;
    else
        return false;
    place.subKey = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    place.view = UpperCase(path).find("WOW6432NODE") != std::string::npos ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
    return true;
}

bool AppendLine(const std::string& path, const std::string& line) {
    THandle file(CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    const std::string text = line + "\r\n";
    DWORD written = 0;
    const BOOL ok = WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return file.Close() && ok && written == text.size();
}

std::wstring Wide(const std::string& text) {
    const int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    if (n <= 0) return std::wstring();
    std::vector<wchar_t> buffer(n);
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, buffer.data(), n);
    return std::wstring(buffer.data());
}

}  // namespace standin
