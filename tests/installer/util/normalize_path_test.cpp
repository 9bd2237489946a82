#include "normalize_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NormalizePath, ResolvesWholeDotStepsOnly) {
    struct Case {
        std::string path, normalized;
    };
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

}  // namespace
