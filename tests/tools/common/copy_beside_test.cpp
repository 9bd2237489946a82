// The copy that Grafter, Reroute and Swapline make beside the file they
// change, seen through the programs: the file is changed in any folder where
// it fits, keeps what it has as a file (its attributes but read-only, its
// rights), and nothing else beside it is touched or left.
#include <windows.h>

#include <sddl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "handles.h"
#include "support/long_path.h"
#include "support/test_support.h"
#include "sysutils.h"

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;
using namespace testing_support;

namespace {

struct Tool {
    const char* program;
    const char* text;     // the file before the change
    const char* changed;  // what the change puts into it
    const char* failed;   // the message of a failed change, before the file's name where it ends in a blank
    // The shortest file name whose folder leaves room for the tool's copy:
    // Swapline's is always "swapline.tmp".
    size_t shortestName;
    // The arguments that change `file`; what else the tool needs goes to `scratch`.
    std::string (*arguments)(const std::string& file, const TempDir& scratch);
};

const Tool kTools[] = {
    {"grafter.exe", "[S]\r\nk=old\r\n", "k=new", "Insert script error!!", 1,
     [](const std::string& file, const TempDir& scratch) {
         WriteFileBytes(scratch / "source.ini", "[S]\r\nk=new\r\n");
         return Quote(scratch / "source.ini") + " " + Quote(file);
     }},
    {"reroute.exe", "[Unattended]\r\nOemPnPDriversPath=\"A\"\r\n", "OemPnPDriversPath=\"A;C\"",
     "Can not write file ", 1, [](const std::string& file, const TempDir&) { return Quote(file) + " C"; }},
    {"swapline.exe", "[S]\r\nk=old\r\n", "k=new", "Can not replace the file ", 12,
     [](const std::string& file, const TempDir&) { return Quote(file) + " old new"; }},
};

RunResult Change(const Tool& tool, const std::string& file) {
    TempDir scratch;
    return RunBuiltProgram(tool.program, tool.arguments(file, scratch));
}

bool Holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The access rights of a file in the security descriptor language.
std::string Rights(const std::string& path) {
    DWORD size = 0;
    GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<char> descriptor(size ? size : 1);
    if (!GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size))
        return "<unreadable>";
    char* text = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorA(descriptor.data(), SDDL_REVISION_1,
                                                              DACL_SECURITY_INFORMATION, &text, nullptr))
        return "<unconvertible>";
    const std::string rights = text;
    LocalFree(text);
    return rights;
}

bool SetRights(const std::string& path, const char* sddl) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl, SDDL_REVISION_1, &descriptor, nullptr))
        return false;
    const bool set = SetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, descriptor);
    LocalFree(descriptor);
    return set;
}

const DWORD kShown = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

}  // namespace

TEST(CopyBeside, TheFileKeepsItsAttributesButReadOnly) {
    const struct {
        const char* name;
        DWORD attributes;
    } cases[] = {
        {"hidden", FILE_ATTRIBUTE_HIDDEN},
        {"system", FILE_ATTRIBUTE_SYSTEM},
        {"read-only, hidden and system", kShown},
    };
    for (const Tool& tool : kTools) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(tool.program) + ", " + c.name);
            TempDir dir;
            const std::string file = dir / "setup.ini";
            WriteFileBytes(file, tool.text);
            ASSERT_TRUE(SetFileAttributesA(file.c_str(), c.attributes));
            RunResult r = Change(tool, file);
            EXPECT_EQ(r.exitCode, 0u) << r.output;
            EXPECT_TRUE(Holds(ReadFileBytes(file), tool.changed));
            EXPECT_EQ(GetFileAttributesA(file.c_str()) & kShown, c.attributes & ~FILE_ATTRIBUTE_READONLY);
            EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("setup.ini"));
            SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        }
    }
}

// An answer file that holds a password may be readable by administrators
// alone; the changed file must not become readable as its folder allows.
TEST(CopyBeside, TheFileKeepsItsRights) {
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.program);
        TempDir dir;
        const std::string file = dir / "unattend.txt";
        WriteFileBytes(file, tool.text);
        ASSERT_TRUE(SetRights(file, "D:P(A;;FA;;;SY)(A;;FA;;;BA)"));
        const std::string rights = Rights(file);
        ASSERT_FALSE(Holds(rights, ";WD)")) << rights;
        // What a file made in the folder may do: everyone may read it.
        WriteFileBytes(dir / "made.txt", "");
        ASSERT_TRUE(Holds(Rights(dir / "made.txt"), ";WD)")) << Rights(dir / "made.txt");
        DeleteFileA((dir / "made.txt").c_str());

        RunResult r = Change(tool, file);
        EXPECT_EQ(r.exitCode, 0u) << r.output;
        EXPECT_TRUE(Holds(ReadFileBytes(file), tool.changed));
        EXPECT_EQ(Rights(file), rights);
    }
}

// The copy needs no more room than the file: a folder of 248 characters and
// more has no room for the system's temporary-file names, but a file whose
// name is shorter still fits, down to a name of one character.
TEST(CopyBeside, AFileIsChangedInAnyFolderWhereItsPathIsUnder260Characters) {
    const struct {
        size_t length;
        size_t nameLength;  // 0: between 50 and 150
    } cases[] = {{259, 1}, {259, 2}, {259, 5}, {259, 11}, {259, 12}, {259, 13}, {259, 14},
                 {255, 1}, {250, 3}, {247, 1}, {259, 0}};
    for (const Tool& tool : kTools) {
        for (const auto& c : cases) {
            if (c.nameLength && c.nameLength < tool.shortestName) continue;
            SCOPED_TRACE(std::string(tool.program) + ": a path of " + std::to_string(c.length) +
                         " characters, a name of " + std::to_string(c.nameLength));
            LongPathFile file(c.length, tool.text, c.nameLength);
            ASSERT_EQ(file.Path().size(), c.length);
            RunResult r = Change(tool, file.Path());
            EXPECT_EQ(r.exitCode, 0u) << r.output;
            EXPECT_TRUE(Holds(file.Read(), tool.changed)) << file.Read();
            EXPECT_EQ(file.FolderEntries().size(), 1u) << "something is left beside the file";
        }
    }
}

// In a folder where only names of one character fit, each such name that a
// file or folder has is passed over and its file left as it was; the copy and
// the old content on its way out need a name each, and without them the
// file stays as it was.
TEST(CopyBeside, NamesInUseBesideTheFileAreLeftAlone) {
    for (const Tool& tool : kTools) {
        if (tool.shortestName > 1) continue;
        for (size_t free : {2u, 1u}) {
            SCOPED_TRACE(std::string(tool.program) + ", names free: " + std::to_string(free));
            LongPathFile file(259, tool.text, 1);
            const std::string folder = ExtractFilePath(file.Path());
            const std::string own = ExtractFileName(file.Path());
            std::vector<std::string> names = {own};
            // Every letter and digit but the first `free` digits.
            const std::string characters = "0123456789abcdefghijklmnopqrstuvwxyz";
            for (char name : characters.substr(free)) {
                if (std::string(1, name) == own) continue;
                names.emplace_back(1, name);
                if (name == 'z')
                    ASSERT_TRUE(CreateDirectoryA((folder + name).c_str(), nullptr));
                else
                    WriteFileBytes(folder + name, std::string("someone's data ") + name);
            }

            RunResult r = Change(tool, file.Path());
            const std::string after = file.Read();
            if (free == 2) {
                EXPECT_EQ(r.exitCode, 0u) << r.output;
                EXPECT_TRUE(Holds(after, tool.changed)) << after;
            } else {
                EXPECT_EQ(r.exitCode, 1u);
                EXPECT_TRUE(Holds(r.output, tool.failed)) << r.output;
                EXPECT_EQ(after, tool.text);
            }
            EXPECT_THAT(file.FolderEntries(), UnorderedElementsAreArray(names));
            for (const std::string& name : names) {
                if (name != own && name != "z") {
                    EXPECT_EQ(ReadFileBytes(folder + name), "someone's data " + name);
                }
            }
            for (const std::string& name : names) {
                DeleteFileA((folder + name).c_str());
                RemoveDirectoryA((folder + name).c_str());
            }
        }
    }
}

// The file cannot be replaced while another program holds it open without
// allowing its deletion: it keeps every byte and its read-only attribute,
// and neither the copy nor the name kept for its old content stays beside it.
TEST(CopyBeside, AFailedReplacementLeavesTheFileAsItWasAndNothingBesideIt) {
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.program);
        TempDir dir;
        const std::string file = dir / "setup.ini";
        WriteFileBytes(file, tool.text);
        ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
        THandle holder(CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(holder);
        RunResult r = Change(tool, file);
        holder.Close();
        EXPECT_EQ(r.exitCode, 1u);
        EXPECT_TRUE(Holds(r.output, tool.failed)) << r.output;
        EXPECT_EQ(ReadFileBytes(file), tool.text);
        EXPECT_TRUE(GetFileAttributesA(file.c_str()) & FILE_ATTRIBUTE_READONLY);
        EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("setup.ini"));
        SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}
