// The tests' sample form: the layout fixtures/sample.layout (or a text the
// test gives), with handlers that log each event as one line.
#pragma once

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

// A layout of the sample form: the form's settings, then imgBack (0, 0,
// 100 x 100, with the click handler), imgFront (150, 0, 20 x 20), lblText
// (at 200, 0) and further components.
std::string SampleLayout(const std::string& formSettings = "", const std::string& components = "");

// The name of an event's sender.
std::string NameOf(TObject* sender);
