// The tests' sample form: the layout fixtures/sample.layout (or a text the
// test gives), with handlers that log each event as one line.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/forms.h"

class TSampleForm : public TForm {
public:
    // The layout resource SAMPLE_LAYOUT.
    explicit TSampleForm(TComponent* owner);
    // A layout text.
    TSampleForm(TComponent* owner, const std::string& layout);

    TImage* imgBack = nullptr;
    TImage* imgFront = nullptr;
    TLabel* lblText = nullptr;
    std::vector<std::string> log;

    void FormCreate(TObject* sender);
    void imgClick(TObject* sender);
    void imgMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void imgMouseMove(TObject* sender, TShiftState shift, int x, int y);
    void imgMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void FormClose(TObject* sender, TCloseAction& action);

    static const TFormBinding<TSampleForm> Binding;
};

// A form with the given layout text and no fields, for layouts that hold
// other components than the sample's.
class TBareForm : public TForm {
public:
    TBareForm(TComponent* owner, const std::string& layout);
    std::vector<std::string> log;
    void Clicked(TObject* sender);
    static const TFormBinding<TBareForm> Binding;
};

// A form for the controls' tests: any layout, handlers of every kind that
// log their calls, and a way to answer events (the splitter's resize check,
// the list's colours).
class TControlsForm : public TForm {
public:
    TControlsForm(TComponent* owner, const std::string& layout);
    std::vector<std::string> log;
    // Answers of the handlers.
    int resizeTo = -1;       // sptCanResize: NewSize becomes this when >= 0
    bool acceptResize = true;
    std::function<void(TListView*, TListItem*, bool&)> drawItem;

    void Clicked(TObject* sender);
    void DoubleClicked(TObject* sender);
    void MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void MouseMove(TObject* sender, TShiftState shift, int x, int y);
    void KeyPressed(TObject* sender, char& key);
    void sptCanResize(TObject* sender, int& newSize, bool& accept);
    void CustomDrawItem(TListView* sender, TListItem* item, TCustomDrawState state, bool& defaultDraw);
    void Changed(TObject* sender, TTreeNode* node);
    void ChangingEx(TObject* sender, bool& allowChange, short newValue, TUpDownDirection direction);
    bool allowChange = true;
    static const TFormBinding<TControlsForm> Binding;
};

// A layout of the sample form: the form's settings, then imgBack (0, 0,
// 100 x 100, with the click handler), imgFront (150, 0, 20 x 20), lblText
// (at 200, 0) and further components.
std::string SampleLayout(const std::string& formSettings = "", const std::string& components = "");

// The name of an event's sender.
std::string NameOf(TObject* sender);
