// The probe: what it answers, in this process and from another one.
#include "forms/probe.h"

#include <gtest/gtest.h>

#include "sample_form.h"
#include "support/probe_client.h"
#include "support/test_support.h"
#include "support/windows.h"

using testing_support::ProbeClient;

// Every answer is text, whatever the property's type: booleans come as True or False, colours by
// name, and a line break in a caption comes through unchanged.
TEST(Probe, AnswersPropertiesOfFormsComponentsAndTheApplication) {
    TSampleForm form(nullptr);
    form.lblText->SetCaption("two\nlines");
    form.imgFront->SetVisible(false);
    // The picture's name goes along with Assign, so both images answer SAMPLE_GREEN in the table
    // below.
    form.imgBack->Picture().Assign(form.imgFront->Picture());
    struct Case {
        const char* query;
        std::string value;
    } cases[] = {
        {"SampleForm.Caption", "Sample's form"},
        {"SampleForm.Visible", "False"},
        {"SampleForm.ClientWidth", "320"},
        {"SampleForm.Font.Name", "Arial"},
        {"SampleForm.imgBack.Picture", "SAMPLE_GREEN"},
        {"SampleForm.imgFront.Picture", "SAMPLE_GREEN"},
        {"SampleForm.imgFront.Visible", "False"},
        {"SampleForm.imgFront.Enabled", "True"},
        {"SampleForm.imgBack.Left", "0"},
        {"SampleForm.lblText.Caption", "two\nlines"},
        {"SampleForm.lblText.Font.Bold", "True"},
        {"SampleForm.lblText.Font.Color", "clWhite"},
        {"SampleForm.lblText.Hint", "A label"},
        {"SampleForm.lblText.Class", "TLabel"},
        {"SampleForm.Handle", IntToStr(static_cast<long long>(reinterpret_cast<INT_PTR>(form.Handle())))},
        {"Application.Forms", "SampleForm"},
        {"Application.BoxTimeout", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(ProbeValue(c.query), c.value);
    }
    Application->SetBoxTimeout(60000);
    EXPECT_EQ(ProbeValue("Application.BoxTimeout"), "60000");
    // Application outlives this test, so the timeout goes back to the 0 that the table above
    // expects.
    Application->SetBoxTimeout(0);
    char folder[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof folder, folder);
    EXPECT_EQ(ProbeValue("Application.CurrentFolder"), folder);
}

// Each case breaks a query at another place: the form, the component, the property, the closing
// bracket, and the number of parts.
TEST(Probe, NamesWhatAQueryAsksForThatIsNotThere) {
    TSampleForm form(nullptr);
    struct Case {
        const char* query;
        const char* message;
    } cases[] = {
        {"Nobody.Caption", "no form Nobody"},
        {"SampleForm.nobody.Caption", "the form SampleForm has no component nobody"},
        {"SampleForm.imgBack.Caption", "TImage imgBack has no property Caption"},
        {"SampleForm.Cell[1", "no ']' after the arguments of Cell"},
        {"SampleForm", "a query is Form.Property or Form.Component.Property"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        try {
            ProbeValue(c.query);
            // Reached only when ProbeValue returns instead of throwing. It records the failure and
            // lets the remaining cases run.
            ADD_FAILURE() << "answered";
        } catch (const EProbeError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(Probe, AnotherProcessReadsTheRunningProgramAndChangesNothing) {
    // The inner quotes keep the two words together as one command-line argument, which the sample
    // program shows as its label's caption.
    auto program = testing_support::StartTestProgram("forms_probe_sample.exe", "\"shown text\"");
    ProbeClient probe(program->ProcessId());
    // The program starts up alongside the test, so the first query waits up to ten seconds for the
    // form to show. The queries after it rely on that and ask once.
    ASSERT_TRUE(probe.WaitFor("SampleForm.Visible", "True", 10000));
    EXPECT_EQ(probe.Get("Application.Title"), "Probe sample");
    EXPECT_EQ(probe.Get("SampleForm.lblText.Caption"), "shown text");
    EXPECT_EQ(probe.Get("SampleForm.imgBack.Picture"), "SAMPLE_RED");
    EXPECT_EQ(probe.Get("SampleForm.imgFront.Enabled"), "False");
    std::string value, error;
    // TryGet tells of a failure by its result and the error text, worded as in the queries within
    // one process.
    EXPECT_FALSE(probe.TryGet("SampleForm.imgBack.Nothing", value, error));
    EXPECT_EQ(error, "TImage imgBack has no property Nothing");

    // The program's windows can be found, and driven once found.
    HWND form = probe.GetWindow("SampleForm.Handle");
    EXPECT_EQ(testing_support::WindowClass(form), "TSampleForm");
    EXPECT_EQ(testing_support::WaitForWindow(program->ProcessId(), "TSampleForm", "Sample's form", 1000), form);
    // Posted, so the test does not wait inside the other process's window procedure while the form
    // closes.
    PostMessageA(form, WM_CLOSE, 0, 0);
    // A start value other than 0 keeps an exit code that was never filled in from passing as
    // success.
    unsigned long code = 99;
    ASSERT_TRUE(program->WaitForExit(10000, code));
    EXPECT_EQ(code, 0u);
}
