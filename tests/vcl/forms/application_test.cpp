// The application object: creating forms, the loop, and the error box for
// an exception that escapes a callback.
#include <gtest/gtest.h>

#include "sample_form.h"
#include "support/windows.h"

using testing_support::DialogAnswerer;

namespace {

const std::string kLayout = SampleLayout("  OnCreate = FormCreate\n");

class TCreatedForm;
TCreatedForm* g_created = nullptr;

// Looks itself up through the reference while it is being constructed.
class TCreatedForm : public TSampleForm {
public:
    explicit TCreatedForm(TComponent* owner) : TSampleForm(owner, kLayout), seenInConstructor(g_created) {}
    TCreatedForm* seenInConstructor;
};

void SendClick(TForm& form, int x, int y) {
    SendMessageA(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(form.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

}  // namespace

TEST(Application, AnExceptionInAHandlerIsShownAndTheProgramGoesOn) {
    Application->SetTitle("Error test");
    DialogAnswerer answerer;
    TSampleForm form(nullptr, kLayout);
    form.Show();
    int clicks = 0;
    form.imgBack->OnClick = [&](TObject*) {
        if (++clicks == 1) throw EConvertError("'x' is not a valid integer value");
    };
    SendClick(form, 10, 10);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].caption, "Error test");
    EXPECT_EQ(answerer.Seen()[0].text, "'x' is not a valid integer value");
    // The window still works.
    SendClick(form, 10, 10);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(answerer.Seen().size(), 1u);
}

TEST(Application, AnExceptionInAWorkerIsShownByTheMainThread) {
    class TFailing : public TThread {
    public:
        TFailing() { Start(); }
        void Execute() override { throw Exception("the worker failed"); }
    };
    DialogAnswerer answerer;
    Application->Initialize();
    {
        TFailing worker;
        worker.WaitFor();
    }
    for (int i = 0; i < 200 && answerer.Seen().empty(); ++i) {
        Application->ProcessMessages();
        Sleep(10);
    }
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].text, "the worker failed");
}

TEST(Application, CreateFormSetsTheReferenceFirstThenMakesTheMainFormAndFiresOnCreate) {
    ASSERT_EQ(Application->MainForm(), nullptr);
    Application->CreateForm(g_created);
    ASSERT_NE(g_created, nullptr);
    EXPECT_EQ(g_created->seenInConstructor, g_created);
    EXPECT_EQ(Application->MainForm(), g_created);
    EXPECT_EQ(g_created->Owner(), Application);
    EXPECT_EQ(g_created->log, (std::vector<std::string>{"create SampleForm"}));
    EXPECT_FALSE(g_created->Visible());
    delete g_created;
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(Application, AnErrorInOnCreateIsShownAndTheFormStaysHidden) {
    class TFailingCreate : public TSampleForm {
    public:
        explicit TFailingCreate(TComponent* owner) : TSampleForm(owner, kLayout) {
            OnCreate = [](TObject*) { throw EFOpenError("Cannot open file \"go_n.bmp\""); };
        }
    };
    DialogAnswerer answerer;
    TFailingCreate* form = nullptr;
    Application->CreateForm(form);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].text, "Cannot open file \"go_n.bmp\"");
    EXPECT_FALSE(form->Visible());
    delete form;
}

TEST(Application, AConstructorsErrorGoesToTheCallerAndLeavesTheReferenceNull) {
    class TBroken : public TSampleForm {
    public:
        explicit TBroken(TComponent* owner) : TSampleForm(owner, "object X: TX\n  Bad = 1\nend\n") {}
    };
    TBroken* form = reinterpret_cast<TBroken*>(1);
    EXPECT_THROW(Application->CreateForm(form), EFormLayoutError);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_EQ(Application->FormCount(), 0);
}

TEST(Application, RunShowsTheMainFormUnlessToldNotToAndEndsOnTerminate) {
    TSampleForm* form = nullptr;
    Application->CreateForm(form);
    Application->SetShowMainForm(false);
    bool shown = true;
    form->imgBack->OnClick = [&](TObject*) {
        shown = form->Visible();
        Application->Terminate();
    };
    PostMessageA(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    PostMessageA(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    Application->Run();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(Application->Terminated());
    // Once terminated, Run returns at once.
    Application->Run();
    delete form;
}

TEST(Application, ShowMessageUsesTheTitleAsCaption) {
    Application->Initialize();
    Application->SetTitle("TAVO Dorvane");
    DialogAnswerer answerer;
    ShowMessage("Parameter error");
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].caption, "TAVO Dorvane");
    EXPECT_EQ(answerer.Seen()[0].text, "Parameter error");
    // The application window carries the title.
    EXPECT_EQ(testing_support::WindowText(Application->Handle()), "TAVO Dorvane");
}

TEST(Application, MinimizeMinimisesTheMainForm) {
    TSampleForm* form = nullptr;
    Application->CreateForm(form);
    form->Show();
    Application->Minimize();
    EXPECT_TRUE(IsIconic(form->Handle()));
    delete form;
}
