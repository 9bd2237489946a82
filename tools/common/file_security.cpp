#include "file_security.h"

#include <utility>

FileSecurity::FileSecurity(const std::string& path) {
    DWORD size = 0;
    GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    if (size == 0) return;
    std::vector<char> descriptor(size);
    if (!GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size)) return;
    m_descriptor = std::move(descriptor);
    m_attributes = {sizeof m_attributes, m_descriptor.data(), FALSE};
}
