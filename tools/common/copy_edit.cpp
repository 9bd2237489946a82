#include "copy_edit.h"

#include <windows.h>

#include <utility>
#include <vector>

#include "file_beside.h"
#include "file_security.h"
#include "file_write.h"
#include "handles.h"
#include "replace_file.h"
#include "sysutils.h"

namespace {

// Every byte of the file `from` written to the open file `to`.
bool CopyBytes(const std::string& from, HANDLE to) {
    THandle source(CreateFileA(from.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!source) return false;
    std::vector<char> buffer(65536);
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(source.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) return false;
        if (got == 0) return true;
        if (!WriteFileAll(to, buffer.data(), got)) return false;
    }
}

}  // namespace

CopyEdit::CopyEdit(std::string target, std::string prefix) : m_target(std::move(target)), m_prefix(std::move(prefix)) {}

CopyEdit::~CopyEdit() {
    if (m_copy.empty()) return;
    ClearReadOnly(m_copy);
    DeleteFileA(m_copy.c_str());
}

bool CopyEdit::Begin() {
    // The copy holds what the target holds: no one may read it whom the
    // target keeps out.
    FileSecurity security(m_target);
    THandle copy;
    m_copy = CreateFileBeside(m_target, m_prefix, security.Attributes(), copy);
    if (m_copy.empty()) return false;
    // Its attributes are set here, whatever the copying did with them: the
    // copy of a read-only target must be writable.
    return CopyBytes(m_target, copy.Get()) && copy.Close() && CarryOverAttributes(m_target, m_copy);
}

bool CopyEdit::Commit() {
    if (!ReplaceByCopy(m_copy, m_target)) return false;
    m_copy.clear();
    return true;
}
