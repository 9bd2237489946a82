// The main window's skin: the colour-depth rules, the skin bitmaps of the
// language folder, the Japanese character set, the progress animation, the
// fixed layout and the product branding.
#include <windows.h>

#include "formzk.h"
#include "seams.h"
#include "language.h"
#include "sysutils.h"

namespace {

const int kShiftJisCharset = 128;  // SHIFTJIS_CHARSET

}  // namespace

void TFormZK::LoadSkin(int bits) {
    const std::string languageFolder = GetLangPathName();
    const bool sixteenColours = bits <= 4;
    if (sixteenColours) {
        imgWizard->Picture().Assign(imgWizard16->Picture());
        imgBg->Picture().Assign(imgBg16->Picture());
    }
    const std::string folder = sixteenColours ? languageFolder + "\\16\\" : languageFolder + "\\";
    struct Skin {
        TImage* image;
        const char* file;
    };
    const Skin skins[] = {
        {imgGo, "go_n.bmp"},          {imgGoDis, "go_ue.bmp"},         {imgGoUp, "go_n.bmp"},
        {imgGoOver, "go_o.bmp"},      {imgGoDown, "go_d.bmp"},         {imgCancel, "cancel_n.bmp"},
        {imgCancelDis, "cancel_ue.bmp"}, {imgCancelUp, "cancel_n.bmp"}, {imgCancelOver, "cancel_o.bmp"},
        {imgCancelDown, "cancel_d.bmp"}, {imgStopUp, "pause_n.bmp"},    {imgStopOver, "pause_o.bmp"},
        {imgStopDown, "pause_d.bmp"},  {imgContUp, "continue_n.bmp"},  {imgContOver, "continue_o.bmp"},
        {imgContDown, "continue_d.bmp"},
    };
    for (const Skin& skin : skins) skin.image->Picture().LoadFromFile(folder + skin.file);
    if (sixteenColours) {
        imgMini->Picture().Assign(imgMiniUp16->Picture());
        imgMiniUp->Picture().Assign(imgMiniUp16->Picture());
        imgMiniOver->Picture().Assign(imgMiniOver16->Picture());
        imgMiniDown->Picture().Assign(imgMiniDown16->Picture());
        imgClose->Picture().Assign(imgCloseUp16->Picture());
        imgCloseUp->Picture().Assign(imgCloseUp16->Picture());
        imgCloseOver->Picture().Assign(imgCloseOver16->Picture());
        imgCloseDown->Picture().Assign(imgCloseDown16->Picture());
        imgLblMessage->Picture().Assign(img16Message->Picture());
    }
}

void TFormZK::ApplyCharset() {
    if (!SameText(GetLangName(), "Japanese")) return;
    for (TControl* control : {static_cast<TControl*>(plColumn1), static_cast<TControl*>(plColumn2),
                              static_cast<TControl*>(plColumn3), static_cast<TControl*>(plColumn4),
                              static_cast<TControl*>(plColumn5), static_cast<TControl*>(ListView1),
                              static_cast<TControl*>(lblMessage)})
        control->Font().SetCharset(kShiftJisCharset);
}

void TFormZK::PrepareAnimation() {
    aniInstalling->SetBounds(53, 295, 314, 44);
    const std::string file = ProgramFolder() + (colorBits <= 4 ? "16copy.avi" : "copy.avi");
    if (!FileExists(file)) {
        WarningBox(file + " not found...");
        aniInstalling->SetFileName("");
        return;
    }
    aniInstalling->SetFileName(file);
}

void TFormZK::SetFixedLayout() {
    plMessage->SetBounds(54, 295, 354, 46);
    lblMessage->SetBounds(0, 0, 354, 46);
    imgLblMessage->SetBounds(0, 0, imgLblMessage->Width(), imgLblMessage->Height());
    imgGo->SetBounds(437, 305, imgGo->Width(), imgGo->Height());
    imgCancel->SetBounds(525, 305, imgCancel->Width(), imgCancel->Height());
    plListView->SetBounds(43, 55, plListView->Width(), plListView->Height());
    imgMini->SetBounds(581, 9, imgMini->Width(), imgMini->Height());
    imgClose->SetBounds(610, 9, imgClose->Width(), imgClose->Height());
    ListView1->SetBounds(ListView1->Left(), ListView1->Top(), 564, 190);
    const int widths[] = {30, 200, 80, 90, 90, 50};
    for (int column = 0; column < 6; ++column) ListView1->Column(column).SetWidth(widths[column]);
}

void TFormZK::ApplyProductBranding(int flag) {
    if (flag != 2) return;
    Application->SetTitle("Dorvane");
    if (colorBits <= 4) imgLogoWB->Picture().Assign(imgLogoWB16->Picture());
    imgLogoWB->SetBounds(50, 0, imgLogoWB->Width(), imgLogoWB->Height());
    imgLogoWB->Show();
}
