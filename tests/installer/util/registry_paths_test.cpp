#include "registry_paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <sddl.h>

#include <string>

namespace {

// Keys of this test process alone under HKCU, removed afterwards.
class RegistryPaths : public testing::Test {
protected:
    void SetUp() override {
        base = "Software\\SupportCDTests\\util" + std::to_string(GetCurrentProcessId());
        key = Create(base);
        SetString(key, "marker", "here");
    }
    void TearDown() override {
        RegCloseKey(key);
        RegDeleteTreeA(HKEY_CURRENT_USER, base.c_str());
    }
    static HKEY Create(const std::string& path) {
        HKEY created = nullptr;
        EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created,
                                  nullptr),
                  ERROR_SUCCESS);
        return created;
    }
    static void Set(HKEY k, const char* name, DWORD type, const void* data, DWORD size) {
        ASSERT_EQ(RegSetValueExA(k, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    }
    static void SetString(HKEY k, const char* name, const std::string& value, DWORD type = REG_SZ) {
        Set(k, name, type, value.c_str(), static_cast<DWORD>(value.size() + 1));
    }
    static void SetDword(HKEY k, const char* name, DWORD value) { Set(k, name, REG_DWORD, &value, sizeof value); }

    std::string base;
    HKEY key = nullptr;
};

TEST_F(RegistryPaths, OpensTheSameKeyWhateverTheRootsSpelling) {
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
        EXPECT_TRUE(RegValueExists(path, ""));
    }
}

TEST_F(RegistryPaths, RefusesPathsWithoutAKnownRootOrKey) {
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
        SCOPED_TRACE("'" + path + "'");
        TRegistry accessor;
        EXPECT_FALSE(OpenRegPath(&accessor, path));
        EXPECT_EQ(accessor.CurrentKey(), nullptr);
        EXPECT_FALSE(OpenRegPathEx(&accessor, path));
        EXPECT_EQ(ReadRegValue(path, "marker"), "");
        EXPECT_FALSE(RegValueExists(path, ""));
        EXPECT_EQ(FindVersionSubKey(path), "");
    }
    EXPECT_FALSE(OpenRegPath(nullptr, "HKCU\\" + base));
    EXPECT_FALSE(OpenRegPathEx(nullptr, "HKCU\\" + base));
    EXPECT_EQ(ReadValueAsString(nullptr, "marker"), "");
}

TEST(RootNames, MapEachLongAndShortNameToItsRoot) {
    struct Case {
        const char* name;
        HKEY root;  // nullptr: not a root name
    };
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
    EXPECT_GE(names.IndexOf("Software"), 0);
    EXPECT_TRUE(RegValueExists("\\HKEY_CURRENT_USER\\", ""));
}

TEST_F(RegistryPaths, AsksForTheViewThePathNames) {
    const REGSAM all = KEY_ALL_ACCESS;
    struct Case {
        std::string path;
        REGSAM access;
    };
    const Case cases[] = {
        {"HKCU\\" + base, all | KEY_WOW64_64KEY},
        {"HKCU\\" + base + "\\Wow6432Node", all | KEY_WOW64_32KEY},
        {"HKCU\\" + base + "\\wow6432node", all | KEY_WOW64_32KEY},
        {"HKCU\\" + base + "\\WOW6432NODE\\x", all | KEY_WOW64_32KEY},
        {"HKCU\\" + base + "\\Wow6432Nod", all | KEY_WOW64_64KEY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        RegCloseKey(Create(c.path.substr(5)));
        TRegistry accessor;
        EXPECT_TRUE(OpenRegPathEx(&accessor, c.path));
        EXPECT_EQ(accessor.Access(), c.access);
        TRegistry other;
        EXPECT_TRUE(OpenRegPath(&other, c.path));
        EXPECT_EQ(other.Access(), c.access);
    }

    // The flag is added to what the accessor already asks for, never taken out.
    TRegistry accessor(KEY_READ);
    EXPECT_TRUE(OpenRegPathEx(&accessor, "HKCU\\" + base + "\\Wow6432Node"));
    EXPECT_TRUE(OpenRegPathEx(&accessor, "HKCU\\" + base));
    EXPECT_EQ(accessor.Access(), static_cast<REGSAM>(KEY_READ | KEY_WOW64_32KEY | KEY_WOW64_64KEY));
    // Even a path that cannot be opened adds its flag.
    TRegistry empty;
    EXPECT_FALSE(OpenRegPathEx(&empty, ""));
    EXPECT_EQ(empty.Access(), all | KEY_WOW64_64KEY);
}

TEST_F(RegistryPaths, FallsBackToReadingAKeyThatRefusesFullAccess) {
    HKEY locked = Create(base + "\\locked");
    SetString(locked, "Version", "3.1");
    PSECURITY_DESCRIPTOR readOnly = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;KR;;;WD)", SDDL_REVISION_1, &readOnly,
                                                                     nullptr));
    ASSERT_EQ(RegSetKeySecurity(locked, DACL_SECURITY_INFORMATION, readOnly), ERROR_SUCCESS);
    LocalFree(readOnly);
    RegCloseKey(locked);

    const std::string path = "HKCU\\" + base + "\\locked";
    TRegistry accessor;
    EXPECT_FALSE(OpenRegPathEx(&accessor, path));
    EXPECT_TRUE(OpenRegPath(&accessor, path));
    EXPECT_EQ(accessor.Access(), static_cast<REGSAM>(KEY_READ));
    EXPECT_EQ(ReadRegValue(path, "Version"), "3.1");
    EXPECT_TRUE(RegValueExists(path, "Version"));

    // Give the key back to full access, or it outlives the test.
    HKEY reopen = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (base + "\\locked").c_str(), 0, WRITE_DAC, &reopen), ERROR_SUCCESS);
    PSECURITY_DESCRIPTOR full = nullptr;
    ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;KA;;;WD)", SDDL_REVISION_1, &full, nullptr);
    RegSetKeySecurity(reopen, DACL_SECURITY_INFORMATION, full);
    LocalFree(full);
    RegCloseKey(reopen);
}

TEST_F(RegistryPaths, ReadsStringsAndIntegersOnly) {
    SetString(key, "sz", "1.2.3");
    SetDword(key, "dword", 5);
    SetDword(key, "largest", 0xFFFFFFFF);
    SetDword(key, "half", 0x80000000);
    SetString(key, "expand", "%WINDIR%", REG_EXPAND_SZ);
    Set(key, "multi", REG_MULTI_SZ, "a\0b\0", 5);
    Set(key, "binary", REG_BINARY, "\x01\x02", 2);
    Set(key, "nul", REG_SZ, "ab\0cd", 6);
    SetString(key, "", "default");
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
    EXPECT_FALSE(RegValueExists(path + "\\missing", ""));
}

TEST_F(RegistryPaths, FindsTheFirstDottedSubKeyInEnumerationOrder) {
    const std::string path = "HKCU\\" + base + "\\product";
    for (const char* name : {"c.1", "Alpha", "b.2", "zeta"}) RegCloseKey(Create(base + "\\product\\" + name));
    EXPECT_EQ(FindVersionSubKey(path), "b.2");

    RegCloseKey(Create(base + "\\plain\\Alpha"));
    EXPECT_EQ(FindVersionSubKey("HKCU\\" + base + "\\plain"), "");
    EXPECT_EQ(FindVersionSubKey("HKCU\\" + base + "\\plain\\Alpha"), "");
    EXPECT_EQ(FindVersionSubKey(""), "");
}

}  // namespace
