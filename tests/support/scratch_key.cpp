/*
 * Makes a registry key that lasts as long as one object, and writes values into such keys. The
 * constructor opens the shared parent, deletes any old key of its own name there and makes it
 * anew; the destructor deletes it through the same parent handle. Both the constructor and Create
 * go through CreateKey, so a refusal at either place throws.
 */
#include "support/scratch_key.h"

#include <shlwapi.h>

#include <stdexcept>

namespace testing_support {

namespace {

TRegKey CreateKey(HKEY parent, const std::string& path, REGSAM view) {
    TRegKey key;
    // An existing key is opened with what it holds, so a key is empty only if it was deleted
    // beforehand.
    LONG rc = RegCreateKeyExA(parent, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr, key.Receive(),
                              nullptr);
    if (rc != ERROR_SUCCESS) throw std::runtime_error("cannot create the key " + path + ", error " + std::to_string(rc));
    return key;
}

const char kScratchParent[] = "Software\\SupportCDTests";

}  // namespace

ScratchRegKey::ScratchRegKey(const std::string& name, HKEY root, REGSAM view)
    : m_view(view),
      m_name(name + std::to_string(GetCurrentProcessId())),
      m_path(std::string(kScratchParent) + "\\" + m_name),
      m_parent(CreateKey(root, kScratchParent, view)) {
    // A key left by an earlier process of the same number would not be empty.
    // The keys below the parent's handle lie in the parent's view.
    SHDeleteKeyA(m_parent.Get(), m_name.c_str());
    m_key = CreateKey(m_parent.Get(), m_name, view);
}

ScratchRegKey::~ScratchRegKey() {
    // Its own handle goes before the tree is deleted. The parent key stays, since other test
    // processes may have keys in it.
    m_key.Close();
    SHDeleteKeyA(m_parent.Get(), m_name.c_str());
}

TRegKey ScratchRegKey::Create(const std::string& subPath) const { return CreateKey(m_key.Get(), subPath, m_view); }

void SetRegValue(HKEY key, const std::string& name, DWORD type, const void* data, DWORD size) {
    LONG rc = RegSetValueExA(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
    if (rc != ERROR_SUCCESS) throw std::runtime_error("cannot set the value " + name + ", error " + std::to_string(rc));
}

void SetRegString(HKEY key, const std::string& name, const std::string& value, DWORD type) {
    // The size counts the ending NUL, which is stored with the string: "abc" is written as 4
    // bytes.
    SetRegValue(key, name, type, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

void SetRegDword(HKEY key, const std::string& name, DWORD value) {
    SetRegValue(key, name, REG_DWORD, &value, sizeof value);
}

}  // namespace testing_support
