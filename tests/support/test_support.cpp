/*
 * Gives tests their files, texts and child processes. Paths start from the test program's own
 * folder, and scratch folders are removed as whole trees. The UTF-16 forms build on ToUtf16Le and
 * FromUtf16Le, with SwapBytePairs turning one byte order into the other. Programs start either
 * through RunProgram, which collects output until the child ends, or through StartedProgram, which
 * keeps a process handle for later waits and for ending what still runs.
 */
#include "support/test_support.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "handles.h"
#include "sysutils.h"

namespace testing_support {

std::string TestsDir() { return ExtractFilePath(ApplicationExeName()); }

std::string DeliverablesDir() {
    const std::string relative = TestsDir() + SUPPORTCD_DELIVERABLES_FROM_TESTS;
    char full[MAX_PATH];
    DWORD n = GetFullPathNameA(relative.c_str(), sizeof full, full, nullptr);
    // GetFullPathName returns the length without the NUL on success, but the size it needs when
    // the buffer is too small. In that case, and on failure, the unresolved path is returned.
    return n > 0 && n < sizeof full ? std::string(full, n) : relative;
}

TempDir::TempDir() {
    char tmp[MAX_PATH + 1];
    DWORD n = GetTempPathA(sizeof tmp, tmp);
    if (n == 0 || n > MAX_PATH) throw std::runtime_error("GetTempPath failed");
    static LONG counter = 0;
    for (int attempt = 0;; ++attempt) {
        // The process number separates programs, the counter separates objects and threads within
        // one, and the tick count steers clear of folders left by an earlier process of the same
        // number.
        std::string candidate = std::string(tmp) + "sct_" + std::to_string(GetCurrentProcessId()) + "_" +
                                std::to_string(InterlockedIncrement(&counter)) + "_" +
                                std::to_string(GetTickCount()) + "\\";
        if (CreateDirectoryA(candidate.c_str(), nullptr)) {
            m_path = candidate;
            return;
        }
        // Only a name already taken is worth another try; other errors would just repeat. After
        // 102 taken names it gives up.
        if (GetLastError() != ERROR_ALREADY_EXISTS || attempt > 100)
            throw std::runtime_error("cannot create a temporary folder");
    }
}

TempDir::~TempDir() { RemoveTree(m_path); }

namespace {

// A file, or a folder with all it holds. `path` in the form the wide
// functions take at any length ("\\?\" and a full path), so that long paths
// and names the code page cannot hold go too.
void RemoveLongTree(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    // The system refuses to delete a file that is read-only.
    SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileW(path.c_str());
        return;
    }
    {
        WIN32_FIND_DATAW fd;
        // The inner block ends the search before RemoveDirectoryW, because an open search would
        // keep the folder from going.
        TFindHandle search(FindFirstFileW((path + L"\\*").c_str(), &fd));
        if (search) {
            do {
                const std::wstring name = fd.cFileName;
                if (name != L"." && name != L"..") RemoveLongTree(path + L"\\" + name);
            } while (FindNextFileW(search.Get(), &fd));
        }
    }
    RemoveDirectoryW(path.c_str());
}

}  // namespace

void RemoveTree(const std::string& path) {
    const std::wstring wide = AnsiToWide(path);
    // The first call gives the size with the NUL, the second the length without it, so the resize
    // drops the NUL. When no full path can be formed the string stays empty and nothing is
    // deleted. Ending backslashes go because RemoveLongTree adds its own.
    std::wstring full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), &full[0], nullptr));
    while (!full.empty() && full.back() == L'\\') full.pop_back();
    if (!full.empty()) RemoveLongTree(LongForm(full));
}

void WriteFileBytes(const std::string& path, const std::string& data) {
    THandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) throw std::runtime_error("cannot create " + path);
    DWORD written = 0;
    BOOL ok = data.empty() || WriteFile(file.Get(), data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
    // Closing comes first, so the file is not left open when this throws. A count short of the
    // data, as a full disk can give, is a failure too.
    if (!file.Close() || !ok || written != data.size()) throw std::runtime_error("cannot write " + path);
}

std::string ReadFileBytes(const std::string& path) {
    THandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) throw std::runtime_error("cannot open " + path);
    return ReadRest(file.Get());
}

std::string ReadRest(HANDLE file) {
    std::string data;
    char buf[65536];
    DWORD got = 0;
    while (ReadFile(file, buf, sizeof buf, &got, nullptr) && got > 0) data.append(buf, got);
    return data;
}

bool PathExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::vector<std::string> FolderEntries(const std::string& folder, bool foldersOnly) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    TFindHandle search(FindFirstFileA(IncludeTrailingBackslash(folder).append("*").c_str(), &entry));
    if (!search) return names;
    do {
        const std::string name = entry.cFileName;
        const bool isFolder = entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        if (name != "." && name != ".." && (isFolder || !foldersOnly)) names.push_back(name);
    } while (FindNextFileA(search.Get(), &entry));
    return names;
}

std::vector<std::wstring> FolderEntries(const std::wstring& folder, bool foldersOnly) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    TFindHandle search(FindFirstFileW((LongForm(folder) + L"\\*").c_str(), &entry));
    if (!search) return names;
    do {
        const std::wstring name = entry.cFileName;
        const bool isFolder = entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        if (name != L"." && name != L".." && (isFolder || !foldersOnly)) names.push_back(name);
    } while (FindNextFileW(search.Get(), &entry));
    return names;
}

// The prefix makes the system take the path literally, so "/", "." and ".." must be resolved
// beforehand, as RemoveTree does with GetFullPathNameW.
std::wstring LongForm(const std::wstring& path) { return L"\\\\?\\" + path; }

::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    // Comparing stops at the shorter length, so a text cut short differs where it ends: "abc"
    // against "abcd" gives offset 3, with 3 bytes instead of 4.
    const auto differ = std::mismatch(actual.begin(), actual.begin() + std::min(actual.size(), expected.size()),
                                      expected.begin());
    return ::testing::AssertionFailure() << "the bytes differ from offset " << (differ.first - actual.begin())
                                         << " on: " << actual.size() << " bytes instead of " << expected.size();
}

std::string ToUtf16Le(const std::string& ansi) {
    if (ansi.empty()) return std::string();
    std::vector<wchar_t> wide(ansi.size());
    const int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(),
                                      static_cast<int>(wide.size()));
    std::string bytes;
    for (int i = 0; i < n; ++i) {
        bytes += static_cast<char>(wide[i] & 0xFF);
        bytes += static_cast<char>(wide[i] >> 8);
    }
    return bytes;
}

std::string FromUtf16Le(const std::string& bytes) {
    std::wstring wide;
    // An odd last byte has no partner and is dropped. The casts to unsigned char keep a byte of
    // 0x80 or more from spreading its sign over the high half. The bytes 41 00 give 0x0041.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        wide += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    if (wide.empty()) return std::string();
    std::vector<char> ansi(wide.size() * 2);
    const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), ansi.data(),
                                      static_cast<int>(ansi.size()), nullptr, nullptr);
    return std::string(ansi.data(), n > 0 ? n : 0);
}

std::string SwapBytePairs(std::string bytes) {
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
    return bytes;
}

// The NUL is added as a string of length 1, because a literal with a NUL inside would be cut there
// when it becomes a std::string.
std::vector<NamedBytes> MisreadForms(const std::string& text) {
    return {{"UTF-16 LE", ToUtf16Le(text)},
            {"UTF-16 BE", SwapBytePairs(ToUtf16Le(text))},
            {"ANSI with a NUL byte", text + std::string(1, '\0') + "[After]\r\nk=v\r\n"}};
}

std::string Utf16Form::Encode(const std::string& ansi) const {
    const std::string le = ToUtf16Le(ansi);
    return Mark() + (bigEndian ? SwapBytePairs(le) : le);
}

std::string Utf16Form::Decode(const std::string& bytes) const {
    return FromUtf16Le(bigEndian ? SwapBytePairs(bytes) : bytes);
}

std::vector<Utf16Form> Utf16FormsWithMark() { return {{"UTF-16 LE", false}, {"UTF-16 BE", true}}; }

std::vector<EntryTexts> InEachPlace(const std::string& text) {
    return {{"section", text, "k", "v"}, {"key", "S", text, "v"}, {"value", "S", "k", text}};
}

std::string Quote(const std::string& arg) {
    // Backslashes alone need no quotes, so a\b passes unchanged. An empty argument does need them,
    // or it would vanish from the command line.
    if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
    std::string out = "\"";
    size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are literal unless a quote follows them. Before a quote they are doubled and
        // one more escapes the quote, so two backslashes and a quote become five backslashes and a
        // quote. Before another character they stay as counted.
        out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    // The closing quote comes right after these, so they are doubled to keep it from being
    // escaped.
    out.append(backslashes * 2, '\\');
    return out + "\"";
}

RunResult RunProgram(const std::string& commandLine, const std::string& workDir) {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    THandle readEnd, writeEnd;
    if (!CreatePipe(readEnd.Receive(), writeEnd.Receive(), &sa, 0)) throw std::runtime_error("CreatePipe failed");
    // Both ends were made inheritable, but the child needs only the write end; the read end stays
    // with this process.
    SetHandleInformation(readEnd.Get(), HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = writeEnd.Get();
    si.hStdError = writeEnd.Get();
    PROCESS_INFORMATION pi{};
    // CreateProcess takes the command line in a writable buffer, so the text is copied and ended
    // with a NUL.
    std::vector<char> cmd(commandLine.begin(), commandLine.end());
    cmd.push_back('\0');
    BOOL started = CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                  workDir.empty() ? nullptr : workDir.c_str(), &si, &pi);
    // Only the child may hold the write end now, so that reading ends when it does.
    writeEnd.Close();
    if (!started) throw std::runtime_error("cannot start: " + commandLine);
    THandle process(pi.hProcess);
    THandle thread(pi.hThread);
    RunResult result;
    char buf[4096];
    // The output is drained before the wait: a child that fills the pipe blocks until someone
    // reads, so waiting first could go on forever. The loop stops when the last write end closes,
    // so a grandchild that inherited one holds this up too.
    DWORD got = 0;
    while (ReadFile(readEnd.Get(), buf, sizeof buf, &got, nullptr) && got > 0) result.output.append(buf, got);
    WaitForSingleObject(process.Get(), INFINITE);
    GetExitCodeProcess(process.Get(), &result.exitCode);
    return result;
}

StartedProgram::StartedProgram(const std::string& commandLine, const std::string& workDir) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::vector<char> cmd(commandLine.begin(), commandLine.end());
    cmd.push_back('\0');
    if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workDir.empty() ? nullptr : workDir.c_str(), &si, &pi))
        throw std::runtime_error("cannot start: " + commandLine);
    THandle thread(pi.hThread);
    m_process.Reset(pi.hProcess);
    m_processId = pi.dwProcessId;
}

StartedProgram::StartedProgram(unsigned long processId) : m_processId(processId) {
    // SYNCHRONIZE serves the waits, PROCESS_TERMINATE the destructor and PROCESS_QUERY_INFORMATION
    // the exit code.
    m_process.Reset(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION, FALSE, processId));
    if (!m_process.Get()) throw std::runtime_error("cannot open process " + std::to_string(processId));
}

StartedProgram::~StartedProgram() {
    if (WaitForSingleObject(m_process.Get(), 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_process.Get(), 1);
        // TerminateProcess returns before the process is gone, so this gives it up to 5 seconds to
        // end and let go of its files.
        WaitForSingleObject(m_process.Get(), 5000);
    }
}

bool StartedProgram::WaitForExit(unsigned long timeoutMs, unsigned long& exitCode) {
    // On a timeout exitCode is left as the caller set it.
    if (WaitForSingleObject(m_process.Get(), timeoutMs) != WAIT_OBJECT_0) return false;
    DWORD code = 0;
    GetExitCodeProcess(m_process.Get(), &code);
    exitCode = code;
    return true;
}

std::unique_ptr<StartedProgram> StartTestProgram(const std::string& program, const std::string& arguments,
                                                 const std::string& workDir) {
    // Only the program's path is quoted here; the arguments are added as they are, so the caller
    // quotes them.
    return std::make_unique<StartedProgram>(Quote(TestsDir() + program) + (arguments.empty() ? "" : " " + arguments),
                                            workDir);
}

std::vector<std::string> OutputLines(const std::string& output) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = output.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(output.substr(start, end - start));
    return lines;
}

RunResult RunBuiltProgram(const std::string& program, const std::string& arguments, const std::string& workDir) {
    return RunProgram(Quote(DeliverablesDir() + program) + (arguments.empty() ? "" : " " + arguments), workDir);
}

bool WaitUntil(const std::function<bool()>& done, double seconds) {
    const DWORD start = GetTickCount();
    while (!done()) {
        // The clock is read only after `done` has failed, so `done` is asked at least once even
        // with no time given. The unsigned difference stays right when the tick count wraps: from
        // 0xFFFFFFF0 to 0x10 is 32 ms.
        if (GetTickCount() - start > seconds * 1000) return false;
        Sleep(10);
    }
    return true;
}

}  // namespace testing_support
