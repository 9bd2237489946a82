/*
 * Cuts text into lines and joins lines into text. Reading accepts three kinds of line end and
 * writing produces one, so a text loaded and joined again comes back with uniform ends.
 */
#include "text_lines.h"

#include <windows.h>

#include "handles.h"
#include "sysutils.h"

TStringList SplitTextLines(const std::string& text) {
    TStringList lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.Add(text.substr(start));
            break;
        }
        lines.Add(text.substr(start, end - start));
        // CR LF is passed over as one break, or it would add an empty line: "a", CR LF, CR LF, "b"
        // gives "a", "" and "b".
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

namespace {

[[noreturn]] void ThrowOpenError(const std::string& path) {
    throw EFOpenError("Cannot open file \"" + path + "\". " + SysErrorMessage(GetLastError()));
}

}  // namespace

TStringList LoadTextLines(const std::string& path) {
    THandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) ThrowOpenError(path);
    std::string text;
    char buffer[65536];
    DWORD got = 0;
    for (;;) {
        if (!ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr)) ThrowOpenError(path);
        // A successful read of 0 bytes marks the end of the file.
        if (got == 0) break;
        text.append(buffer, got);
    }
    return SplitTextLines(text);
}

std::string JoinLinesCRLF(const TStringList& lines) {
    // Each line counts 2 bytes more for its CR LF, so the text is allocated once.
    size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) text.append(line).append("\r\n");
    return text;
}
