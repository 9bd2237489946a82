#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The access rights (the DACL) of a file, for a file made to stand in for
// it: a copy of an answer file that only administrators may read is then
// never readable as the folder would allow, not even while it is edited.
// Where the rights cannot be read (a volume without them), Attributes() is
// null, and a file made with it gets the folder's default rights.
class FileSecurity {
public:
    explicit FileSecurity(const std::string& path);
    FileSecurity(const FileSecurity&) = delete;
    FileSecurity& operator=(const FileSecurity&) = delete;

    // For CreateFile; points into this object.
    SECURITY_ATTRIBUTES* Attributes() { return m_descriptor.empty() ? nullptr : &m_attributes; }

private:
    std::vector<char> m_descriptor;
    SECURITY_ATTRIBUTES m_attributes{};
};
