/*
 * Converts between a file's DACL and its text form, so that tests can compare rights as strings
 * and set them from one.
 */
#include "support/file_rights.h"

#include <windows.h>

#include <sddl.h>

#include <vector>

namespace testing_support {

// The P protects the list from entries inherited from the folder, so only the two entries for the
// system and the administrators apply.
const char kAdministratorsOnly[] = "D:P(A;;FA;;;SY)(A;;FA;;;BA)";

std::string Rights(const std::string& path) {
    DWORD size = 0;
    // This call has no buffer and is expected to fail; it only tells the size needed.
    GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<char> descriptor(size ? size : 1);
    if (!GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size))
        return "<unreadable>";
    char* text = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorA(descriptor.data(), SDDL_REVISION_1,
                                                              DACL_SECURITY_INFORMATION, &text, nullptr))
        return "<unconvertible>";
    const std::string rights = text;
    // The converting functions allocate their result, which the caller must free with LocalFree;
    // the text is copied first.
    LocalFree(text);
    return rights;
}

bool SetRights(const std::string& path, const char* sddl) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl, SDDL_REVISION_1, &descriptor, nullptr))
        return false;
    const bool set = SetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, descriptor);
    LocalFree(descriptor);
    return set;
}

}  // namespace testing_support
