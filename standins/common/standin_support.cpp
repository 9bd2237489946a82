#include "standin_support.h"

#include <cctype>
#include <vector>

namespace standin {

namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string ModulePath(HMODULE module) {
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        DWORD n = GetModuleFileNameA(module, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n < buffer.size()) return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

std::string ScriptBeside(HMODULE module) {
    const std::string path = ModulePath(module);
    const size_t slash = path.rfind('\\');
    const size_t dot = path.rfind('.');
    return (dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path : path.substr(0, dot)) +
           ".ini";
}

std::string ScriptValue(const std::string& script, const char* section, const std::string& key,
                        const std::string& fallback) {
    std::vector<char> buffer(4096);
    for (;;) {
        DWORD n = GetPrivateProfileStringA(section, key.c_str(), "", buffer.data(), static_cast<DWORD>(buffer.size()),
                                           script.c_str());
        if (n + 1 < buffer.size()) return n == 0 ? fallback : std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

bool ParseRegistryPlace(const std::string& path, RegistryPlace& place) {
    const size_t start = !path.empty() && path[0] == '\\' ? 1 : 0;
    const size_t slash = path.find('\\', start);
    const std::string root = Upper(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (root == "HKEY_LOCAL_MACHINE" || root == "HKLM")
        place.root = HKEY_LOCAL_MACHINE;
    else if (root == "HKEY_CURRENT_USER" || root == "HKCU")
        place.root = HKEY_CURRENT_USER;
    else
        return false;
    place.subKey = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    place.view = Upper(path).find("WOW6432NODE") != std::string::npos ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
    return true;
}

bool AppendLine(const std::string& path, const std::string& line) {
    HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const std::string text = line + "\r\n";
    DWORD written = 0;
    const BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == text.size();
}

std::wstring Wide(const std::string& text) {
    const int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    if (n <= 0) return std::wstring();
    std::vector<wchar_t> buffer(n);
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, buffer.data(), n);
    return std::wstring(buffer.data());
}

}  // namespace standin
