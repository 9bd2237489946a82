#include "file_beside.h"

#include <algorithm>
#include <cstddef>

#include "full_path.h"
#include "sysutils.h"

namespace {

// Without n, m, t and x no name made of these is a device's (CON, PRN, AUX,
// NUL, COM1, LPT1, whatever follows), which CreateFile would open instead of
// a file.
const char kDigits[] = "0123456789abcdefghijklopqrsuvwyz";
const unsigned long kBase = sizeof kDigits - 1;
const std::size_t kNumberLength = 6;
// More than the names of one character, so that in the tightest folder each
// of them is tried.
const unsigned kAttempts = 100;

std::string NumberText(unsigned long number) {
    std::string text(kNumberLength, kDigits[0]);
    for (std::size_t i = kNumberLength; i-- > 0; number /= kBase) text[i] = kDigits[number % kBase];
    return text;
}

// The name for `number` in at most `room` characters: without the prefix and
// ".tmp" where they do not fit, and then the last characters of the number,
// which change from one number to the next.
std::string CandidateName(const std::string& prefix, unsigned long number, std::size_t room) {
    const std::string digits = NumberText(number);
    const std::string name = prefix + digits + ".tmp";
    if (name.size() <= room) return name;
    return digits.substr(kNumberLength - std::min(room, kNumberLength));
}

// What CreateFile reports for a name in use: a file (or a folder) of that
// name, or a file that is being deleted.
bool IsNameInUse(DWORD error) {
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS || error == ERROR_ACCESS_DENIED;
}

}  // namespace

std::string CreateFileBeside(const std::string& path, const std::string& prefix, SECURITY_ATTRIBUTES* security,
                             THandle& file) {
    file.Close();
    const std::string full = FullPath(path.c_str());
    const std::string folder = ExtractFilePath(full);
    const std::size_t longest = std::max<std::size_t>(MAX_PATH - 1, full.size());
    if (full.empty() || folder.size() >= longest) return std::string();
    const std::size_t room = longest - folder.size();
    // Runs that start at the same time in one folder begin at other names.
    const unsigned long start = GetTickCount() ^ (GetCurrentProcessId() << 16);
    for (unsigned i = 0; i < kAttempts; ++i) {
        const std::string candidate = folder + CandidateName(prefix, start + i, room);
        file.Reset(
            CreateFileA(candidate.c_str(), GENERIC_WRITE, 0, security, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file) return candidate;
        if (!IsNameInUse(GetLastError())) break;
    }
    return std::string();
}
