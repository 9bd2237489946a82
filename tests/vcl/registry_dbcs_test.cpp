// Runs in a double-byte code page (CTest gives this program a Japanese locale,
// from which Wine takes the code page).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "registry.h"
#include "support/scratch_key.h"

namespace {

// A name as the code page spells it.
std::string InCodePage(const std::wstring& name) {
    char buffer[512] = {};
    WideCharToMultiByte(CP_ACP, 0, name.c_str(), -1, buffer, sizeof buffer, nullptr, nullptr);
    return buffer;
}

// A key of this test process alone, removed afterwards.
class TRegistryInADoubleByteCodePage : public ::testing::Test {
protected:
    void SetUp() override {
        CPINFO info{};
        ASSERT_TRUE(GetCPInfo(CP_ACP, &info));
        if (info.MaxCharSize < 2) GTEST_SKIP() << "code page " << GetACP() << " is not a double-byte one";
    }
    testing_support::ScratchRegKey scratch{"vcldbcs"};
    // The scratch key's path is plain ASCII.
    const std::wstring base = std::wstring(scratch.Path().begin(), scratch.Path().end());
};

TEST_F(TRegistryInADoubleByteCodePage, ListsSubKeysLongerInBytesThanInCharacters) {
    // Eight characters, but twelve bytes in the code page.
    const std::wstring dotted = L"\x30c9\x30e9\x30a4\x30d0 1.0";
    for (const std::wstring& sub : {std::wstring(L"plain"), dotted}) {
        TRegKey created;
        ASSERT_EQ(RegCreateKeyExW(scratch.Key(), sub.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  created.Receive(), nullptr),
                  ERROR_SUCCESS);
    }

    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(InCodePage(base)));
    TStringList names;
    reg.GetKeyNames(names);
    EXPECT_EQ(names.Count(), 2);
    EXPECT_GE(names.IndexOf(InCodePage(dotted)), 0);
    EXPECT_GE(names.IndexOf("plain"), 0);
}

}  // namespace
