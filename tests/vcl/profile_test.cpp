#include "profile.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

std::string Long(size_t length) {
    std::string text(length, 'a');
    for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

std::string ReadBack(const std::string& file, const char* key, size_t room) {
    std::vector<char> buffer(room);
    DWORD n = GetPrivateProfileStringA("S", key, "<none>", buffer.data(), static_cast<DWORD>(room), file.c_str());
    return std::string(buffer.data(), n);
}

}  // namespace

TEST(ProfileReadForm, DropsTheBlanksAtTheEndsThenOnePairOfQuotes) {
    const struct {
        const char* value;
        const char* read;
    } cases[] = {
        {"plain", "plain"},   {"  a b \t", "a b"},     {"\"a;b\"", "a;b"},     {" 'x' ", "x"},
        {"\"\"x\"\"", "\"x\""}, {"\"a", "\"a"},        {"'a\"", "'a\""},       {"\"", "\""},
        {"\"\"", ""},         {"a\x1a", "a"},          {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ProfileReadForm(c.value), c.read) << c.value;
}

// Whatever the platform does with a long value, the result says whether the
// file holds it.
TEST(WriteProfileValue, TellsWhetherTheFileHoldsTheValue) {
    testing_support::TempDir dir;
    const std::string file = dir / "w.ini";
    for (size_t length : {size_t(100), kCheckedProfileValueLength, size_t(20000), size_t(32767), size_t(40000),
                          size_t(70000)}) {
        SCOPED_TRACE(length);
        for (const std::string& value : {Long(length), "  \"" + Long(length) + "\"\t"}) {
            const bool written = WriteProfileValue(file.c_str(), "S", "k", value.c_str());
            EXPECT_EQ(written, ReadBack(file, "k", value.size() + 16) == ProfileReadForm(value));
        }
    }
    // Wine is known to lose values from 32,767 bytes on; shorter ones it keeps.
    EXPECT_TRUE(WriteProfileValue(file.c_str(), "S", "k", Long(20000).c_str()));
    EXPECT_EQ(ReadBack(file, "k", 30000), Long(20000));

    EXPECT_TRUE(WriteProfileValue(file.c_str(), "S", "k", nullptr));
    EXPECT_EQ(ReadBack(file, "k", 16), "<none>");
    EXPECT_FALSE(WriteProfileValue((dir / "no such folder\\w.ini").c_str(), "S", "k", "v"));
}
