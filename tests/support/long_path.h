// Files whose full path is longer than the ANSI file functions take.
#pragma once

#include <string>
#include <vector>

#include "support/test_support.h"

namespace testing_support {

// A file whose full path has exactly `length` characters (at least that of a
// scratch folder plus five), made with `data` in a scratch folder of its own
// through the wide functions, which take paths of any length. Its name has
// nameLength characters ("f" repeated), or when that is 0 between 50 and 150
// ending in ".ini". The file and its folders go when the object does. Throws
// std::runtime_error when it cannot be made.
class LongPathFile {
public:
    LongPathFile(size_t length, const std::string& data, size_t nameLength = 0);
    ~LongPathFile();
    LongPathFile(const LongPathFile&) = delete;
    LongPathFile& operator=(const LongPathFile&) = delete;

    // ASCII, so that the ANSI form is the same text.
    const std::string& Path() const { return m_path; }
    // The whole file; throws std::runtime_error when it cannot be read.
    std::string Read() const;
    // The names of what the file's own folder holds.
    std::vector<std::string> FolderEntries() const;

private:
    TempDir m_base;
    std::vector<std::string> m_folders;  // made below m_base, outermost first
    std::string m_path;
};

}  // namespace testing_support
