#include "copy_edit.h"

#include <windows.h>

#include <utility>

#include "replace_file.h"
#include "sysutils.h"

CopyEdit::CopyEdit(std::string target, std::string prefix) : m_target(std::move(target)), m_prefix(std::move(prefix)) {}

CopyEdit::~CopyEdit() {
    if (m_copy.empty()) return;
    ClearReadOnly(m_copy);
    DeleteFileA(m_copy.c_str());
}

bool CopyEdit::Begin() {
    const std::string folder = ExtractFilePath(m_target);
    char name[MAX_PATH];
    // Creates the file, so that no one else takes the name.
    if (GetTempFileNameA(folder.empty() ? "." : folder.c_str(), m_prefix.c_str(), 0, name) == 0) return false;
    m_copy = name;
    return CopyFileA(m_target.c_str(), m_copy.c_str(), FALSE) && ClearReadOnly(m_copy);
}

bool CopyEdit::Commit() {
    if (!ReplaceByCopy(m_copy, m_target)) return false;
    m_copy.clear();
    return true;
}
