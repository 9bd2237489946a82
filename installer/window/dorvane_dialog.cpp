#include "dorvane_dialog.h"

#include <memory>

#include "custom_window_maker.h"
#include "forms/timer.h"
#include "formzk.h"
#include "language.h"
#include "seams.h"
#include "sysutils.h"

const TFormBinding<TDorvaneDialog> TDorvaneDialog::Binding = {
    {"imgBg", &TDorvaneDialog::imgBg},
    {"imgBg16", &TDorvaneDialog::imgBg16},
    {"Label1", &TDorvaneDialog::Label1},
    {"ScrollBox1", &TDorvaneDialog::ScrollBox1},
    {"lblMessage", &TDorvaneDialog::lblMessage},
    {"imgYes", &TDorvaneDialog::imgYes},
    {"imgNo", &TDorvaneDialog::imgNo},
    {"imgOK", &TDorvaneDialog::imgOK},
    {"imgClose", &TDorvaneDialog::imgClose},
    {"imgYesUp", &TDorvaneDialog::imgYesUp},
    {"imgYesOver", &TDorvaneDialog::imgYesOver},
    {"imgYesDown", &TDorvaneDialog::imgYesDown},
    {"imgNoUp", &TDorvaneDialog::imgNoUp},
    {"imgNoOver", &TDorvaneDialog::imgNoOver},
    {"imgNoDown", &TDorvaneDialog::imgNoDown},
    {"imgOKUp", &TDorvaneDialog::imgOKUp},
    {"imgOKOver", &TDorvaneDialog::imgOKOver},
    {"imgOKDown", &TDorvaneDialog::imgOKDown},
    {"imgCloseUp", &TDorvaneDialog::imgCloseUp},
    {"imgCloseOver", &TDorvaneDialog::imgCloseOver},
    {"imgCloseDown", &TDorvaneDialog::imgCloseDown},
    {"imgCloseUp16", &TDorvaneDialog::imgCloseUp16},
    {"imgCloseOver16", &TDorvaneDialog::imgCloseOver16},
    {"imgCloseDown16", &TDorvaneDialog::imgCloseDown16},
    {"gbConfig", &TDorvaneDialog::gbConfig},
    {"rbConfig1", &TDorvaneDialog::rbConfig1},
    {"rbConfig2", &TDorvaneDialog::rbConfig2},
    {"lblConfig1", &TDorvaneDialog::lblConfig1},
    {"lblConfig2", &TDorvaneDialog::lblConfig2},
    {"imgYesClick", &TDorvaneDialog::imgYesClick},
    {"imgYesMouseMove", &TDorvaneDialog::imgYesMouseMove},
    {"imgYesMouseDown", &TDorvaneDialog::imgYesMouseDown},
    {"imgYesMouseUp", &TDorvaneDialog::imgYesMouseUp},
    {"imgBgMouseMove", &TDorvaneDialog::imgBgMouseMove},
    {"lblConfig1Click", &TDorvaneDialog::lblConfig1Click},
    {"lblConfig2Click", &TDorvaneDialog::lblConfig2Click},
};

namespace {

const TColor kWhite = clWhite;
const int kShiftJisCharset = 128;  // SHIFTJIS_CHARSET

bool InWizardMode() { return FormZK && FormZK->wizardItem > 0; }

std::string SenderName(TObject* sender) {
    auto* component = dynamic_cast<TComponent*>(sender);
    return component ? component->Name() : std::string();
}

}  // namespace

TDorvaneDialog::TDorvaneDialog(TComponent* owner) : TForm(owner) {
    LoadLayout("TDORVANEDIALOG", Binding);
    configMode = false;
    if (InWizardMode()) Label1->SetCaption("Setup Wizard");
    const int bits = DesktopColorBits();
    if (bits <= 8) {
        ScrollBox1->SetColor(kWhite);
        gbConfig->SetColor(kWhite);
    }
    const std::string folder = GetLangPathName();
    LoadButtonPictures(bits <= 4 ? folder + "\\16" : folder);
    if (bits <= 4) {
        imgClose->Picture().Assign(imgCloseUp16->Picture());
        imgCloseUp->Picture().Assign(imgCloseUp16->Picture());
        imgCloseOver->Picture().Assign(imgCloseOver16->Picture());
        imgCloseDown->Picture().Assign(imgCloseDown16->Picture());
        imgBg->Picture().Assign(imgBg16->Picture());
    }
    if (SameText(GetLangName(), "Japanese"))
        for (TControl* control : {static_cast<TControl*>(lblMessage), static_cast<TControl*>(gbConfig),
                                  static_cast<TControl*>(lblConfig1), static_cast<TControl*>(lblConfig2)})
            control->Font().SetCharset(kShiftJisCharset);
    hover = false;
    ApplyFixedLayout();
}

void TDorvaneDialog::LoadButtonPictures(const std::string& folder) {
    struct Load {
        TImage* image;
        const char* file;
    };
    const Load loads[] = {
        {imgYes, "\\cfg_yes_n.bmp"}, {imgYesUp, "\\cfg_yes_n.bmp"}, {imgYesOver, "\\cfg_yes_o.bmp"},
        {imgYesDown, "\\cfg_yes_d.bmp"}, {imgNo, "\\cfg_no_n.bmp"}, {imgNoUp, "\\cfg_no_n.bmp"},
        {imgNoOver, "\\cfg_no_o.bmp"}, {imgNoDown, "\\cfg_no_d.bmp"}, {imgOK, "\\cfg_ok_n.bmp"},
        {imgOKUp, "\\cfg_ok_n.bmp"}, {imgOKOver, "\\cfg_ok_o.bmp"}, {imgOKDown, "\\cfg_ok_d.bmp"},
    };
    // Relative to the folder the language module names, as it names it.
    for (const Load& load : loads) load.image->Picture().LoadFromFile(folder + load.file);
}

void TDorvaneDialog::ApplyFixedLayout() {
    gbConfig->SetBounds(25, 30, 370, 76);
    rbConfig1->SetBounds(10, 18, rbConfig1->Width(), rbConfig1->Height());
    rbConfig2->SetBounds(10, 45, rbConfig2->Width(), rbConfig2->Height());
    lblConfig2->SetBounds(rbConfig2->Left() + rbConfig2->Width() + 5, 46, lblConfig2->Width(), lblConfig2->Height());
    lblConfig1->SetBounds(rbConfig1->Left() + rbConfig1->Width() + 5, 19, lblConfig1->Width(), lblConfig1->Height());
    imgBg->SetWidth(421);
    imgOK->SetLeft(167);
    imgYes->SetLeft(115);
    imgNo->SetLeft(219);
    imgClose->SetBounds(383, 3, imgClose->Width(), imgClose->Height());
    for (TImage* button : {imgYes, imgNo, imgOK}) button->SetTop(108);
    ScrollBox1->SetBorderStyle(bsNone);
    ScrollBox1->SetBounds(20, 36, 380, 65);
    Label1->SetBounds(11, 5, Label1->Width(), Label1->Height());
}

void TDorvaneDialog::SizeToBackground() {
    const TBitmap& background = imgBg->Picture().Bitmap();
    SetBounds(Left(), Top(), background.Width() + 10, background.Height() + 50);
}

int TDorvaneDialog::ShowMessageDlg(const std::string& text, int buttons) {
    if (InWizardMode()) Label1->SetCaption("Setup Wizard");
    SizeToBackground();
    CustomWindowMaker maker(this, imgBg);
    maker.Apply();
    imgOK->SetVisible(buttons == 0);
    imgYes->SetVisible(buttons == 1);
    imgNo->SetVisible(buttons == 1);
    gbConfig->Hide();
    ScrollBox1->Show();
    lblMessage->SetCaption(text);
    // When nobody is there to answer (the application's box timeout), the box
    // closes by itself, as with the close button.
    std::unique_ptr<TTimer> closer;
    if (Application->BoxTimeout() > 0) {
        closer = std::make_unique<TTimer>(nullptr);
        closer->OnTimer = [this](TObject*) { SetModalResult(mrCancel); };
        closer->SetInterval(Application->BoxTimeout());
    }
    return ShowModal();
}

void TDorvaneDialog::ShowConfig(int tab) {
    configMode = true;
    gbConfig->SetCaption(TranslateStr("Please select your action"));
    if (tab == 0) {
        lblConfig1->SetCaption(TranslateStr("Install drivers automatically from Dorvane(recommended)"));
        lblConfig2->SetCaption(TranslateStr("Customize the installations of drivers."));
    } else {
        lblConfig1->SetCaption(TranslateStr("Install utilities automatically from Dorvane(recommended)"));
        lblConfig2->SetCaption(TranslateStr("Customize the installations of utilities."));
    }
    imgYes->Hide();
    imgNo->Hide();
    ScrollBox1->Hide();
    imgOK->Show();
    gbConfig->Show();

    const int need = rbConfig1->Left() + rbConfig1->Width() + lblConfig1->Width() + 25;
    if (need > gbConfig->Width()) {
        const int d = need - gbConfig->Width();
        gbConfig->SetWidth(need);
        imgBg->SetWidth(imgBg->Width() + d);
        TBitmap& background = imgBg->Picture().Bitmap();
        TBitmap old;
        old.Assign(background);
        background.SetWidth(imgBg->Width());
        background.Canvas().StretchDraw(RECT{0, 0, background.Width(), background.Height()}, old);
        imgClose->SetLeft(imgBg->Width() - 40);
        imgOK->SetLeft(imgBg->Width() / 2 - imgOK->Width() / 2);
    }
    SizeToBackground();
    {
        // Shaped, but not to be dragged: the maker goes at once.
        CustomWindowMaker maker(this, imgBg);
        maker.Apply();
        Show();
    }
}

void TDorvaneDialog::imgYesClick(TObject* Sender) {
    const std::string name = SenderName(Sender);
    if (name == "imgYes") {
        SetModalResult(mrYes);
    } else if (name == "imgOK") {
        Hide();
        SetModalResult(mrOk);
        if (configMode && rbConfig1->Checked()) FormZK->btnInstallClick(FormZK->imgGo);
        FormZK->Show();
    } else if (name == "imgNo") {
        SetModalResult(mrNo);
    } else {
        SetModalResult(mrCancel);
        if (configMode) Application->Terminate();
    }
    configMode = false;
}

TImage* TDorvaneDialog::Look(TObject* sender, const std::string& look) const {
    const std::string name = SenderName(sender);
    if (name.compare(0, 3, "img") != 0) return nullptr;
    return dynamic_cast<TImage*>(FindComponent(name + look));
}

void TDorvaneDialog::imgYesMouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    if (TImage* down = Look(Sender, "Down")) static_cast<TImage*>(Sender)->Picture().Assign(down->Picture());
}

void TDorvaneDialog::imgYesMouseUp(TObject* Sender, TMouseButton, TShiftState, int, int) {
    if (TImage* up = Look(Sender, "Up")) static_cast<TImage*>(Sender)->Picture().Assign(up->Picture());
}

void TDorvaneDialog::imgYesMouseMove(TObject* Sender, TShiftState Shift, int, int) {
    if (Shift.Contains(ssLeft) || hover) return;
    hover = true;
    if (TImage* over = Look(Sender, "Over")) static_cast<TImage*>(Sender)->Picture().Assign(over->Picture());
}

void TDorvaneDialog::imgBgMouseMove(TObject*, TShiftState, int, int) {
    if (!hover) return;
    hover = false;
    imgYes->Picture().Assign(imgYesUp->Picture());
    imgNo->Picture().Assign(imgNoUp->Picture());
    imgOK->Picture().Assign(imgOKUp->Picture());
    imgClose->Picture().Assign(imgCloseUp->Picture());
}

void TDorvaneDialog::lblConfig1Click(TObject*) { rbConfig1->SetChecked(true); }

void TDorvaneDialog::lblConfig2Click(TObject*) { rbConfig2->SetChecked(true); }

bool TDorvaneDialog::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "hover") {
        value = hover ? "True" : "False";
    } else if (query.name == "configMode") {
        value = configMode ? "True" : "False";
    } else {
        return TForm::ProbeProperty(query, value);
    }
    return true;
}
