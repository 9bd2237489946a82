/*
 * Makes a file whose path has an exact length by nesting folders below a scratch folder until the
 * file's name can take up the rest. All access goes through the wide functions with an extended
 * path, as the ANSI ones would refuse it. The folders are remembered outermost first, and the
 * destructor needs that order to remove them again.
 */
#include "support/long_path.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

#include "handles.h"

namespace testing_support {

namespace {

// The path in the form that lifts the length limit of the wide functions.
std::wstring Extended(const std::string& path) { return L"\\\\?\\" + std::wstring(path.begin(), path.end()); }

}  // namespace

LongPathFile::LongPathFile(size_t length, const std::string& data, size_t nameLength) {
    std::string folder = m_base.Path();
    // The smallest generated name is one "f" and ".ini", hence 5 characters.
    if (length < folder.size() + std::max<size_t>(nameLength, 5))
        throw std::runtime_error("a path too short for a scratch folder");
    auto addFolder = [&](size_t nameSize) {
        folder += std::string(nameSize, 'd');
        if (!CreateDirectoryW(Extended(folder).c_str(), nullptr)) throw std::runtime_error("cannot create " + folder);
        m_folders.push_back(folder);
        folder += "\\";
    };
    const size_t kStep = 100;
    // Each folder takes 101 characters with its backslash, and the loop stops once at most 150 are
    // left. With 360 left, three folders leave 259, 158 and then 57, so the name is 53 times "f"
    // and ".ini".
    if (nameLength == 0) {
        while (length - folder.size() > kStep + 50) addFolder(kStep);
        m_path = folder + std::string(length - folder.size() - 4, 'f') + ".ini";
    } else {
        // The folders' names and their "\\" take what the file's name leaves.
        for (size_t left = length - nameLength - folder.size(); left > 0; left = length - nameLength - folder.size()) {
            // One character stays reserved for the folder's backslash.
            size_t step = std::min(kStep, left - 1);
            // A last folder needs a name and its "\\".
            if (left - step - 1 == 1) --step;
            // Happens when just one character is left, which could hold the backslash but no name.
            // The shortening above keeps later rounds from ending so: 102 left is split into 100
            // and 2.
            if (step == 0) throw std::runtime_error("no folder fits in the length left");
            addFolder(step);
        }
        m_path = folder + std::string(nameLength, 'f');
    }
    THandle file(CreateFileW(Extended(m_path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    DWORD written = 0;
    if (!file || !WriteFile(file.Get(), data.data(), static_cast<DWORD>(data.size()), &written, nullptr) ||
        written != data.size() || !file.Close())
        throw std::runtime_error("cannot write " + m_path);
}

// Deletes whatever the file's folder holds, also files that the tested code added, because
// RemoveDirectoryW takes only empty folders. The attributes are reset first, since DeleteFileW
// refuses read-only files.
LongPathFile::~LongPathFile() {
    for (const std::string& name : FolderEntries()) {
        const std::wstring path = Extended(m_folders.empty() ? m_base.Path() + name : m_folders.back() + "\\" + name);
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
    }
    // Innermost folder first, as each one must be empty when its turn comes.
    for (auto folder = m_folders.rbegin(); folder != m_folders.rend(); ++folder)
        RemoveDirectoryW(Extended(*folder).c_str());
}

std::string LongPathFile::Read() const {
    THandle file(CreateFileW(Extended(m_path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr));
    if (!file) throw std::runtime_error("cannot open " + m_path);
    return ReadRest(file.Get());
}

std::vector<std::string> LongPathFile::FolderEntries() const {
    // The scratch folder's path already ends in a backslash, while the remembered folders are
    // stored without one.
    const std::string folder = m_folders.empty() ? m_base.Path() : m_folders.back() + "\\";
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    TFindHandle search(FindFirstFileW(Extended(folder + "*").c_str(), &found));
    if (!search) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.emplace_back(name.begin(), name.end());
    } while (FindNextFileW(search.Get(), &found));
    return names;
}

}  // namespace testing_support
