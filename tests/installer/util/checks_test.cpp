#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "support/scratch_key.h"
#include "support/test_support.h"
#include "verutil.h"

using testing_support::SetRegString;

namespace {

// Puts the path into the field that belongs to the type. Types other than 1 and 2, including the
// invalid ones, get it as a registry path, so a device check made here has no hardware identifier.
TVerExistInfo Exist(int type, const std::string& path, const std::string& valueName = "") {
    TVerExistInfo check;
    check.Type = type;
    if (type == 2)
        check.FilePath = path;
    else if (type == 1)
        check.VendorProductKey = path;
    else
        check.RegistryPath = path;
    check.RegistryValueName = valueName;
    return check;
}

TVersionInfo Version(int type, const std::string& path, const std::string& valueName = "") {
    TVersionInfo check;
    // Assigns just the base part, and the fields that TVersionInfo adds keep their defaults.
    static_cast<TVerExistInfo&>(check) = Exist(type, path, valueName);
    return check;
}

// A product key below HKLM\SOFTWARE and a key below HKCU, both of this process
// alone, and a folder of files.
class Checks : public testing::Test {
protected:
    void SetUp() override {
        SetRegString(userKey.Key(), "DisplayVersion", "4.5.6");
        SetRegString(userKey.Key(), "Empty", "");
        userKey.Create("Versions\\v2.0");
        SetRegString(machineKey.Create("Acme\\Dorvane").Get(), "Version", "7.8");
        machineKey.Create("NoVersion\\Dorvane");

        testing_support::WriteFileBytes(dir / "plain.txt", "x");
        CreateDirectoryA((dir / "folder").c_str(), nullptr);
        module = testing_support::TestsDir() + "VersionedFixture.dll";
    }

    testing_support::ScratchRegKey userKey{"util"};
    testing_support::ScratchRegKey machineKey{"util", HKEY_LOCAL_MACHINE};
    const std::string user = "HKCU\\" + userKey.Path();
    // Below HKLM\SOFTWARE, as the catalogue names a product key.
    const std::string tag = machineKey.Path().substr(std::string("Software\\").size());
    const std::string vendor = tag + "\\Acme";
    std::string module;
    testing_support::TempDir dir;
};

TEST_F(Checks, ExistenceHoldsByType) {
    struct Case {
        const char* what;
        TVerExistInfo check;
        bool holds;
    };
    // With a value name, type 0 asks for that value, and an empty one still counts. Without a name
    // the key is enough. A file check accepts wildcards but no folders, so fold* fails although it
    // matches one.
    const Case cases[] = {
        {"registry value", Exist(0, user, "DisplayVersion"), true},
        {"empty registry value", Exist(0, user, "Empty"), true},
        {"missing registry value", Exist(0, user, "Missing"), false},
        {"registry key alone", Exist(0, user + "\\Versions"), true},
        {"missing registry key", Exist(0, user + "\\Missing"), false},
        {"product key", Exist(1, vendor), true},
        {"product key without Version", Exist(1, tag + "\\NoVersion"), false},
        {"missing product key", Exist(1, tag + "\\Missing"), false},
        {"file", Exist(2, dir / "plain.txt"), true},
        {"missing file", Exist(2, dir / "missing.txt"), false},
        {"folder", Exist(2, dir / "folder"), false},
        {"wildcard matching a file", Exist(2, dir / "pl*.t?t"), true},
        {"wildcard matching a folder", Exist(2, dir / "fold*"), false},
        {"file through a macro", Exist(2, "%windir%\\system32\\kernel32.dll"), true},
        {"device, never looked for", Exist(3, ""), true},
        {"no type", Exist(-1, dir / "plain.txt"), false},
        {"unknown type", Exist(4, dir / "plain.txt"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.check.IsExist(), c.holds);
    }
}

TEST_F(Checks, VersionComesFromThePlaceOfTheType) {
    struct Case {
        const char* what;
        TVersionInfo check;
        std::string version;
    };
    // Without a value name the version is the name of a sub-key containing a dot: Versions holds
    // v2.0, whereas the user key holds just Versions and gives nothing. The part 65535 is the
    // largest that fits the 16 bits of a file version field.
    const Case cases[] = {
        {"registry value", Version(0, user, "DisplayVersion"), "4.5.6"},
        {"missing registry value", Version(0, user, "Missing"), ""},
        {"first dotted sub-key", Version(0, user + "\\Versions"), "v2.0"},
        {"key without dotted sub-key", Version(0, user), ""},
        {"product key", Version(1, vendor), "7.8"},
        {"product key without Version", Version(1, tag + "\\NoVersion"), ""},
        {"file version", Version(2, module), "10.0.65535.7"},
        {"file without version", Version(2, dir / "plain.txt"), ""},
        {"missing file", Version(2, dir / "missing.dll"), ""},
        {"no type", Version(-1, user, "DisplayVersion"), ""},
        {"unknown type", Version(9, user, "DisplayVersion"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts out true, so the check below proves that GetVersion clears the flag for places
        // that are not devices.
        bool defaultDriver = true;
        EXPECT_EQ(c.check.GetVersion(defaultDriver), c.version);
        EXPECT_FALSE(defaultDriver);
    }
}

TEST_F(Checks, AnItemIsInstalledWhenAnyExistenceCheckHolds) {
    TVerUtil checks;
    EXPECT_FALSE(checks.IsExist());
    checks.exists = {Exist(-1, ""), Exist(2, dir / "missing.txt"), Exist(0, user, "Missing")};
    EXPECT_FALSE(checks.IsExist());
    // Placed after three checks that fail, so the search has to go past them to succeed.
    checks.exists.push_back(Exist(1, vendor));
    EXPECT_TRUE(checks.IsExist());
}

TEST_F(Checks, AnItemsVersionIsTheFirstOneFound) {
    TVerUtil checks;
    bool defaultDriver = true;
    EXPECT_EQ(checks.GetVersion(defaultDriver), "");
    EXPECT_FALSE(defaultDriver);

    // The text file and the missing value yield no version and are skipped, so the module at the
    // third place answers before the product key.
    checks.versions = {Version(2, dir / "plain.txt"), Version(0, user, "Missing"), Version(2, module),
                       Version(1, vendor)};
    EXPECT_EQ(checks.GetVersion(defaultDriver), "10.0.65535.7");
    EXPECT_FALSE(defaultDriver);

    // With the two swapped the product key answers, so the order in the list decides and not the
    // type.
    checks.versions = {Version(1, vendor), Version(2, module)};
    EXPECT_EQ(checks.GetVersion(defaultDriver), "7.8");

    checks.versions = {Version(-1, ""), Version(0, user, "Missing")};
    EXPECT_EQ(checks.GetVersion(defaultDriver), "");
}

}  // namespace
