#include "reboot.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "handles.h"

namespace {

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
    ASSERT_TRUE(DisablePrivilege(kShutdown));
    EXPECT_FALSE(PrivilegeEnabled(kShutdown));
    EXPECT_TRUE(EnablePrivilege(kShutdown));
    EXPECT_TRUE(PrivilegeEnabled(kShutdown));
    EXPECT_TRUE(DisablePrivilege(kShutdown));
    EXPECT_FALSE(PrivilegeEnabled(kShutdown));

    // Not held by the token: the adjustment "succeeds" without assigning it.
    EXPECT_FALSE(EnablePrivilege("SeCreateTokenPrivilege"));
    EXPECT_FALSE(PrivilegeEnabled("SeCreateTokenPrivilege"));
    EXPECT_FALSE(EnablePrivilege("SeNoSuchPrivilege"));
    EXPECT_FALSE(DisablePrivilege("SeNoSuchPrivilege"));
}

// Stands in for the reboot request and notes how it was asked.
struct RebootRecorder {
    static int calls;
    static UINT flags;
    static DWORD reason;
    static bool privilegeDuringCall;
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
        EXPECT_FALSE(PrivilegeEnabled(kShutdown));
    }
}

TEST_F(RebootSystemTest, LeavesAPrivilegeEnabledElsewhereAloneOnThePlainPath) {
    ASSERT_TRUE(EnablePrivilege(kShutdown));
    RebootRecorder::answer = TRUE;
    EXPECT_TRUE(RebootSystem("Win98"));
    EXPECT_TRUE(PrivilegeEnabled(kShutdown));
    DisablePrivilege(kShutdown);
}

}  // namespace
