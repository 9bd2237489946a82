// TFormZK: the installer's main window. It shows the item list of the chosen
// tab with its statuses, versions and ticks, the picture buttons GO (which
// also pauses and continues a run) and Cancel, the message line and the
// progress count, and it drives the install run of its model (TFormZKModel)
// from the main thread. Its layout is the resource TFORMZK (formzk.layout).
//
// Threads: every handler runs on the main thread. The model's hooks that the
// install worker calls hand their window work to the main thread and wait
// (Synchronize); while a run is active every read of the item records takes
// the model's item lock, for the access alone.
//
// Failures: an error of the class library while the window is created is
// shown in the application's error box, and the program then ends with a
// non-zero exit code (CreationFailed()). Errors during a run are reported to
// the user and the window returns to idle; none leaves it stuck in a run. In
// the unattended mode ("-recover") every box closes by itself (the program's
// entry sets the application's box timeout), and the exit code tells how the
// run went (unattended_exit.h).
#pragma once

#include <atomic>
#include <string>

#include "custom_window_maker.h"
#include "formzk_model.h"
#include "forms/animate.h"
#include "forms/forms.h"
#include "forms/imagelist.h"
#include "forms/listview.h"
#include "forms/panel.h"
#include "forms/splitter.h"
#include "forms/timer.h"
#include "unattended_exit.h"

class TDorvaneDialog;

class TFormZK : public TForm, public TFormZKModel {
public:
    explicit TFormZK(TComponent* owner);
    ~TFormZK() override;

    // Components of the layout, in its order.
    TImage* imgBg = nullptr;
    TImage* imgMiniUp = nullptr;
    TImage* imgMiniOver = nullptr;
    TImage* imgMiniDown = nullptr;
    TImage* imgCloseUp = nullptr;
    TImage* imgCloseOver = nullptr;
    TImage* imgCloseDown = nullptr;
    TImage* imgCancelUp = nullptr;
    TImage* imgCancelOver = nullptr;
    TImage* imgCancelDown = nullptr;
    TImage* imgGo = nullptr;
    TImage* imgCancel = nullptr;
    TImage* imgStopUp = nullptr;
    TImage* imgStopOver = nullptr;
    TImage* imgStopDown = nullptr;
    TImage* imgContUp = nullptr;
    TImage* imgContOver = nullptr;
    TImage* imgContDown = nullptr;
    TImage* imgGoUp = nullptr;
    TImage* imgGoOver = nullptr;
    TImage* imgGoDown = nullptr;
    TLabel* lblPercent = nullptr;
    TImage* imgCancelDis = nullptr;
    TImage* imgGoDis = nullptr;
    TImage* imgBg16 = nullptr;
    TImage* imgMiniUp16 = nullptr;
    TImage* imgMiniOver16 = nullptr;
    TImage* imgMiniDown16 = nullptr;
    TImage* imgCloseUp16 = nullptr;
    TImage* imgCloseOver16 = nullptr;
    TImage* imgCloseDown16 = nullptr;
    TImage* imgClose = nullptr;
    TImage* imgMini = nullptr;
    TImage* img16Message = nullptr;
    TImage* imgWizard16 = nullptr;
    TImage* imgWizard = nullptr;
    TImage* imgLogoWB16 = nullptr;
    TImage* imgLogoWB = nullptr;
    TPanel* plListView = nullptr;
    TListView* ListView1 = nullptr;
    TPanel* plHeader = nullptr;
    TSplitter* sptColumn1 = nullptr;
    TSplitter* sptColumn2 = nullptr;
    TSplitter* sptColumn3 = nullptr;
    TSplitter* sptColumn4 = nullptr;
    TSplitter* sptColumn0 = nullptr;
    TPanel* plColumn1 = nullptr;
    TPanel* plColumn2 = nullptr;
    TPanel* plColumn5 = nullptr;
    TPanel* plColumn3 = nullptr;
    TPanel* plColumn4 = nullptr;
    TPanel* plColumn0 = nullptr;
    TPanel* plMessage = nullptr;
    TImage* imgLblMessage = nullptr;
    TLabel* lblMessage = nullptr;
    TAnimate* aniInstalling = nullptr;
    TTimer* tmrLblMessage = nullptr;
    TImageList* ImageList1 = nullptr;

    // The list's cells after the tick column, as sub-item indexes.
    enum ListCell { cellTitle = 0, cellStatus = 1, cellAvailable = 2, cellInstalled = 3, cellReboot = 4 };

    // The window's own state beside the model's.
    int colorBits = 0;
    TTimer* pollTimer = nullptr;
    TDorvaneDialog* msgDialog = nullptr;
    TDorvaneDialog* actionDialog = nullptr;
    bool formShown = false;
    bool hoverActive = false;

private:
    // Loads the layout before windowMaker is bound to imgBg.
    bool LoadOwnLayout();
    bool m_layoutLoaded;

public:
    CustomWindowMaker windowMaker;

    // The creation of the window stopped at an error: the program ends with a
    // non-zero exit code.
    bool CreationFailed() const { return m_creationFailed; }
    // The exit code the program ends with.
    int ExitCode() const { return m_exitCode; }

    // Start modes (formzk_start.cpp).
    void FormCreate(TObject* Sender);
    void StartNormal(const std::string& param);
    void StartResume(const std::string& param);
    void ReloadCatalogue();

    // Skin and layout (formzk_skin.cpp).
    void LoadSkin(int colorBits);
    void ApplyProductBranding(int flag);

    // Buttons and chrome (formzk_buttons.cpp).
    void UpdateButtons();
    void imgMiniClick(TObject* Sender);
    void imgMiniMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void imgMiniMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void imgMiniMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void imgCloseClick(TObject* Sender);
    void imgCloseMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void imgCloseMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void imgCloseMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void imgGoMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void imgGoMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void imgGoMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void imgCancelMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void imgCancelMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void imgCancelMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void imgBgMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void imgBgMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormShow(TObject* Sender);

    // The item list (formzk_list.cpp).
    void DetectInstalledState();
    void FillItemList();
    void LayoutColumns();
    void sptColumn1CanResize(TObject* Sender, int& NewSize, bool& Accept);
    void ListView1Click(TObject* Sender);
    void ListView1KeyPress(TObject* Sender, char& Key);
    void ListView1DblClick(TObject* Sender);
    void ListView1CustomDrawItem(TListView* Sender, TListItem* Item, TCustomDrawState State, bool& DefaultDraw);
    void ListView1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void ListView1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void tmrLblMessageTimer(TObject* Sender);

    // Run control (formzk_run.cpp).
    void btnInstallClick(TObject* Sender);
    void btnCancelClick(TObject* Sender);
    bool ConfirmCancel();
    void AbortAndWait();
    void PollTimerTick(TObject* Sender);

    // The model's hooks (formzk_hooks.cpp); public so that the handlers can
    // use them too.
    void WarningBox(const std::string& text) override;
    TModalResult ShowMessageDlg(const std::string& text, DialogButtons buttons) override;
    void SystemBox(const std::string& text, const std::string& caption, unsigned type, bool ownedByMainWindow) override;
    bool IsRowTicked(int row) override;
    void SetRowTicked(int row, bool ticked) override;
    void SetRowStatus(int row, const std::string& text) override;
    void SetRowInstalledVersion(int row, const std::string& text) override;
    void ShowWorkingRow(int row) override;
    void RepaintList() override;
    void ShowProgress(bool show) override;
    void ShowMessageText(const std::string& text) override;

    // Probe: the form's properties and runControl, workerState, currentIndex,
    // doneCount, selectedCount, hoverActive, formShown, colorBits, tab,
    // wizardItem, itemCount.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

private:
    void CreateWindowParts();
    void SetFixedLayout();
    void PrepareAnimation();
    void ApplyCharset();
    void WizardPath();
    // The first non-zero code asked for is the one the program ends with.
    void EndProgram(int exitCode = 0);
    void EndProgram(UnattendedExit exitCode) { EndProgram(static_cast<int>(exitCode)); }
    // Every box of the window goes through these. In the unattended mode a box
    // tells of a failure: the exit code becomes UnattendedExit::errorShown.
    void NoteBox();
    int Box(HWND owner, const std::string& text, const std::string& caption, unsigned type);
    // "Finish" under HKLM\Software\TAVO\Dorvane; raises the registry error.
    static void WriteFinish(int value);
    void ShowMain();
    // A dialog owned by the window, whose choices the window acts on.
    TDorvaneDialog* MakeDialog(const std::string& name);
    void ShowIdleMessage();
    // A hover look and its text show only without the left button held and
    // while no other hover shows; true when this one may (and now does).
    bool BeginHover(TShiftState shift);
    void ReturnToIdleAfter(const std::string& failure);
    bool StartRun();
    void CompleteRun();
    std::string RowHint(int row);
    void ShowMessageTextNow(std::string text);
    void ShowProgressNow(bool show);
    void SetCell(int row, int column, const std::string& text);
    template <class F>
    auto ReadItem(int row, F read) const {
        std::lock_guard<TItemLock> guard(itemLock);
        return read(*items[static_cast<size_t>(row)]);
    }

    bool m_creationFailed = false;
    std::atomic<int> m_exitCode{0};  // boxes of the worker note failures too

    static const TFormBinding<TFormZK> Binding;
};

// The one main window, made by the program's entry.
extern TFormZK* FormZK;
