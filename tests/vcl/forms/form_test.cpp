// Forms: window settings, showing, closing and the modal loop.
#include <gtest/gtest.h>

#include <memory>

#include "sample_form.h"
#include "support/windows.h"

namespace {

std::string Layout(const std::string& formSettings) { return SampleLayout(formSettings); }

// Sends both messages, so the form has handled the click by the time this returns. x and y are
// client coordinates.
void Click(TForm& form, int x, int y) {
    SendMessageA(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(form.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// A click posted, for a modal loop to handle.
void PostClick(TForm& form, int x, int y) {
    // Posted messages stay in the thread's queue until a loop fetches them, so a test can queue
    // the click before ShowModal, which does not return until the dialog ends.
    PostMessageA(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageA(form.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// GetWindowLongA returns a signed LONG. The cast keeps WS_POPUP, the top bit, comparable with the
// unsigned masks.
DWORD Style(const TForm& form) { return static_cast<DWORD>(GetWindowLongA(form.Handle(), GWL_STYLE)); }
DWORD ExStyle(const TForm& form) { return static_cast<DWORD>(GetWindowLongA(form.Handle(), GWL_EXSTYLE)); }

}  // namespace

TEST(Form, TheLayoutsSettingsBecomeTheWindowsStyleSizeAndPlace) {
    TSampleForm form(nullptr, Layout("  Caption = 'Dorvane'\n"
                                     "  ClientWidth = 669\n"
                                     "  ClientHeight = 397\n"
                                     "  BorderStyle = bsSingle\n"
                                     "  BorderIcons = [biMinimize]\n"
                                     "  FormStyle = fsStayOnTop\n"
                                     "  Position = poDesktopCenter\n"));
    EXPECT_EQ(testing_support::WindowText(form.Handle()), "Dorvane");
    RECT client;
    GetClientRect(form.Handle(), &client);
    // A client rectangle starts at 0,0, so right and bottom are the width and height.
    EXPECT_EQ(client.right, 669);
    EXPECT_EQ(client.bottom, 397);
    EXPECT_EQ(form.ClientWidth(), 669);
    EXPECT_TRUE(Style(form) & WS_CAPTION);
    EXPECT_TRUE(Style(form) & WS_MINIMIZEBOX);
    // With biMinimize alone the system menu and the maximise box go, although the caption stays;
    // bsSingle leaves out the sizing frame.
    EXPECT_FALSE(Style(form) & (WS_THICKFRAME | WS_SYSMENU | WS_MAXIMIZEBOX));
    EXPECT_TRUE(ExStyle(form) & WS_EX_TOPMOST);
    char className[64];
    GetClassNameA(form.Handle(), className, sizeof className);
    EXPECT_STREQ(className, "TSampleForm");

    form.Show();
    RECT window;
    GetWindowRect(form.Handle(), &window);
    // The centre is worked out from the outer size, frame included, with integer division: a
    // window 675 wide on a screen of 1024 starts at (1024 - 675) / 2 = 174.
    EXPECT_EQ(window.left, (GetSystemMetrics(SM_CXSCREEN) - (window.right - window.left)) / 2);
    EXPECT_EQ(window.top, (GetSystemMetrics(SM_CYSCREEN) - (window.bottom - window.top)) / 2);
    EXPECT_EQ(form.Left(), window.left);
    EXPECT_EQ(form.Width(), window.right - window.left);
}

TEST(Form, EachBorderStyleHasItsFrame) {
    struct Case {
        const char* style;
        DWORD has;
        DWORD hasNot;
        DWORD exHas;
    } cases[] = {
        {"bsNone", WS_POPUP, WS_CAPTION | WS_THICKFRAME, 0},
        {"bsSingle", WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX, WS_THICKFRAME, 0},
        {"bsSizeable", WS_CAPTION | WS_THICKFRAME, 0, 0},
        {"bsDialog", WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_THICKFRAME | WS_MINIMIZEBOX, WS_EX_DLGMODALFRAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        TSampleForm form(nullptr, Layout(std::string("  BorderStyle = ") + c.style + "\n"));
        // The whole mask is compared because a plain truth test would pass on one bit of it:
        // WS_CAPTION alone is two bits, WS_BORDER and WS_DLGFRAME. An exHas of 0 asks nothing of
        // the extended style.
        EXPECT_EQ(Style(form) & c.has, c.has);
        EXPECT_EQ(Style(form) & c.hasNot, 0u);
        EXPECT_EQ(ExStyle(form) & c.exHas, c.exHas);
    }
}

TEST(Form, ShowFiresOnShowOnceBeforeTheWindowAppears) {
    TSampleForm form(nullptr, Layout(""));
    // Starts as true, so the check below passes only if the handler ran and saw the window still
    // hidden.
    bool visibleInHandler = true;
    int shows = 0;
    form.OnShow = [&](TObject*) {
        ++shows;
        visibleInHandler = IsWindowVisible(form.Handle()) != 0;
    };
    form.Show();
    // The form is already visible, so this second call must not fire OnShow again. After Hide,
    // SetVisible(true) counts as a new showing and brings the count to 2.
    form.Show();
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(visibleInHandler);
    EXPECT_TRUE(IsWindowVisible(form.Handle()));
    form.Hide();
    EXPECT_FALSE(IsWindowVisible(form.Handle()));
    form.SetVisible(true);
    EXPECT_EQ(shows, 2);
}

TEST(Form, OnCloseDecidesWhatClosingDoes) {
    TSampleForm form(nullptr, Layout(""));
    TCloseAction answer = caNone;
    std::vector<TCloseAction> offered;
    form.OnClose = [&](TObject*, TCloseAction& action) {
        // The action is recorded before it is overwritten, so the list holds what the form
        // proposed: caHide both times, whether closing began with WM_CLOSE or with Close().
        offered.push_back(action);
        action = answer;
    };
    form.Show();
    SendMessageA(form.Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(form.Visible());
    answer = caHide;
    form.Close();
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(offered, (std::vector<TCloseAction>{caHide, caHide}));
}

TEST(Form, CaFreeFreesTheFormOnceTheMessageIsDone) {
    // Application is the owner and caFree deletes the form, so the test must not delete it. The
    // form outlives the WM_CLOSE call and goes during ProcessMessages; after that the pointer must
    // not be used.
    auto* form = new TSampleForm(Application, Layout(""));
    form->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    form->Show();
    SendMessageA(form->Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(Application->FindForm("SampleForm"), form);
    Application->ProcessMessages();
    EXPECT_EQ(Application->FindForm("SampleForm"), nullptr);
}

TEST(Form, ClosingTheMainFormTerminatesTheApplication) {
    TSampleForm form(nullptr, Layout(""));
    Application->SetMainForm(&form);
    form.Show();
    form.Close();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(form.Visible());
    // Application outlives this form, which lives on the stack, so its pointer to the form is
    // taken back before the form is destroyed.
    Application->SetMainForm(nullptr);
}

TEST(Form, ShowModalRunsUntilAResultIsSetWithTheOtherWindowsDisabled) {
    TSampleForm other(nullptr, Layout(""));
    other.Show();
    TSampleForm dialog(nullptr, Layout("  BorderStyle = bsDialog\n"));
    bool otherEnabledDuringModal = true;
    dialog.imgBack->OnClick = [&](TObject*) {
        otherEnabledDuringModal = IsWindowEnabled(other.Handle()) != 0;
        dialog.SetModalResult(mrYes);
    };
    // The click has to be queued first, since ShowModal blocks. Its loop delivers the click to
    // imgBack, whose handler looks at the other window while the loop runs and then sets the
    // result that ends it.
    PostClick(dialog, 10, 10);
    EXPECT_EQ(dialog.ShowModal(), mrYes);
    EXPECT_FALSE(otherEnabledDuringModal);
    EXPECT_TRUE(IsWindowEnabled(other.Handle()));
    EXPECT_FALSE(dialog.Visible());
    EXPECT_FALSE(IsWindowVisible(dialog.Handle()));

    // Closing the window ends the loop with mrCancel, unless OnClose refuses.
    int refusals = 1;
    // The counter is lowered on each call. The first close finds 1 and refuses, the second finds 0
    // and leaves the proposed action alone, so a final -1 shows that OnClose was asked exactly
    // twice.
    dialog.OnClose = [&](TObject*, TCloseAction& action) {
        if (refusals-- > 0) action = caNone;
    };
    // Two closes are needed: the refused one leaves the loop running, and the second ends it. The
    // dialog is reused here, so the mrYes of its first run must not carry over into this one.
    PostMessageA(dialog.Handle(), WM_CLOSE, 0, 0);
    PostMessageA(dialog.Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_EQ(refusals, -1);
}

TEST(Form, AModalLoopEndsWhenTheApplicationTerminates) {
    TSampleForm dialog(nullptr, Layout(""));
    // The handler sets no modal result, so the mrCancel comes from the termination alone.
    dialog.imgBack->OnClick = [](TObject*) { Application->Terminate(); };
    PostClick(dialog, 10, 10);
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_TRUE(Application->Terminated());
}

TEST(Form, OnResizeSeesTheNewSize) {
    TSampleForm form(nullptr, Layout("  Width = 300\n  Height = 200\n"));
    std::vector<int> widths;
    // The width is read from the form inside the handler, so the form must have stored its new
    // size before it fires the event. Just the last entry is checked, because showing the form may
    // fire OnResize too.
    form.OnResize = [&](TObject*) { widths.push_back(form.Width()); };
    form.Show();
    form.SetWidth(420);
    ASSERT_FALSE(widths.empty());
    EXPECT_EQ(widths.back(), 420);
}

TEST(Form, ConstraintsHoldTheWindowsSize) {
    TSampleForm form(nullptr, Layout("  Width = 800\n  Height = 600\n  Constraints.MinWidth = 722\n"
                                     "  Constraints.MinHeight = 590\n"));
    form.Show();
    // 100 by 100 is below both minimums, so each side is raised to its own: 722 and 590.
    form.SetBounds(form.Left(), form.Top(), 100, 100);
    EXPECT_EQ(form.Width(), 722);
    EXPECT_EQ(form.Height(), 590);
    MINMAXINFO info{};
    // Windows sends this message to learn the limits when the user drags the border, a path apart
    // from SetBounds. The structure starts zeroed, so the minimums read back were filled in by the
    // message.
    SendMessageA(form.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 722);
    EXPECT_EQ(info.ptMinTrackSize.y, 590);
}

TEST(Form, AMaximisedFormShowsMaximised) {
    TSampleForm form(nullptr, Layout(""));
    // Set while the form is still hidden; Show has to apply it.
    form.SetWindowState(wsMaximized);
    form.Show();
    EXPECT_TRUE(IsZoomed(form.Handle()));
    EXPECT_EQ(form.WindowState(), wsMaximized);
}

TEST(Form, ADisabledFormTakesNoInput) {
    TSampleForm form(nullptr, Layout(""));
    form.SetEnabled(false);
    // Windows keeps the user's input from a disabled window but still delivers sent messages, so
    // the disabled state is checked on the window itself and not with Click.
    EXPECT_FALSE(IsWindowEnabled(form.Handle()));
    form.SetEnabled(true);
    Click(form, 10, 10);
    EXPECT_EQ(form.log, (std::vector<std::string>{"click imgBack"}));
}
