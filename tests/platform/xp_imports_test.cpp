#include <gtest/gtest.h>

#include <string>

#include "pe_imports.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

// Windows XP's exports; the build copies the list beside the tests.
std::set<std::string> XpExports() { return ReadExportList(TestsDir() + "winxp-exports.txt"); }

}  // namespace

// The system loader refuses a program that imports a function its DLL lacks,
// and a subsystem version above XP's 5.1; Wine exports everything, so only
// the tables show it.
TEST(ShippedPrograms, ImportOnlyWhatWindowsXpExports) {
    const std::set<std::string> exports = XpExports();
    for (const char* program : {"Dorvane.exe", "Tabulon.exe", "grafter.exe", "reroute.exe", "swapline.exe"}) {
        SCOPED_TRACE(program);
        const PeImage image = ReadPeImage(DeliverablesDir() + program);
        // A reader that found nothing would let anything pass.
        EXPECT_GT(image.imports.size(), 20u);
        for (const std::string& missing : MissingImports(image, exports))
            ADD_FAILURE() << program << " imports " << missing << ", which Windows XP does not export";
        EXPECT_LE(image.subsystemMajor * 100 + image.subsystemMinor, 501u)
            << program << " asks for Windows " << image.subsystemMajor << "." << image.subsystemMinor;
    }
}

TEST(ImportCheck, NamesACallThatOnlyLaterWindowsExport) {
    const PeImage image = ReadPeImage(TestsDir() + "vista_call.exe");
    EXPECT_EQ(MissingImports(image, XpExports()), std::vector<std::string>{"kernel32 GetTickCount64"});
}

TEST(ImportCheck, RefusesWhatIsNoWholeProgram) {
    const std::string program = ReadFileBytes(TestsDir() + "vista_call.exe");
    TempDir dir;
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "MZ is not enough"},
        {"headers only", program.substr(0, 1024)},
        {"cut in a function's name", program.substr(0, program.find("GetTickCount64") + 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(dir / "cut.exe", c.bytes);
        EXPECT_THROW(ReadPeImage(dir / "cut.exe"), std::runtime_error);
    }
}
