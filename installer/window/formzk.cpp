#include "formzk.h"

#include "dorvane_dialog.h"
#include "sysutils.h"

const TFormBinding<TFormZK> TFormZK::Binding = {
    {"imgBg", &TFormZK::imgBg},
    {"imgMiniUp", &TFormZK::imgMiniUp},
    {"imgMiniOver", &TFormZK::imgMiniOver},
    {"imgMiniDown", &TFormZK::imgMiniDown},
    {"imgCloseUp", &TFormZK::imgCloseUp},
    {"imgCloseOver", &TFormZK::imgCloseOver},
    {"imgCloseDown", &TFormZK::imgCloseDown},
    {"imgCancelUp", &TFormZK::imgCancelUp},
    {"imgCancelOver", &TFormZK::imgCancelOver},
    {"imgCancelDown", &TFormZK::imgCancelDown},
    {"imgGo", &TFormZK::imgGo},
    {"imgCancel", &TFormZK::imgCancel},
    {"imgStopUp", &TFormZK::imgStopUp},
    {"imgStopOver", &TFormZK::imgStopOver},
    {"imgStopDown", &TFormZK::imgStopDown},
    {"imgContUp", &TFormZK::imgContUp},
    {"imgContOver", &TFormZK::imgContOver},
    {"imgContDown", &TFormZK::imgContDown},
    {"imgGoUp", &TFormZK::imgGoUp},
    {"imgGoOver", &TFormZK::imgGoOver},
    {"imgGoDown", &TFormZK::imgGoDown},
    {"lblPercent", &TFormZK::lblPercent},
    {"imgCancelDis", &TFormZK::imgCancelDis},
    {"imgGoDis", &TFormZK::imgGoDis},
    {"imgBg16", &TFormZK::imgBg16},
    {"imgMiniUp16", &TFormZK::imgMiniUp16},
    {"imgMiniOver16", &TFormZK::imgMiniOver16},
    {"imgMiniDown16", &TFormZK::imgMiniDown16},
    {"imgCloseUp16", &TFormZK::imgCloseUp16},
    {"imgCloseOver16", &TFormZK::imgCloseOver16},
    {"imgCloseDown16", &TFormZK::imgCloseDown16},
    {"imgClose", &TFormZK::imgClose},
    {"imgMini", &TFormZK::imgMini},
    {"img16Message", &TFormZK::img16Message},
    {"imgWizard16", &TFormZK::imgWizard16},
    {"imgWizard", &TFormZK::imgWizard},
    {"imgLogoWB16", &TFormZK::imgLogoWB16},
    {"imgLogoWB", &TFormZK::imgLogoWB},
    {"plListView", &TFormZK::plListView},
    {"ListView1", &TFormZK::ListView1},
    {"plHeader", &TFormZK::plHeader},
    {"sptColumn1", &TFormZK::sptColumn1},
    {"sptColumn2", &TFormZK::sptColumn2},
    {"sptColumn3", &TFormZK::sptColumn3},
    {"sptColumn4", &TFormZK::sptColumn4},
    {"sptColumn0", &TFormZK::sptColumn0},
    {"plColumn1", &TFormZK::plColumn1},
    {"plColumn2", &TFormZK::plColumn2},
    {"plColumn5", &TFormZK::plColumn5},
    {"plColumn3", &TFormZK::plColumn3},
    {"plColumn4", &TFormZK::plColumn4},
    {"plColumn0", &TFormZK::plColumn0},
    {"plMessage", &TFormZK::plMessage},
    {"imgLblMessage", &TFormZK::imgLblMessage},
    {"lblMessage", &TFormZK::lblMessage},
    {"aniInstalling", &TFormZK::aniInstalling},
    {"tmrLblMessage", &TFormZK::tmrLblMessage},
    {"ImageList1", &TFormZK::ImageList1},
    {"FormCreate", &TFormZK::FormCreate},
    {"FormShow", &TFormZK::FormShow},
    {"FormClose", &TFormZK::FormClose},
    {"imgBgMouseDown", &TFormZK::imgBgMouseDown},
    {"imgBgMouseMove", &TFormZK::imgBgMouseMove},
    {"btnInstallClick", &TFormZK::btnInstallClick},
    {"imgGoMouseDown", &TFormZK::imgGoMouseDown},
    {"imgGoMouseMove", &TFormZK::imgGoMouseMove},
    {"imgGoMouseUp", &TFormZK::imgGoMouseUp},
    {"btnCancelClick", &TFormZK::btnCancelClick},
    {"imgCancelMouseDown", &TFormZK::imgCancelMouseDown},
    {"imgCancelMouseMove", &TFormZK::imgCancelMouseMove},
    {"imgCancelMouseUp", &TFormZK::imgCancelMouseUp},
    {"imgCloseClick", &TFormZK::imgCloseClick},
    {"imgCloseMouseDown", &TFormZK::imgCloseMouseDown},
    {"imgCloseMouseMove", &TFormZK::imgCloseMouseMove},
    {"imgCloseMouseUp", &TFormZK::imgCloseMouseUp},
    {"imgMiniClick", &TFormZK::imgMiniClick},
    {"imgMiniMouseDown", &TFormZK::imgMiniMouseDown},
    {"imgMiniMouseMove", &TFormZK::imgMiniMouseMove},
    {"imgMiniMouseUp", &TFormZK::imgMiniMouseUp},
    {"ListView1Click", &TFormZK::ListView1Click},
    {"ListView1CustomDrawItem", &TFormZK::ListView1CustomDrawItem},
    {"ListView1DblClick", &TFormZK::ListView1DblClick},
    {"ListView1KeyPress", &TFormZK::ListView1KeyPress},
    {"ListView1MouseDown", &TFormZK::ListView1MouseDown},
    {"ListView1MouseMove", &TFormZK::ListView1MouseMove},
    {"sptColumn1CanResize", &TFormZK::sptColumn1CanResize},
    {"tmrLblMessageTimer", &TFormZK::tmrLblMessageTimer},
};

TFormZK::TFormZK(TComponent* owner) : TForm(owner), m_layoutLoaded(LoadOwnLayout()), windowMaker(this, imgBg) {
    tmpIniName.clear();
    logIniName.clear();
    sourceRoot.clear();
    specifiedOS.clear();
    items.clear();
}

// windowMaker goes first (a member), giving imgBg its own mouse-down back; the
// form and its components go after it.
TFormZK::~TFormZK() = default;

bool TFormZK::LoadOwnLayout() {
    LoadLayout("TFORMZK", Binding);
    return true;
}

bool TFormZK::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    const std::string& n = query.name;
    const std::pair<const char*, int> numbers[] = {
        {"runControl", static_cast<int>(runControl.load())},
        {"workerState", static_cast<int>(workerState.load())},
        {"currentIndex", currentIndex},
        {"doneCount", doneCount},       {"selectedCount", selectedCount}, {"colorBits", colorBits},
        {"tab", tab},                   {"wizardItem", wizardItem},   {"itemCount", itemCount},
        {"hoverActive", hoverActive},   {"formShown", formShown},
    };
    for (const auto& [name, number] : numbers) {
        if (n != name) continue;
        const bool isFlag = n == "hoverActive" || n == "formShown";
        value = isFlag ? (number ? "True" : "False") : IntToStr(number);
        return true;
    }
    return TForm::ProbeProperty(query, value);
}
