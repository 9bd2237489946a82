/*
 * Runs TRegistry against a real scratch key, so values, types, key lists and failed opens are
 * judged by what the registry holds.
 */
#include "registry.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scratch_key.h"
#include "sysutils.h"

namespace {
// A key of this test process alone, removed afterwards.
class RegistryTest : public ::testing::Test {
protected:
    testing_support::ScratchRegKey scratch{"vcl"};
    const std::string base = scratch.Path();
};
}  // namespace

TEST_F(RegistryTest, WritesReadsAndTypesValues) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\" + base, true));
    reg.WriteString("s", "text");
    reg.WriteInteger("i", -2);
    EXPECT_EQ(reg.ReadString("s"), "text");
    EXPECT_EQ(reg.ReadInteger("i"), -2);
    EXPECT_EQ(reg.GetDataType("s"), rdString);
    EXPECT_EQ(reg.GetDataType("i"), rdInteger);
    EXPECT_TRUE(reg.ValueExists("s"));
    EXPECT_FALSE(reg.ValueExists("none"));
    // Neither a value of another type nor a missing one yields a default: both raise.
    EXPECT_THROW(reg.ReadInteger("s"), ERegistryException);
    EXPECT_THROW(reg.ReadString("none"), ERegistryException);
}

TEST_F(RegistryTest, ListsSubKeysAndOpensReadOnly) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(base + "\\a", true));
    // Full path again: taken relative to the open key, b.1 would land under a and the count below
    // would be 1.
    ASSERT_TRUE(reg.OpenKey(base + "\\b.1", true));
    EXPECT_FALSE(reg.OpenKey(base + "\\missing", false));
    // The failed open also gave up b.1, open until then.
    EXPECT_EQ(reg.CurrentKey(), nullptr);
    ASSERT_TRUE(reg.OpenKeyReadOnly(base));
    EXPECT_EQ(reg.Access(), static_cast<REGSAM>(KEY_READ));
    TStringList names;
    reg.GetKeyNames(names);
    ASSERT_EQ(names.Count(), 2);
    // Found as "b.1" because the list's search ignores case.
    EXPECT_GE(names.IndexOf("B.1"), 0);
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_EQ(reg.CurrentKey(), nullptr);
}
