// Helpers shared by the test programs: scratch folders, whole-file I/O and
// running a built program as a child process with its output captured.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "handles.h"

namespace testing_support {

// The folder of the running test program, ending in "\", where the test
// programs, probes and fixtures of the build lie.
std::string TestsDir();
// The folder of the deliverables, ending in "\": the programs, their modules
// and the stand-ins, as a user gets them.
std::string DeliverablesDir();

// A fresh, empty folder under the temporary folder, removed with everything in
// it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Full path, ending in "\".
    const std::string& Path() const { return m_path; }
    // Path() followed by name.
    std::string operator/(const std::string& name) const { return m_path + name; }

private:
    std::string m_path;
};

void WriteFileBytes(const std::string& path, const std::string& data);
// The whole file; throws std::runtime_error when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// What is left to read of an open file.
std::string ReadRest(HANDLE file);
bool PathExists(const std::string& path);
// The names in a folder in the order the system lists them, "." and ".."
// left out; with foldersOnly the sub-folders alone. Empty when the folder
// cannot be listed.
std::vector<std::string> FolderEntries(const std::string& folder, bool foldersOnly = false);
std::vector<std::wstring> FolderEntries(const std::wstring& folder, bool foldersOnly = false);
// A full path in the form the wide file functions take at any length.
std::wstring LongForm(const std::wstring& path);
// A file, or a folder with all it holds; what cannot be removed stays.
void RemoveTree(const std::string& path);

// Whether a file's bytes are the expected ones; when not, says where they
// first differ and how long each is, rather than printing a large file.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected);

// An ANSI text (the system code page) as UTF-16 LE bytes, without a
// byte-order mark, and back; the bytes of UTF-16 BE are those of LE swapped
// in pairs.
std::string ToUtf16Le(const std::string& ansi);
std::string FromUtf16Le(const std::string& bytes);
std::string SwapBytePairs(std::string bytes);

struct NamedBytes {
    const char* name;
    std::string bytes;
};
// The forms of an INI text (ANSI) that the profile functions misread as ANSI
// text: UTF-16 LE and UTF-16 BE without a byte-order mark, and the text with
// a NUL byte and more lines after it.
std::vector<NamedBytes> MisreadForms(const std::string& text);

// A form of UTF-16 with its byte-order mark, which the profile functions
// read and write in that form.
struct Utf16Form {
    const char* name;
    bool bigEndian;
    // The mark and the ANSI text in this form.
    std::string Encode(const std::string& ansi) const;
    std::string Mark() const { return bigEndian ? "\xFE\xFF" : "\xFF\xFE"; }
    // The ANSI text of the bytes after the mark.
    std::string Decode(const std::string& bytes) const;
};
// UTF-16 LE and UTF-16 BE.
std::vector<Utf16Form> Utf16FormsWithMark();

// A text in each of the three places of an INI entry, the other two plain:
// the section name, the key, the value.
struct EntryTexts {
    const char* place;
    std::string section, key, value;
};
std::vector<EntryTexts> InEachPlace(const std::string& text);

struct RunResult {
    unsigned long exitCode = 0;
    std::string output;  // standard output and standard error, interleaved
};

// Runs a command line (program and arguments as one text, quoted as needed)
// in the given folder (the current one when empty) and waits for it.
RunResult RunProgram(const std::string& commandLine, const std::string& workDir = "");

// Runs a deliverable (in DeliverablesDir()) with the given arguments, already
// quoted as needed.
RunResult RunBuiltProgram(const std::string& program, const std::string& arguments,
                          const std::string& workDir = "");

// A program started without waiting for it, for tests that talk to it while
// it runs (its windows, its probe). Ended by force when the object goes and
// it still runs.
class StartedProgram {
public:
    // Throws std::runtime_error when the program cannot be started.
    explicit StartedProgram(const std::string& commandLine, const std::string& workDir = "");
    // A program that another one started; throws std::runtime_error when it
    // cannot be opened.
    explicit StartedProgram(unsigned long processId);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    unsigned long ProcessId() const { return m_processId; }
    // True when it ended within timeoutMs, with its exit code.
    bool WaitForExit(unsigned long timeoutMs, unsigned long& exitCode);

private:
    THandle m_process;
    unsigned long m_processId = 0;
};

// Starts a test program or probe of the build (in TestsDir()).
std::unique_ptr<StartedProgram> StartTestProgram(const std::string& program, const std::string& arguments,
                                                 const std::string& workDir = "");

// The lines of a program's output, each ended by CR LF (the console's text
// mode); a last line without an ending is left out.
std::vector<std::string> OutputLines(const std::string& output);

// Quotes one argument for a Windows command line.
std::string Quote(const std::string& arg);

// Waits, up to `seconds` of real time, until `done` holds: the way a test
// waits for a state another program or thread brings about.
bool WaitUntil(const std::function<bool()>& done, double seconds = 10);

}  // namespace testing_support
