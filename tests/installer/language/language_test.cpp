#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/test_support.h"

using testing_support::TestsDir;
using testing_support::DeliverablesDir;
using testing_support::Quote;
using testing_support::RunProgram;
using testing_support::TempDir;
using testing_support::WriteFileBytes;

namespace {

// "Updated" has no entry here, so it must come back unchanged even with the full module. The
// second key ends in an exclamation mark right before the equals sign, and the third translation
// swaps %1 and %2.
const char* const kScript =
    "[Language]\r\n"
    "Name=Japanese\r\n"
    "Folder=Japanese\r\n"
    "[Translations]\r\n"
    "Not installed=Mi-insutoru\r\n"
    "Please insert the Support CD and then click OK !=CD wo irete OK wo oshite kudasai\r\n"
    "You should install %1 before installing %2. Install %1 now?=%2 no mae ni %1 wo. %1 ima?\r\n";

// A module with every entry, scripted as someone else's language; it lies in
// the folder the program is started in, where a module must not be taken from.
const char* const kDecoyScript = "[Language]\r\nName=Decoy\r\n[Translations]\r\nNot installed=Decoy\r\n";

struct ModuleCase {
    const char* what;
    const char* module;  // copied as RoRadozAver.dll beside the program; none when null
    bool fixture;        // a variant for the tests, not the stand-in the CD ships
    // Bits for what is missing: 0x11111 without a module, 0x11100 when translation alone is
    // offered, 0 for the full module.
    unsigned mask;
    bool translates;
    bool answersQueries;
};

void PrintTo(const ModuleCase& c, std::ostream* os) { *os << c.what; }

class LanguageBinding : public ::testing::TestWithParam<ModuleCase> {
protected:
    void SetUp() override {
        m_program = m_dir / "app\\";
        m_workDir = m_dir / "work\\";
        ASSERT_TRUE(CreateDirectoryA(m_program.c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryA(m_workDir.c_str(), nullptr));
        ASSERT_TRUE(CopyFileA((TestsDir() + "language_probe.exe").c_str(), (m_program + "probe.exe").c_str(), TRUE));
        ASSERT_TRUE(CopyFileA((DeliverablesDir() + "RoRadozAver.dll").c_str(), (m_workDir + "RoRadozAver.dll").c_str(), TRUE));
        WriteFileBytes(m_workDir + "RoRadozAver.ini", kDecoyScript);
    }

    // The probe's lines: mask, folder, name, then one translation per text.
    std::vector<std::string> Run(const std::vector<std::string>& texts) {
        std::string command = Quote(m_program + "probe.exe");
        for (const std::string& text : texts) command += " " + Quote(text);
        testing_support::RunResult result = RunProgram(command, m_workDir);
        EXPECT_EQ(result.exitCode, 0u) << result.output;
        return testing_support::OutputLines(result.output);
    }

    TempDir m_dir;
    std::string m_program;
    std::string m_workDir;
};

TEST_P(LanguageBinding, BindsWhatTheModuleOffersAndFallsBackForTheRest) {
    const ModuleCase& c = GetParam();
    if (c.module) {
        const std::string module = (c.fixture ? TestsDir() : DeliverablesDir()) + c.module;
        ASSERT_TRUE(CopyFileA(module.c_str(), (m_program + "RoRadozAver.dll").c_str(), TRUE));
    }
    WriteFileBytes(m_program + "RoRadozAver.ini", kScript);

    const std::vector<std::string> texts = {
        "Not installed", "Please insert the Support CD and then click OK !",
        "You should install %1 before installing %2. Install %1 now?", "Updated"};
    std::vector<std::string> expected = {
        c.translates ? "Mi-insutoru" : "Not installed",
        c.translates ? "CD wo irete OK wo oshite kudasai" : "Please insert the Support CD and then click OK !",
        c.translates ? "%2 no mae ni %1 wo. %1 ima?" : "You should install %1 before installing %2. Install %1 now?",
        "Updated"};
    char mask[16];
    wsprintfA(mask, "%x", c.mask);
    expected.insert(expected.begin(), {mask, c.answersQueries ? m_program + "Japanese" : "",
                                       c.answersQueries ? "Japanese" : ""});
    EXPECT_THAT(Run(texts), ::testing::ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Variants, LanguageBinding,
    ::testing::Values(ModuleCase{"NoModule", nullptr, false, 0x11111, false, false},
                      ModuleCase{"OnlyTranslation", "RoRadozAver_translate_only.dll", true, 0x11100, true, false},
                      ModuleCase{"FullModule", "RoRadozAver.dll", false, 0x0, true, true}),
    [](const ::testing::TestParamInfo<ModuleCase>& info) { return std::string(info.param.what); });

}  // namespace
