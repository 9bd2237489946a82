// The installer's dialog on its own, shown by a probe program without the
// main window: what each button answers, what the chooser reports, and the
// wizard mode's title.
#include <gtest/gtest.h>

#include <ostream>

#include "dorvane_window.h"
#include "sysutils.h"

using namespace testing_support;

namespace {

struct DialogCase {
    const char* name;
    const char* arguments;                // after the answer file
    std::vector<const char*> components;  // clicked in turn
    const char* result;                   // the line the probe writes
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

// The probe beside the language module and the skin, as the program runs.
class DialogAlone : public ::testing::Test {
protected:
    DialogAlone() {
        if (!CopyFileA((TestsDir() + "dorvane_dialog_probe.exe").c_str(), Probe().c_str(), FALSE))
            throw std::runtime_error("cannot copy the dialog probe");
    }
    std::string Probe() const { return folder.Path() + "dorvane_dialog_probe.exe"; }
    std::unique_ptr<StartedProgram> Show(const std::string& arguments) {
        return std::make_unique<StartedProgram>(Quote(Probe()) + " " + Quote(answerFile) + " " + arguments,
                                                folder.Path());
    }
    // The line the probe wrote once it has ended; "" when it did not end.
    std::string Result(StartedProgram& program) {
        unsigned long exitCode = 1;
        if (!program.WaitForExit(15000, exitCode) || exitCode != 0) return "";
        const std::vector<std::string> lines = OutputLines(ReadFileBytes(answerFile));
        return lines.empty() ? "" : lines[0];
    }

    DorvaneFolder folder;
    TempDir scratch;
    std::string answerFile = scratch / "answer.txt";
};

class EachAnswer : public DialogAlone, public ::testing::WithParamInterface<DialogCase> {};

}  // namespace

TEST_P(EachAnswer, IsWhatTheDialogReturnsAndReports) {
    auto program = Show(GetParam().arguments);
    Dorvane dialog(program->ProcessId());
    ASSERT_TRUE(dialog.WaitFor("dialog.Visible", "True"));
    for (const char* component : GetParam().components) dialog.Click("dialog", component);
    EXPECT_EQ(Result(*program), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EachAnswer,
    ::testing::Values(DialogCase{"yes", "message 1", {"imgYes"}, "answer=6 choice=none"},
                      DialogCase{"no", "message 1", {"imgNo"}, "answer=7 choice=none"},
                      DialogCase{"closed", "message 1", {"imgClose"}, "answer=2 choice=none"},
                      DialogCase{"ok", "message 0", {"imgOK"}, "answer=1 choice=acknowledged"},
                      DialogCase{"install_all", "chooser 0", {"imgOK"}, "answer=0 choice=installAll"},
                      DialogCase{"customise", "chooser 1", {"lblConfig2", "imgOK"}, "answer=0 choice=customise"},
                      DialogCase{"chooser_closed", "chooser 0", {"imgClose"}, "answer=0 choice=closed"}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

TEST_F(DialogAlone, TheWizardModeNamesItselfInTheTitle) {
    for (const char* mode : {"", "wizard"}) {
        SCOPED_TRACE(mode);
        auto program = Show(std::string("message 0 ") + mode);
        Dorvane dialog(program->ProcessId());
        ASSERT_TRUE(dialog.WaitFor("dialog.Visible", "True"));
        EXPECT_EQ(dialog.Get("dialog.Label1.Caption"), *mode ? "Setup Wizard" : "Dorvane");
        dialog.Click("dialog", "imgOK");
        EXPECT_EQ(Result(*program), "answer=1 choice=acknowledged");
    }
}
