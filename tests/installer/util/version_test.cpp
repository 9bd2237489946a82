#include "verutil.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <shlobj.h>

#include <string>

#include "support/test_support.h"
#include "windows_dir.h"

namespace {

TEST(IsNewerVersion, ComparesPartByPartAsWholeNumbers) {
    struct Case {
        std::string candidate, reference;
        bool newer;
    };
    // Characters other than digits drop out of a part: "2.1 beta2" has the parts 2 and 12, and
    // "1,5" is the single number 15. With equal leading parts the longer version wins, so "1.2.0"
    // is newer than "1.2". Pairs that give false in both orders count as equal.
    const Case cases[] = {
        {"1.2.10", "1.2.9", true},
        {"1.2.9", "1.2.10", false},
        {"1.2", "1.2", false},
        {"1.2.0", "1.2", true},
        {"1.2", "1.2.0", false},
        {"1.02", "1.2", false},
        {"1.2", "1.02", false},
        {"V2.1", "2.1", false},
        {"2.1 beta", "2.1", false},
        {"2.1 beta2", "2.1", true},
        {"1,5", "1.5", true},
        {"", "", false},
        {"1.0", "", true},
        {"", "1.0", false},
        {"2", "10", false},
        {"10", "9", true},
        // A part without digits counts as 0.
        {"1.a.3", "1.0.3", false},
        {"1.0.3", "1.a.3", false},
        {"1.a", "1.a", false},
        {"1.b", "1.1", false},
        {"1.1", "1.b", true},
        {"1..2", "1.0.2", false},
        // Numbers of any length.
        {"2147483648", "2147483647", true},
        {"2147483647", "2147483648", false},
        {"1.3000000000", "1.3000000000", false},
        {"99999999999999999999", "99999999999999999998", true},
        {"99999999999999999998", "99999999999999999999", false},
        {"0000000000000000000005", "4", true},
        {"4", "0000000000000000000005", false},
        {"100000000000000000000", "99999999999999999999", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.candidate + "' against '" + c.reference + "'");
        EXPECT_EQ(IsNewerVersion(c.candidate, c.reference), c.newer);
    }
}

std::string ProgramFiles() {
    char path[MAX_PATH] = {};
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES, nullptr, 0, path)));
    return path;
}

TEST(ExpandPathMacros, ReplacesTheFirstOccurrenceOfTheFirstMacroFound) {
    const std::string windir = GetWindowsDir();
    // The first two characters are the drive and its colon, without a backslash.
    const std::string drive = windir.substr(0, 2);
    const std::string programs = ProgramFiles();
    struct Case {
        std::string path, expanded;
    };
    // Only one macro is replaced per call, whatever its place in the text: WINDIR goes before
    // SYSPART, and SYSPART before PROGRAMFILES. So "%SYSPART%\\a\\%WINDIR%\\b" keeps its SYSPART.
    // Case does not matter, but the closing percent sign does.
    const Case cases[] = {
        {"%WINDIR%\\System32\\x.dll", windir + "\\System32\\x.dll"},
        {"%windir%\\a", windir + "\\a"},
        {"Pre%WinDir%Post", "Pre" + windir + "Post"},
        {"x%WINDIR%", "x" + windir},
        {"%SYSPART%\\Drivers\\Net", drive + "\\Drivers\\Net"},
        {"%ProgramFiles%\\Acme\\App.exe", programs + "\\Acme\\App.exe"},
        {"%SYSPART%\\a\\%WINDIR%\\b", "%SYSPART%\\a\\" + windir + "\\b"},
        {"%PROGRAMFILES%\\%SYSPART%", "%PROGRAMFILES%\\" + drive},
        {"%WINDIR%\\%WINDIR%", windir + "\\%WINDIR%"},
        {"C:\\Plain\\Path", "C:\\Plain\\Path"},
        {"%WINDIR", "%WINDIR"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ExpandPathMacros(c.path), c.expanded);
    }
}

TEST(GetFileVersion, ReadsTheFixedFileVersionOnly) {
    testing_support::TempDir dir;
    testing_support::WriteFileBytes(dir / "plain.txt", "no version here");
    CreateDirectoryA((dir / "folder").c_str(), nullptr);
    const std::string module = testing_support::TestsDir() + "VersionedFixture.dll";
    struct Case {
        std::string file, version;
    };
    const Case cases[] = {
        {module, "10.0.65535.7"},
        {dir / "plain.txt", ""},
        {dir / "missing.dll", ""},
        {dir / "folder", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(GetFileVersion(c.file), c.version);
    }
}

}  // namespace
