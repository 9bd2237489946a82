#include "sysutils.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdint>

#include "handles.h"

std::string IntToStr(int value) { return std::to_string(value); }
std::string IntToStr(long long value) { return std::to_string(value); }

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// value is written only when the result is true.
bool TryStrToInt(const std::string& text, int& value) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i == text.size()) return false;

    // The prefix is looked for before any sign, so "$FF" gives 255 while "-$FF" is refused.
    size_t hexStart = std::string::npos;
    if (text[i] == '$' || text[i] == 'x' || text[i] == 'X')
        hexStart = i + 1;
    else if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X'))
        hexStart = i + 2;

    if (hexStart != std::string::npos) {
        if (hexStart == text.size()) return false;
        uint32_t v = 0;
        for (size_t k = hexStart; k < text.size(); ++k) {
            int d = HexDigit(text[k]);
            // Above 0x0FFFFFFF, another digit would push bits out of the 32, so it is refused
            // before the multiplication.
            if (d < 0 || v > 0x0FFFFFFFu) return false;
            v = v * 16 + static_cast<uint32_t>(d);
        }
        // The bits are kept as they are: "$FFFFFFFF" gives -1.
        value = static_cast<int32_t>(v);
        return true;
    }

    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return false;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        v = v * 10 + (text[i] - '0');
        // The limit is one above INT32_MAX, so that "-2147483648" gets through; the range check
        // below refuses the same digits without the minus. Stopping here also keeps v from
        // overflowing on long input.
        if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    value = static_cast<int>(v);
    return true;
}

int StrToInt(const std::string& text) {
    int value = 0;
    if (!TryStrToInt(text, value)) throw EConvertError("'" + text + "' is not a valid integer value");
    return value;
}

int StrToIntDef(const std::string& text, int defaultValue) {
    int value = 0;
    return TryStrToInt(text, value) ? value : defaultValue;
}

namespace {
// Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
// letters would be trimmed.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

std::string TrimLeft(const std::string& text) {
    size_t b = 0;
    while (b < text.size() && IsTrimmed(text[b])) ++b;
    return text.substr(b);
}

std::string TrimRight(const std::string& text) {
    size_t e = text.size();
    while (e > 0 && IsTrimmed(text[e - 1])) --e;
    return text.substr(0, e);
}

std::string Trim(const std::string& text) { return TrimLeft(TrimRight(text)); }

std::string UpperCase(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string LowerCase(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool SameText(const std::string& a, const std::string& b) { return UpperCase(a) == UpperCase(b); }

bool FileExists(const std::string& path) {
    WIN32_FIND_DATAA found;
    TFindHandle search(FindFirstFileA(path.c_str(), &found));
    return search.IsValid() && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ClearReadOnly(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    if (!(attributes & FILE_ATTRIBUTE_READONLY)) return true;
    return SetFileAttributesA(path.c_str(), attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY)) != 0;
}

namespace {

bool IsDoubleByteCodePage() {
    static const bool doubleByte = [] {
        CPINFO info{};
        return GetCPInfo(CP_ACP, &info) && info.MaxCharSize > 1;
    }();
    return doubleByte;
}

// Position of the last character of the path that is one of the delimiters;
// npos when there is none. A double-byte character's second byte may have the
// value of "\" without being one.
size_t LastDelimiter(const std::string& path, const char* delimiters) {
    if (!IsDoubleByteCodePage()) return path.find_last_of(delimiters);
    size_t found = std::string::npos;
    for (size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        if (IsDBCSLeadByte(static_cast<BYTE>(c)))
            ++i;
        else if (c != '\0' && std::strchr(delimiters, c))
            found = i;
    }
    return found;
}

bool EndsWithBackslash(const std::string& path) {
    return !path.empty() && path.back() == '\\' && LastDelimiter(path, "\\") == path.size() - 1;
}

}  // namespace

std::string ExtractFilePath(const std::string& path) {
    size_t p = LastDelimiter(path, "\\:");
    return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

std::string ExtractFileName(const std::string& path) {
    size_t p = LastDelimiter(path, "\\:");
    return p == std::string::npos ? path : path.substr(p + 1);
}

std::string IncludeTrailingBackslash(const std::string& path) {
    return EndsWithBackslash(path) ? path : path + "\\";
}

std::string ExcludeTrailingBackslash(const std::string& path) {
    return EndsWithBackslash(path) ? path.substr(0, path.size() - 1) : path;
}

long long DiskSize(int drive) {
    if (drive < 0 || drive > 26) return -1;
    // Drive 3 gives "C:\"; for drive 0 the call gets a null path, which means the disk of the
    // current folder.
    const std::string root = drive == 0 ? std::string() : std::string(1, static_cast<char>('A' + drive - 1)) + ":\\";
    ULARGE_INTEGER available, total, free;
    if (!GetDiskFreeSpaceExA(drive == 0 ? nullptr : root.c_str(), &available, &total, &free)) return -1;
    return static_cast<long long>(total.QuadPart);
}

std::string GetModuleName(HMODULE module) {
    // A path that fills the buffer may have been cut: read it again with more room.
    std::vector<char> buf(MAX_PATH);
    for (;;) {
        DWORD n = GetModuleFileNameA(module, buf.data(), static_cast<DWORD>(buf.size()));
        if (n < buf.size()) return std::string(buf.data(), n);
        buf.resize(buf.size() * 2);
    }
}

namespace {

// The text in the system code page, in a string of the size the system asks
// for; empty when it cannot convert it.
std::string ToCodePage(const std::wstring& text, DWORD flags, BOOL* usedDefault) {
    const int length = static_cast<int>(text.size());
    const int n = WideCharToMultiByte(CP_ACP, flags, text.data(), length, nullptr, 0, nullptr, usedDefault);
    if (n <= 0) return "";
    std::string ansi(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, flags, text.data(), length, &ansi[0], n, nullptr, usedDefault);
    return ansi;
}

}  // namespace

std::string WideToAnsi(const std::wstring& text) { return ToCodePage(text, 0, nullptr); }

bool WideToExactAnsi(const std::wstring& text, std::string& ansi) {
    // UTF-8 holds every character; it takes neither this flag nor a default.
    // Only Windows 10 has UTF-8 as a system code page, so the headers for XP
    // leave out the flag it needs instead (WC_ERR_INVALID_CHARS, Vista's).
    constexpr DWORD kErrorOnInvalidChars = 0x80;
    const bool utf8 = GetACP() == CP_UTF8;
    BOOL usedDefault = FALSE;
    ansi = ToCodePage(text, utf8 ? kErrorOnInvalidChars : WC_NO_BEST_FIT_CHARS, utf8 ? nullptr : &usedDefault);
    return (text.empty() || !ansi.empty()) && !usedDefault;
}

std::wstring AnsiToWide(const std::string& text) {
    if (text.empty()) return L"";
    const int length = static_cast<int>(text.size());
    const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    if (n) MultiByteToWideChar(CP_ACP, 0, text.data(), length, &wide[0], n);
    return wide;
}

std::string ApplicationExeName() { return GetModuleName(nullptr); }

std::vector<std::string> SplitNulSeparated(const char* data, size_t size) {
    std::vector<std::string> entries;
    for (const char *at = data, *end = data + size; at < end;) {
        const char* nul = std::find(at, end, '\0');
        if (nul > at) entries.emplace_back(at, nul);
        at = nul + 1;
    }
    return entries;
}

std::string SysErrorMessage(unsigned long errorCode) {
    char* text = nullptr;
    const DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, errorCode, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = n ? TrimRight(std::string(text, n)) : std::string();
    if (text) LocalFree(text);
    return message.empty() ? "System error " + std::to_string(errorCode) : message;
}

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
    std::vector<std::string> words;
    size_t i = 0;
    for (;;) {
        while (i < commandLine.size() && static_cast<unsigned char>(commandLine[i]) <= ' ') ++i;
        if (i >= commandLine.size()) break;
        std::string word;
        bool quoted = false;
        for (; i < commandLine.size(); ++i) {
            char c = commandLine[i];
            // A quote only toggles the state and may stand inside a word: a"b c"d becomes the
            // single word ab cd. An unclosed quote runs to the end of the line.
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && static_cast<unsigned char>(c) <= ' ')
                break;
            else
                word += c;
        }
        // Added even when empty, so that "" on the command line counts as a parameter.
        words.push_back(word);
    }
    return words;
}

// Element 0, the program, is not counted.
int ParamCount() { return static_cast<int>(SplitCommandLine(GetCommandLineA()).size()) - 1; }

std::string ParamStr(int index) {
    // Index 0 gives the module's full path, not the first word, which may be a bare name; an index
    // out of range gives the empty text.
    if (index == 0) return ApplicationExeName();
    std::vector<std::string> words = SplitCommandLine(GetCommandLineA());
    return index > 0 && index < static_cast<int>(words.size()) ? words[index] : std::string();
}
