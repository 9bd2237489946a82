// The class library's registry accessor: a root key, an access mask and at most
// one open key.
#pragma once

#include <windows.h>

#include <string>

#include "classes.h"
#include "handles.h"

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

class TRegistry {
public:
    TRegistry() : TRegistry(KEY_ALL_ACCESS) {}
    explicit TRegistry(REGSAM access) : m_access(access) {}
    ~TRegistry() { CloseKey(); }
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY RootKey() const { return m_rootKey; }
    // Closes the open key.
    void SetRootKey(HKEY root);
    REGSAM Access() const { return m_access; }
    void SetAccess(REGSAM access) { m_access = access; }
    HKEY CurrentKey() const { return m_currentKey.Get(); }

    // Both close the open key first and take the path below the root key; a
    // leading "\" is dropped.
    bool OpenKey(const std::string& key, bool canCreate);
    // Asks for KEY_READ alone, with no view flag, so a 32-bit program reads the
    // 32-bit view; on success the access mask becomes KEY_READ.
    bool OpenKeyReadOnly(const std::string& key);
    void CloseKey();
    bool KeyExists(const std::string& key);
    bool DeleteKey(const std::string& key);

    bool ValueExists(const std::string& name) const;
    TRegDataType GetDataType(const std::string& name) const;
    // Raise ERegistryException when the value is missing or of another type.
    std::string ReadString(const std::string& name) const;
    int ReadInteger(const std::string& name) const;
    void WriteString(const std::string& name, const std::string& value);
    void WriteInteger(const std::string& name, int value);
    bool DeleteValue(const std::string& name);
    // Sub-key names in the order the registry enumerates them.
    void GetKeyNames(TStringList& names) const;

private:
    static std::string BelowRoot(const std::string& key);

    HKEY m_rootKey = HKEY_CURRENT_USER;
    REGSAM m_access;
    TRegKey m_currentKey;
};
