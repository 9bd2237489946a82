#include "windows_dir.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

TEST(WindowsDir, DropsTheBackslashOfADriveRootOnly) {
    struct Case {
        std::string dir, withoutSlash, file;
    };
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

}  // namespace
