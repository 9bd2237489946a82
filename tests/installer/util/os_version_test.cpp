#include "os_version.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(IsVistaOrLater, FollowsTheReportedMajorVersion) {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetVersionExA(&info));
    EXPECT_EQ(IsVistaOrLater(), info.dwMajorVersion >= 6);
}

}  // namespace
