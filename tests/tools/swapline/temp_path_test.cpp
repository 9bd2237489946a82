/*
 * Checks how swapline splits a path, with one shared table of cases for GetFileDir and
 * GetTempFilePath. Each expected folder keeps its closing backslash or colon, so the temporary
 * path is simply that folder followed by the fixed file name. The drive part has its own test.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "temp_path.h"

namespace {

struct PathCase {
    const char* path;
    const char* dir;
};

// GoogleTest prints a failing parameter through this operator; without it the message would show
// the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const PathCase& c) { return out << '"' << c.path << '"'; }

class FileDir : public ::testing::TestWithParam<PathCase> {};

}  // namespace

TEST_P(FileDir, EndsAtTheLastBackslashOrFallsBackToTheDrive) {
    const PathCase& c = GetParam();
    EXPECT_EQ(GetFileDir(c.path), c.dir);
    EXPECT_EQ(GetFileDir(std::string(c.path)), c.dir);
    EXPECT_EQ(GetTempFilePath(c.path), std::string(c.dir) + "swapline.tmp");
}

// A backslash wins over a colon, even a later one: "x:dir\a:b" gives "x:dir\". Without a backslash
// the first colon counts, so "a:b:c.ini" gives "a:". A forward slash does not separate.
INSTANTIATE_TEST_SUITE_P(Paths, FileDir,
                         ::testing::Values(PathCase{"C:\\setup\\Audio\\TavoSetup.ini", "C:\\setup\\Audio\\"},
                                           PathCase{"Audio\\TavoSetup.ini", "Audio\\"},
                                           PathCase{"\\\\server\\share\\a.ini", "\\\\server\\share\\"},
                                           PathCase{"folder\\", "folder\\"},
                                           PathCase{"D:a.ini", "D:"},
                                           PathCase{"a:b:c.ini", "a:"},
                                           PathCase{"x:dir\\a:b", "x:dir\\"},
                                           PathCase{"a.ini", ""},
                                           PathCase{"dir/a.ini", ""},
                                           PathCase{"", ""}));

TEST(DrivePart, EndsAtTheFirstColon) {
    EXPECT_EQ(GetDrivePart("C:"), "C:");
    EXPECT_EQ(GetDrivePart("C:\\dir\\a.ini"), "C:");
    EXPECT_EQ(GetDrivePart("dir\\a.ini"), "");
}
