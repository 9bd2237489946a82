#include "system_helpers.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "handles.h"

namespace {

// Copies the list into a plain vector, which EXPECT_EQ can compare and print as a whole.
std::vector<std::string> Pieces(const TStringList& list) { return std::vector<std::string>(list.begin(), list.end()); }

using Texts = std::vector<std::string>;

TEST(SplitString, TrimsEveryPieceButTheLast) {
    struct Case {
        std::string text, delimiter;
        Texts pieces;
    };
    // Only a piece that a delimiter ends is trimmed: " 1\t. 2" gives "1" but keeps the blank in "
    // 2". A text without a delimiter is all last piece, so " abc " stays as it is, and an empty
    // delimiter never splits.
    const Case cases[] = {
        {"1.2.3", ".", {"1", "2", "3"}},
        {"1. 2 .3", ".", {"1", "2", "3"}},
        {" 1\t. 2", ".", {"1", " 2"}},
        {"abc", ".", {"abc"}},
        {" abc ", ".", {" abc "}},
        {"", ".", {""}},
        {"1..2", ".", {"1", "", "2"}},
        {"1.2.", ".", {"1", "2", ""}},
        {"a, b", "", {"a, b"}},
        {"a<>b <> c", "<>", {"a", "b", " c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "' at '" + c.delimiter + "'");
        EXPECT_EQ(Pieces(SplitString(c.text, c.delimiter)), c.pieces);
    }
}

TEST(RightFrom, GivesTheTailOrNothingOutsideTheText) {
    struct Case {
        std::string text;
        int position;
        std::string tail;
    };
    // Positions count from 1: from 3, "abcdef" gives "cdef", and from 6 just "f". Position 7, 0 or
    // a negative one gives an empty text instead of failing.
    const Case cases[] = {
        {"abcdef", 3, "cdef"}, {"abcdef", 1, "abcdef"}, {"abcdef", 6, "f"}, {"abcdef", 7, ""},
        {"abcdef", 0, ""},     {"abcdef", -2, ""},      {"", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " from " + std::to_string(c.position));
        EXPECT_EQ(RightFrom(c.text, c.position), c.tail);
    }
}

TEST(NormalizePath, ResolvesWholeDotStepsOnly) {
    struct Case {
        std::string path, normalized;
    };
    // Each ".." takes the name before it away, and the backslash with it, so "C:\\a\\.." ends as
    // "C:". A step above the drive gives an empty result, while a leading ".." with no backslash
    // before it is left alone.
    const Case cases[] = {
        {"C:\\a\\.\\b", "C:\\a\\b"},
        {"C:\\a\\.\\.\\.\\b", "C:\\a\\b"},
        {"C:\\a\\b\\.", "C:\\a\\b"},
        {"C:\\a\\b\\..\\c", "C:\\a\\c"},
        {"C:\\a\\..\\b", "C:\\b"},
        {"D:\\Bin\\Dorvane\\..\\..\\Bin\\X\\TavoSetup.exe", "D:\\Bin\\X\\TavoSetup.exe"},
        {"C:\\a\\..", "C:"},
        {"C:\\a\\b\\..\\.", "C:\\a"},
        {"C:\\..\\x", ""},
        {"\\..\\x", ""},
        {"..\\x", "..\\x"},
        {"\\.\\", "\\"},
        {"C:\\a\\b", "C:\\a\\b"},
        {"", ""},
        // Names that only begin with dots are names, not steps.
        {"C:\\a\\..foo\\b", "C:\\a\\..foo\\b"},
        {"C:\\a\\...", "C:\\a\\..."},
        {"C:\\a\\.x\\b", "C:\\a\\.x\\b"},
        {"C:\\a\\..foo\\b\\..\\c", "C:\\a\\..foo\\c"},
        {"C:\\a\\b\\..x\\..\\c", "C:\\a\\b\\c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(NormalizePath(c.path), c.normalized);
    }
}

TEST(WindowsDir, DropsTheBackslashOfADriveRootOnly) {
    struct Case {
        std::string dir, withoutSlash, file;
    };
    // A drive root already ends in a backslash, so joining a file name to it directly would double
    // the separator.
    const Case cases[] = {
        {"C:\\", "C:", "C:\\Kocd_tmp.ini"},
        {"C:\\WINDOWS", "C:\\WINDOWS", "C:\\WINDOWS\\Kocd_tmp.ini"},
        {"D:\\W", "D:\\W", "D:\\W\\Kocd_tmp.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        EXPECT_EQ(WindowsDirForm(c.dir), c.withoutSlash);
        EXPECT_EQ(FileInWindowsDir(c.dir, "Kocd_tmp.ini"), c.file);
    }
}

TEST(WindowsDir, NamesTheSystemsWindowsDirectory) {
    char dir[MAX_PATH + 1] = {};
    ASSERT_GT(GetWindowsDirectoryA(dir, sizeof dir), 3u);
    EXPECT_EQ(GetWindowsDir(), dir);
    EXPECT_EQ(FileInWindowsDir("Kocd_log.ini"), std::string(dir) + "\\Kocd_log.ini");
}

TEST(IsVistaOrLater, FollowsTheReportedMajorVersion) {
    OSVERSIONINFOA info{};
    // GetVersionExA reads this size to tell which structure it was given, and fails if it is not
    // set.
    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetVersionExA(&info));
    EXPECT_EQ(IsVistaOrLater(), info.dwMajorVersion >= 6);
}

bool PrivilegeEnabled(const char* name) {
    THandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Receive())) return false;
    LUID luid{};
    LookupPrivilegeValueA(nullptr, name, &luid);
    PRIVILEGE_SET set{};
    set.PrivilegeCount = 1;
    set.Privilege[0].Luid = luid;
    BOOL enabled = FALSE;
    PrivilegeCheck(token.Get(), &set, &enabled);
    return enabled;
}

const char kShutdown[] = "SeShutdownPrivilege";

TEST(Privileges, EnableAndDisableOnlyWhatTheTokenHolds) {
    // Starts from a known disabled state; without it the later checks would prove nothing, hence
    // the assertion.
    ASSERT_TRUE(DisablePrivilege(kShutdown));
    EXPECT_FALSE(PrivilegeEnabled(kShutdown));
    EXPECT_TRUE(EnablePrivilege(kShutdown));
    EXPECT_TRUE(PrivilegeEnabled(kShutdown));
    EXPECT_TRUE(DisablePrivilege(kShutdown));
    EXPECT_FALSE(PrivilegeEnabled(kShutdown));

    // Not held by the token: the adjustment "succeeds" without assigning it.
    EXPECT_FALSE(EnablePrivilege("SeCreateTokenPrivilege"));
    EXPECT_FALSE(PrivilegeEnabled("SeCreateTokenPrivilege"));
    // A name that Windows does not know cannot be adjusted, so both directions have to report
    // failure.
    EXPECT_FALSE(EnablePrivilege("SeNoSuchPrivilege"));
    EXPECT_FALSE(DisablePrivilege("SeNoSuchPrivilege"));
}

// Stands in for the reboot request and notes how it was asked.
struct RebootRecorder {
    static int calls;
    static UINT flags;
    static DWORD reason;
    // Sampled inside the call, because RebootSystem has dropped the privilege again by the time it
    // returns.
    static bool privilegeDuringCall;
    // What Record returns to RebootSystem; a test sets it beforehand to play an accepted or a
    // refused request.
    static BOOL answer;
    static BOOL Record(UINT f, DWORD r) {
        ++calls;
        flags = f;
        reason = r;
        privilegeDuringCall = PrivilegeEnabled(kShutdown);
        return answer;
    }
};
int RebootRecorder::calls;
UINT RebootRecorder::flags;
DWORD RebootRecorder::reason;
bool RebootRecorder::privilegeDuringCall;
BOOL RebootRecorder::answer;

class RebootSystemTest : public testing::Test {
protected:
    void SetUp() override {
        // The earlier call is kept so that TearDown can put it back, which GoogleTest runs even if
        // the assertion below fails.
        previous = SetExitWindowsCall(RebootRecorder::Record);
        ASSERT_TRUE(DisablePrivilege(kShutdown));
    }
    void TearDown() override { SetExitWindowsCall(previous); }
    ExitWindowsCall previous = nullptr;
};

TEST_F(RebootSystemTest, HoldsTheShutdownPrivilegeOnlyForNtPlatforms) {
    struct Case {
        std::string platform;
        BOOL accepted;
        bool privilegePath;
    };
    // The privilege path depends on a capital "NT" somewhere in the name: "WinNT" takes it,
    // "nt_english" does not.
    const Case cases[] = {
        {"NT_English", TRUE, true},  {"WinNT", TRUE, true},     {"NT_English", FALSE, true},
        {"nt_english", TRUE, false}, {"Win98", TRUE, false},    {"", TRUE, false},
        {"Win98", FALSE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform + (c.accepted ? " accepted" : " refused"));
        RebootRecorder::calls = 0;
        RebootRecorder::answer = c.accepted;
        EXPECT_EQ(RebootSystem(c.platform), static_cast<bool>(c.accepted));
        EXPECT_EQ(RebootRecorder::calls, 1);
        EXPECT_EQ(RebootRecorder::flags, static_cast<UINT>(EWX_REBOOT | EWX_FORCE));
        EXPECT_EQ(RebootRecorder::reason, 0u);
        EXPECT_EQ(RebootRecorder::privilegeDuringCall, c.privilegePath);
        // The privilege must be off again after a refusal too, not only after an accepted request.
        EXPECT_FALSE(PrivilegeEnabled(kShutdown));
    }
}

TEST_F(RebootSystemTest, LeavesAPrivilegeEnabledElsewhereAloneOnThePlainPath) {
    // Enabled beforehand, so a plain path that wrongly switched the privilege off would show.
    ASSERT_TRUE(EnablePrivilege(kShutdown));
    RebootRecorder::answer = TRUE;
    EXPECT_TRUE(RebootSystem("Win98"));
    EXPECT_TRUE(PrivilegeEnabled(kShutdown));
    // The token belongs to the whole process, so the privilege is switched off again for whatever
    // runs next.
    DisablePrivilege(kShutdown);
}

}  // namespace
