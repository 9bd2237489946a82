// A registry key of one test process alone: Software\SupportCDTests\<name><pid>
// below a root, in one registry view, made empty and removed with all it holds
// when the object goes. Throws std::runtime_error when the registry refuses.
#pragma once

#include <windows.h>

#include <string>

#include "handles.h"

namespace testing_support {

class ScratchRegKey {
public:
    // view: 0 for the program's own view, or KEY_WOW64_32KEY or KEY_WOW64_64KEY.
    explicit ScratchRegKey(const std::string& name, HKEY root = HKEY_CURRENT_USER, REGSAM view = 0);
    ~ScratchRegKey();
    ScratchRegKey(const ScratchRegKey&) = delete;
    ScratchRegKey& operator=(const ScratchRegKey&) = delete;

    // Below the root, without a leading "\".
    const std::string& Path() const { return m_path; }
    // Open with full access.
    HKEY Key() const { return m_key.Get(); }
    // The key at subPath below this one, made when missing, with full access in
    // the same view.
    TRegKey Create(const std::string& subPath) const;

private:
    REGSAM m_view;
    std::string m_name;  // below the parent
    std::string m_path;
    TRegKey m_parent;
    TRegKey m_key;
};

// Values written for a test.
void SetRegValue(HKEY key, const std::string& name, DWORD type, const void* data, DWORD size);
void SetRegString(HKEY key, const std::string& name, const std::string& value, DWORD type = REG_SZ);
void SetRegDword(HKEY key, const std::string& name, DWORD value);

}  // namespace testing_support
