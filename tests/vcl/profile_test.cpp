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
        // Other control characters are no blanks to the profile functions.
        {"\x01v\x1f", "\x01v\x1f"}, {"\x01\"a\"", "\x01\"a\""}, {"\x7f 'x' \x1a", "\x7f 'x'"},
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
    const std::string controls = "\x01" + Long(20000) + "\x1f";
    EXPECT_TRUE(WriteProfileValue(file.c_str(), "S", "k", controls.c_str()));
    EXPECT_EQ(ReadBack(file, "k", 30000), controls);

    EXPECT_TRUE(WriteProfileValue(file.c_str(), "S", "k", nullptr));
    EXPECT_EQ(ReadBack(file, "k", 16), "<none>");
    EXPECT_FALSE(WriteProfileValue((dir / "no such folder\\w.ini").c_str(), "S", "k", "v"));
}

// Each of the three texts is handed to the platform whole or not at all: up to
// the limit it is written and read back as given; longer, the write is refused
// and the file keeps every byte (under Wine the profile code would crash or
// store a cut text).
TEST(WriteProfileValue, RefusesASectionKeyOrValueTooLongToStoreWhole) {
    testing_support::TempDir dir;
    const std::string file = dir / "w.ini";
    const std::string before = "[S]\r\nk=old\r\n";
    for (size_t length : {kMaxProfileTextLength, kMaxProfileTextLength + 1, size_t(65535), size_t(65536),
                          size_t(100000)}) {
        const std::string text = Long(length);
        for (const testing_support::EntryTexts& c : testing_support::InEachPlace(text)) {
            SCOPED_TRACE(std::string(c.place) + " of " + std::to_string(length) + " bytes");
            testing_support::WriteFileBytes(file, before);
            const bool fits = length <= kMaxProfileTextLength;
            EXPECT_EQ(ProfileCanStore(text), fits);
            EXPECT_EQ(WriteProfileValue(file.c_str(), c.section.c_str(), c.key.c_str(), c.value.c_str()), fits);
            if (fits) {
                std::vector<char> back(length + 16);
                DWORD n = GetPrivateProfileStringA(c.section.c_str(), c.key.c_str(), "", back.data(),
                                                   static_cast<DWORD>(back.size()), file.c_str());
                EXPECT_EQ(std::string(back.data(), n), c.value);
            } else {
                EXPECT_EQ(testing_support::ReadFileBytes(file), before);
            }
        }
    }
}
