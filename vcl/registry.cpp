#include "registry.h"

#include <utility>
#include <vector>

#include "sysutils.h"

void TRegistry::SetRootKey(HKEY root) {
    CloseKey();
    m_rootKey = root;
}

// Drops one leading backslash, since paths are relative to the root: "\Software\Demo" becomes
// "Software\Demo".
std::string TRegistry::BelowRoot(const std::string& key) {
    return !key.empty() && key[0] == '\\' ? key.substr(1) : key;
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
    CloseKey();
    std::string path = BelowRoot(key);
    TRegKey opened;
    LONG rc = canCreate ? RegCreateKeyExA(m_rootKey, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, m_access,
                                          nullptr, opened.Receive(), nullptr)
                        : RegOpenKeyExA(m_rootKey, path.c_str(), 0, m_access, opened.Receive());
    if (rc != ERROR_SUCCESS) return false;
    m_currentKey = std::move(opened);
    return true;
}

bool TRegistry::OpenKeyReadOnly(const std::string& key) {
    CloseKey();
    std::string path = BelowRoot(key);
    TRegKey opened;
    if (RegOpenKeyExA(m_rootKey, path.c_str(), 0, KEY_READ, opened.Receive()) != ERROR_SUCCESS) return false;
    m_access = KEY_READ;
    m_currentKey = std::move(opened);
    return true;
}

void TRegistry::CloseKey() { m_currentKey.Close(); }

bool TRegistry::KeyExists(const std::string& key) {
    TRegKey opened;
    return RegOpenKeyExA(m_rootKey, BelowRoot(key).c_str(), 0,
                         KEY_QUERY_VALUE | (m_access & (KEY_WOW64_32KEY | KEY_WOW64_64KEY)),
                         opened.Receive()) == ERROR_SUCCESS;
}

// RegDeleteKeyA refuses a key that still has sub-keys; the result is then false.
bool TRegistry::DeleteKey(const std::string& key) {
    return RegDeleteKeyA(m_rootKey, BelowRoot(key).c_str()) == ERROR_SUCCESS;
}

bool TRegistry::ValueExists(const std::string& name) const {
    return m_currentKey.IsValid() &&
           RegQueryValueExA(m_currentKey.Get(), name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

TRegDataType TRegistry::GetDataType(const std::string& name) const {
    DWORD type = 0;
    if (!m_currentKey.IsValid() || RegQueryValueExA(m_currentKey.Get(), name.c_str(), nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS)
        return rdUnknown;
    switch (type) {
        case REG_SZ: return rdString;
        case REG_EXPAND_SZ: return rdExpandString;
        case REG_DWORD: return rdInteger;
        case REG_BINARY: return rdBinary;
        default: return rdUnknown;
    }
}

std::string TRegistry::ReadString(const std::string& name) const {
    DWORD type = 0, size = 0;
    if (!m_currentKey.IsValid() || RegQueryValueExA(m_currentKey.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        throw ERegistryException("Invalid data type for '" + name + "'");
    if (type != REG_SZ && type != REG_EXPAND_SZ) throw ERegistryException("Invalid data type for '" + name + "'");
    // The value may change between the two queries: retry with the size it reports.
    std::vector<char> data;
    LONG rc;
    do {
        data.resize(size + 1);
        DWORD got = size;
        rc = RegQueryValueExA(m_currentKey.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &got);
        if (rc == ERROR_SUCCESS) {
            data[got < data.size() ? got : data.size() - 1] = '\0';
            return std::string(data.data());
        }
        size = got;
    } while (rc == ERROR_MORE_DATA);
    throw ERegistryException("Failed to get data for '" + name + "'");
}

int TRegistry::ReadInteger(const std::string& name) const {
    DWORD type = 0, value = 0, size = sizeof value;
    if (!m_currentKey.IsValid() ||
        RegQueryValueExA(m_currentKey.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD)
        throw ERegistryException("Invalid data type for '" + name + "'");
    return static_cast<int>(value);
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
    if (!m_currentKey.IsValid() || RegSetValueExA(m_currentKey.Get(), name.c_str(), 0, REG_SZ,
                                        reinterpret_cast<const BYTE*>(value.c_str()),
                                        static_cast<DWORD>(value.size() + 1)) != ERROR_SUCCESS)
        throw ERegistryException("Failed to set data for '" + name + "'");
}

void TRegistry::WriteInteger(const std::string& name, int value) {
    DWORD data = static_cast<DWORD>(value);
    if (!m_currentKey.IsValid() || RegSetValueExA(m_currentKey.Get(), name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                                        sizeof data) != ERROR_SUCCESS)
        throw ERegistryException("Failed to set data for '" + name + "'");
}

bool TRegistry::DeleteValue(const std::string& name) {
    return m_currentKey.IsValid() && RegDeleteValueA(m_currentKey.Get(), name.c_str()) == ERROR_SUCCESS;
}

void TRegistry::GetKeyNames(TStringList& names) const {
    names.Clear();
    if (!m_currentKey.IsValid()) return;
    DWORD count = 0, maxLen = 0;
    if (RegQueryInfoKeyA(m_currentKey.Get(), nullptr, nullptr, nullptr, &count, &maxLen, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr) != ERROR_SUCCESS)
        return;
    // The longest name is counted in characters, a name in the code page in
    // bytes: in a double-byte code page a name can need more room than that.
    std::vector<char> name(maxLen + 1);
    for (DWORD i = 0; i < count; ++i) {
        LONG rc;
        DWORD len;
        do {
            len = static_cast<DWORD>(name.size());
            rc = RegEnumKeyExA(m_currentKey.Get(), i, name.data(), &len, nullptr, nullptr, nullptr, nullptr);
            if (rc == ERROR_MORE_DATA) name.resize(name.size() * 2);
        } while (rc == ERROR_MORE_DATA && name.size() <= 4096);
        if (rc == ERROR_SUCCESS) names.Add(std::string(name.data(), len));
    }
}
