#include "ini_edit.h"

#include <windows.h>

#include "copy_edit.h"
#include "handles.h"

namespace {

// Under Wine the profile functions read a file anew on every call while its
// last change is less than about two seconds old, and the copy has just been
// written: read section by section, a large copy would be read from the disk
// once for each section. Its time of last change is set back for the reading
// and put back afterwards, so that the copy keeps the time it was written.
class BackdatedForReading {
public:
    explicit BackdatedForReading(const std::string& path)
        : m_file(CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0,
                             nullptr)) {
        if (!m_file || !GetFileTime(m_file.Get(), nullptr, nullptr, &m_written)) {
            m_file.Close();
            return;
        }
        ULARGE_INTEGER time{{m_written.dwLowDateTime, m_written.dwHighDateTime}};
        time.QuadPart -= kBack;
        const FILETIME earlier{time.LowPart, time.HighPart};
        SetFileTime(m_file.Get(), nullptr, nullptr, &earlier);
    }
    ~BackdatedForReading() {
        if (m_file) SetFileTime(m_file.Get(), nullptr, nullptr, &m_written);
    }
    BackdatedForReading(const BackdatedForReading&) = delete;
    BackdatedForReading& operator=(const BackdatedForReading&) = delete;

private:
    static constexpr unsigned long long kBack = 10ull * 10000000;  // ten seconds, in 100 ns
    THandle m_file;
    FILETIME m_written{};
};

bool HoldsExactly(const std::string& copyPath, const IniContents& expected) {
    BackdatedForReading backdated(copyPath);
    IniContents written;
    return written.Read(copyPath) && written.Agrees(expected);
}

}  // namespace

bool EditIniOnCopy(const std::string& target, const char* prefix, const IniContents& expected,
                   const std::function<bool(const std::string& copyPath)>& edit) {
    CopyEdit copy(target, prefix);
    return copy.Begin() && edit(copy.CopyPath()) && HoldsExactly(copy.CopyPath(), expected) && copy.Commit();
}
