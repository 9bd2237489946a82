#include "registry_paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <sddl.h>

#include <string>

#include "support/scratch_key.h"

using testing_support::ScratchRegKey;
using testing_support::SetRegDword;
using testing_support::SetRegString;
using testing_support::SetRegValue;

namespace {

// A key of this test process alone under HKCU, with a value "marker".
class RegistryPaths : public testing::Test {
protected:
    void SetUp() override { SetRegString(scratch.Key(), "marker", "here"); }

    ScratchRegKey scratch{"util"};
    const std::string base = scratch.Path();
    const HKEY key = scratch.Key();
};

TEST_F(RegistryPaths, OpensTheSameKeyWhateverTheRootsSpelling) {
    // One leading backslash is skipped, and a second one after the root name does no harm.
    const std::string good[] = {
        "HKEY_CURRENT_USER\\" + base, "HKCU\\" + base,    "hkcu\\" + base,     "Hkey_Current_User\\" + base,
        "\\HKCU\\" + base,            "HKCU\\\\" + base, "\\hkcu\\\\" + base,
    };
    for (const std::string& path : good) {
        SCOPED_TRACE(path);
        TRegistry accessor;
        EXPECT_TRUE(OpenRegPath(&accessor, path));
        EXPECT_EQ(accessor.RootKey(), HKEY_CURRENT_USER);
        EXPECT_EQ(ReadValueAsString(&accessor, "marker"), "here");
        EXPECT_EQ(ReadRegValue(path, "marker"), "here");
        // An empty value name asks about the key itself, so this holds without a default value
        // being set.
        EXPECT_TRUE(RegValueExists(path, ""));
    }
}

TEST_F(RegistryPaths, RefusesPathsWithoutAKnownRootOrKey) {
    // Just one leading backslash is allowed, a root needs a backslash after it, and a blank in the
    // root name is not trimmed away.
    const std::string bad[] = {
        "",
        "\\",
        "HKCU",
        "\\HKCU",
        "\\\\HKCU\\" + base,
        "HKXX\\" + base,
        "HKEY_PERFORMANCE_DATA\\x",
        "HKCU \\" + base,
        "HKCU\\" + base + "\\missing",
    };
    for (const std::string& path : bad) {
        // The quotes make blank paths and trailing blanks visible in a failure message.
        SCOPED_TRACE("'" + path + "'");
        TRegistry accessor;
        EXPECT_FALSE(OpenRegPath(&accessor, path));
        EXPECT_EQ(accessor.CurrentKey(), nullptr);
        EXPECT_FALSE(OpenRegPathEx(&accessor, path));
        EXPECT_EQ(ReadRegValue(path, "marker"), "");
        EXPECT_FALSE(RegValueExists(path, ""));
        EXPECT_EQ(FindVersionSubKey(path), "");
    }
    // A null accessor is refused with false or an empty text, even where the path itself is good.
    EXPECT_FALSE(OpenRegPath(nullptr, "HKCU\\" + base));
    EXPECT_FALSE(OpenRegPathEx(nullptr, "HKCU\\" + base));
    EXPECT_EQ(ReadValueAsString(nullptr, "marker"), "");
}

TEST(RootNames, MapEachLongAndShortNameToItsRoot) {
    struct Case {
        const char* name;
        HKEY root;  // nullptr: not a root name
    };
    // Names match in whatever case but must match whole, so HKLM with a blank after it is unknown.
    // KHCR is accepted beside HKCR for the same root.
    const Case cases[] = {
        {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE}, {"hklm", HKEY_LOCAL_MACHINE},
        {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},   {"HKCU", HKEY_CURRENT_USER},
        {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},   {"KHCR", HKEY_CLASSES_ROOT},
        {"HKCR", HKEY_CLASSES_ROOT},                {"hkcr", HKEY_CLASSES_ROOT},
        {"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG}, {"HKCC", HKEY_CURRENT_CONFIG},
        {"HKEY_USERS", HKEY_USERS},                 {"hku", HKEY_USERS},
        {"HKEY_PERFORMANCE_DATA", nullptr},         {"HKEY_DYN_DATA", nullptr},
        {"HKPD", nullptr},                          {"HKLM ", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRegistry accessor;
        // Starts from a root other than the expected one, so that a successful call shows as a
        // change. For an unknown name the root must stay as it was.
        accessor.SetRootKey(HKEY_LOCAL_MACHINE == c.root ? HKEY_USERS : HKEY_LOCAL_MACHINE);
        HKEY before = accessor.RootKey();
        EXPECT_EQ(SetRootKeyByName(&accessor, c.name), c.root != nullptr);
        EXPECT_EQ(accessor.RootKey(), c.root ? c.root : before);
    }
    EXPECT_FALSE(SetRootKeyByName(nullptr, "HKLM"));
}

TEST(RootNames, OpenTheKeysEveryPrefixHas) {
    struct Case {
        std::string path;
        HKEY root;
    };
    // These keys belong to the system and are merely opened. The root must be right as well, since
    // a path could open below the wrong one.
    const Case cases[] = {
        {"KHCR\\CLSID", HKEY_CLASSES_ROOT},       {"HKCR\\CLSID", HKEY_CLASSES_ROOT},
        {"HKEY_CLASSES_ROOT\\CLSID", HKEY_CLASSES_ROOT}, {"\\HKLM\\SOFTWARE", HKEY_LOCAL_MACHINE},
        {"HKU\\.DEFAULT", HKEY_USERS},            {"HKCC\\", HKEY_CURRENT_CONFIG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        TRegistry accessor;
        EXPECT_TRUE(OpenRegPath(&accessor, c.path));
        EXPECT_EQ(accessor.RootKey(), c.root);
        EXPECT_TRUE(RegValueExists(c.path, ""));
    }
}

TEST_F(RegistryPaths, ARootFollowedByOneBackslashOpensTheRootItself) {
    TRegistry accessor;
    ASSERT_TRUE(OpenRegPath(&accessor, "HKCU\\"));
    TStringList names;
    accessor.GetKeyNames(names);
    // A Software sub-key shows that the root itself was opened, not some key beneath it.
    EXPECT_GE(names.IndexOf("Software"), 0);
    EXPECT_TRUE(RegValueExists("\\HKEY_CURRENT_USER\\", ""));
}

// The mask is set before the open, so paths that do not open show it too.
TEST(RegistryViewMask, AsksForTheViewThePathNamesAndNoOther) {
    const REGSAM all = KEY_ALL_ACCESS;
    const std::string missing = "HKCU\\Software\\SupportCDTests\\missing" + std::to_string(GetCurrentProcessId());
    struct Case {
        std::string path;
        REGSAM view;
    };
    const Case cases[] = {
        {missing, KEY_WOW64_64KEY},
        {missing + "\\Wow6432Node", KEY_WOW64_32KEY},
        {missing + "\\wow6432node", KEY_WOW64_32KEY},
        {"HKLM\\SOFTWARE\\WOW6432NODE\\x" + std::to_string(GetCurrentProcessId()), KEY_WOW64_32KEY},
        {missing + "\\Wow6432Nod", KEY_WOW64_64KEY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.path + "'");
        TRegistry accessor;
        EXPECT_FALSE(OpenRegPathEx(&accessor, c.path));
        EXPECT_EQ(accessor.Access(), all | c.view);
        TRegistry other;
        EXPECT_FALSE(OpenRegPath(&other, c.path));
        EXPECT_EQ(other.Access(), all | c.view) << "no read-only open happened";
    }

    // An empty path has no view; only OpenRegPathEx sets one before it refuses.
    TRegistry empty;
    EXPECT_FALSE(OpenRegPath(&empty, ""));
    EXPECT_EQ(empty.Access(), all);
    EXPECT_FALSE(OpenRegPathEx(&empty, ""));
    EXPECT_EQ(empty.Access(), all | KEY_WOW64_64KEY);

    // An accessor used for paths of both views asks for the last one's alone.
    TRegistry accessor(KEY_READ);
    OpenRegPathEx(&accessor, missing + "\\Wow6432Node");
    OpenRegPathEx(&accessor, missing);
    EXPECT_EQ(accessor.Access(), static_cast<REGSAM>(KEY_READ | KEY_WOW64_64KEY));
    OpenRegPath(&accessor, missing + "\\Wow6432Node");
    EXPECT_EQ(accessor.Access(), static_cast<REGSAM>(KEY_READ | KEY_WOW64_32KEY));
}

// HKLM\Software is redirected for a 32-bit program on 64-bit Windows, and the
// test prefix is a 64-bit one: the same path names a key of each view. The
// 32-bit view's key is the 64-bit view's Software\Wow6432Node\... .
class RegistryViews : public testing::Test {
protected:
    void SetUp() override {
        SetRegString(view32.Key(), "view", "32");
        SetRegString(view64.Key(), "view", "64");
        SetRegString(view32.Create("only32").Get(), "view", "32");
        SetRegString(view64.Create("only64").Get(), "view", "64");
        // Its name holds WOW6432NODE, so its path asks for the 32-bit view.
        SetRegString(view32.Create("TwinWow6432NodeKey").Get(), "view", "32");
        ASSERT_EQ(view32.Path(), view64.Path());
    }
    std::string Path(const std::string& below = "") const {
        return "HKLM\\" + view32.Path() + (below.empty() ? "" : "\\" + below);
    }
    std::string Wow64Path(const std::string& below = "") const {
        return "HKLM\\Software\\Wow6432Node" + view32.Path().substr(8) + (below.empty() ? "" : "\\" + below);
    }
    // The value "view" of the key the path opens, or "" when it opens none.
    static std::string ViewOpened(bool (*open)(TRegistry*, const std::string&), const std::string& path) {
        TRegistry accessor;
        return open(&accessor, path) ? ReadValueAsString(&accessor, "view") : "";
    }

    ScratchRegKey view32{"views", HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY};
    ScratchRegKey view64{"views", HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY};
};

TEST_F(RegistryViews, EachPathOpensTheKeyOfItsView) {
    struct Case {
        std::string path;
        const char* exact;     // OpenRegPathEx
        const char* retrying;  // OpenRegPath
    };
    const Case cases[] = {
        {Path(), "64", "64"},
        {Wow64Path(), "32", "32"},
        {Path("TwinWow6432NodeKey"), "32", "32"},
        {Path("only64"), "64", "64"},
        {Wow64Path("only64"), "", ""},
        // Missing from the 64-bit view: the read-only retry finds the key a
        // 32-bit setup would have written.
        {Path("only32"), "", "32"},
        {Wow64Path("only32"), "32", "32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ViewOpened(OpenRegPathEx, c.path), c.exact);
        EXPECT_EQ(ViewOpened(OpenRegPath, c.path), c.retrying);
        EXPECT_EQ(ReadRegValue(c.path, "view"), c.retrying);
        EXPECT_EQ(RegValueExists(c.path, "view"), *c.retrying != '\0');
    }

    TRegistry accessor;
    ASSERT_TRUE(OpenRegPath(&accessor, Path("only32")));
    EXPECT_EQ(accessor.Access(), static_cast<REGSAM>(KEY_READ));
}

TEST_F(RegistryViews, AnAccessorUsedForBothViewsOpensEachPathInItsOwn) {
    TRegistry accessor;
    ASSERT_TRUE(OpenRegPathEx(&accessor, Path("only64")));
    ASSERT_TRUE(OpenRegPathEx(&accessor, Path("TwinWow6432NodeKey")));
    EXPECT_EQ(ReadValueAsString(&accessor, "view"), "32");
    EXPECT_EQ(accessor.Access(), static_cast<REGSAM>(KEY_ALL_ACCESS | KEY_WOW64_32KEY));
    ASSERT_TRUE(OpenRegPathEx(&accessor, Path()));
    EXPECT_EQ(ReadValueAsString(&accessor, "view"), "64");
    EXPECT_EQ(accessor.Access(), static_cast<REGSAM>(KEY_ALL_ACCESS | KEY_WOW64_64KEY));
}

TEST_F(RegistryPaths, FallsBackToReadingAKeyThatRefusesFullAccess) {
    TRegKey locked = scratch.Create("locked");
    SetRegString(locked.Get(), "Version", "3.1");
    PSECURITY_DESCRIPTOR readOnly = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;KR;;;WD)", SDDL_REVISION_1, &readOnly,
                                                                     nullptr));
    ASSERT_EQ(RegSetKeySecurity(locked.Get(), DACL_SECURITY_INFORMATION, readOnly), ERROR_SUCCESS);
    LocalFree(readOnly);
    locked.Close();

    const std::string path = "HKCU\\" + base + "\\locked";
    TRegistry accessor;
    EXPECT_FALSE(OpenRegPathEx(&accessor, path));
    EXPECT_TRUE(OpenRegPath(&accessor, path));
    EXPECT_EQ(accessor.Access(), static_cast<REGSAM>(KEY_READ));
    EXPECT_EQ(ReadRegValue(path, "Version"), "3.1");
    EXPECT_TRUE(RegValueExists(path, "Version"));

    // Give the key back to full access, or it outlives the test.
    TRegKey reopen;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (base + "\\locked").c_str(), 0, WRITE_DAC, reopen.Receive()),
              ERROR_SUCCESS);
    PSECURITY_DESCRIPTOR full = nullptr;
    ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;KA;;;WD)", SDDL_REVISION_1, &full, nullptr);
    RegSetKeySecurity(reopen.Get(), DACL_SECURITY_INFORMATION, full);
    LocalFree(full);
}

TEST_F(RegistryPaths, ReadsStringsAndIntegersOnly) {
    SetRegString(key, "sz", "1.2.3");
    SetRegDword(key, "dword", 5);
    SetRegDword(key, "largest", 0xFFFFFFFF);
    SetRegDword(key, "half", 0x80000000);
    SetRegString(key, "expand", "%WINDIR%", REG_EXPAND_SZ);
    SetRegValue(key, "multi", REG_MULTI_SZ, "a\0b\0", 5);
    SetRegValue(key, "binary", REG_BINARY, "\x01\x02", 2);
    SetRegValue(key, "nul", REG_SZ, "ab\0cd", 6);
    SetRegString(key, "", "default");
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"sz", "1.2.3"}, {"dword", "5"},  {"largest", "-1"}, {"half", "-2147483648"}, {"expand", ""},
        {"multi", ""},   {"binary", ""}, {"nul", "ab"},     {"missing", ""},         {"", ""},
    };
    const std::string path = "HKCU\\" + base;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("value '") + c.name + "'");
        EXPECT_EQ(ReadRegValue(path, c.name), c.text);
    }
    EXPECT_EQ(ReadRegValue("", "sz"), "");

    TRegistry accessor;
    ASSERT_TRUE(OpenRegPath(&accessor, path));
    EXPECT_EQ(ReadValueAsString(&accessor, "largest"), "-1");
    EXPECT_EQ(ReadValueAsString(&accessor, "expand"), "");
}

TEST_F(RegistryPaths, TellsWhetherAValueOrTheKeyExists) {
    const std::string path = "HKCU\\" + base;
    EXPECT_TRUE(RegValueExists(path, "marker"));
    EXPECT_FALSE(RegValueExists(path, "missing"));
    EXPECT_TRUE(RegValueExists(path, ""));
    // The same empty name that held for the existing key fails here, because the key is missing.
    EXPECT_FALSE(RegValueExists(path + "\\missing", ""));
}

TEST_F(RegistryPaths, FindsTheFirstDottedSubKeyInEnumerationOrder) {
    const std::string path = "HKCU\\" + base + "\\product";
    for (const char* name : {"c.1", "Alpha", "b.2", "zeta"}) scratch.Create(std::string("product\\") + name);
    EXPECT_EQ(FindVersionSubKey(path), "b.2");

    scratch.Create("plain\\Alpha");
    EXPECT_EQ(FindVersionSubKey("HKCU\\" + base + "\\plain"), "");
    EXPECT_EQ(FindVersionSubKey("HKCU\\" + base + "\\plain\\Alpha"), "");
    EXPECT_EQ(FindVersionSubKey(""), "");
}

}  // namespace
