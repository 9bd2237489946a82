#include "support/scratch_key.h"

#include <stdexcept>

namespace testing_support {

namespace {

TRegKey CreateKey(HKEY parent, const std::string& path, REGSAM view) {
    TRegKey key;
    LONG rc = RegCreateKeyExA(parent, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr, key.Receive(),
                              nullptr);
    if (rc != ERROR_SUCCESS) throw std::runtime_error("cannot create the key " + path + ", error " + std::to_string(rc));
    return key;
}

}  // namespace

ScratchRegKey::ScratchRegKey(const std::string& name, HKEY root, REGSAM view)
    : m_root(root),
      m_view(view),
      m_path("Software\\SupportCDTests\\" + name + std::to_string(GetCurrentProcessId())) {
    // A key left by an earlier process of the same number would not be empty.
    TRegKey stale;
    if (RegOpenKeyExA(root, m_path.c_str(), 0, KEY_ALL_ACCESS | view, stale.Receive()) == ERROR_SUCCESS)
        RegDeleteTreeA(stale.Get(), nullptr);
    m_key = CreateKey(root, m_path, view);
}

ScratchRegKey::~ScratchRegKey() {
    RegDeleteTreeA(m_key.Get(), nullptr);
    m_key.Close();
    RegDeleteKeyExA(m_root, m_path.c_str(), m_view, 0);
}

TRegKey ScratchRegKey::Create(const std::string& subPath) const { return CreateKey(m_key.Get(), subPath, m_view); }

void SetRegValue(HKEY key, const std::string& name, DWORD type, const void* data, DWORD size) {
    LONG rc = RegSetValueExA(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
    if (rc != ERROR_SUCCESS) throw std::runtime_error("cannot set the value " + name + ", error " + std::to_string(rc));
}

void SetRegString(HKEY key, const std::string& name, const std::string& value, DWORD type) {
    SetRegValue(key, name, type, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

void SetRegDword(HKEY key, const std::string& name, DWORD value) {
    SetRegValue(key, name, REG_DWORD, &value, sizeof value);
}

}  // namespace testing_support
