/*
 * Builds the tests' forms from layout text or a resource and records each event they receive as
 * one line in the form's log. A constructor hands the layout to the loader together with the
 * class's Binding, which ties the names in the layout to fields and handlers. From then on the
 * controls call the handlers, which append to log in the order of the calls, so a test compares
 * the log with the lines it expects. TControlsForm also answers some events from public fields,
 * which a test sets before it causes the event.
 */
#include "sample_form.h"

// The names on the left must match the layout's spelling: component names for the three fields,
// and values such as OnClick = imgClick for the handlers. One table serves all objects of the
// class.
const TFormBinding<TSampleForm> TSampleForm::Binding = {
    {"imgBack", &TSampleForm::imgBack},
    {"imgFront", &TSampleForm::imgFront},
    {"lblText", &TSampleForm::lblText},
    {"FormCreate", &TSampleForm::FormCreate},
    {"imgClick", &TSampleForm::imgClick},
    {"imgMouseDown", &TSampleForm::imgMouseDown},
    {"imgMouseMove", &TSampleForm::imgMouseMove},
    {"imgMouseUp", &TSampleForm::imgMouseUp},
    {"FormClose", &TSampleForm::FormClose},
};

// Both arguments go in as they are, so each needs whole lines with their own line breaks. The
// settings must come before the first component, and further components land just before the end
// that closes the form, for example "  object plA: TPanel end\n".
std::string SampleLayout(const std::string& formSettings, const std::string& components) {
    return "object SampleForm: TSampleForm\n" + formSettings +
           "  object imgBack: TImage\n"
           "    Width = 100\n"
           "    Height = 100\n"
           "    OnClick = imgClick\n"
           "  end\n"
           "  object imgFront: TImage\n"
           "    Left = 150\n"
           "    Width = 20\n"
           "    Height = 20\n"
           "  end\n"
           "  object lblText: TLabel\n"
           "    Left = 200\n"
           "  end\n" +
           components + "end\n";
}

std::string NameOf(TObject* sender) {
    // The cast gives null for a null sender as well as for one that is no component, and both are
    // logged as "?".
    auto* component = dynamic_cast<TComponent*>(sender);
    return component ? component->Name() : "?";
}

// Loading happens in the constructor's body, when the field initialisers have already run.
// Pointers filled in by the loader are not reset to null, and log is ready for events fired while
// loading.
TSampleForm::TSampleForm(TComponent* owner) : TForm(owner) { LoadLayout("SAMPLE_LAYOUT", Binding); }

TSampleForm::TSampleForm(TComponent* owner, const std::string& layout) : TForm(owner) {
    LoadLayoutText(layout, Binding);
}

void TSampleForm::FormCreate(TObject* sender) { log.push_back("create " + NameOf(sender)); }

void TSampleForm::imgClick(TObject* sender) { log.push_back("click " + NameOf(sender)); }

// The line reads: down, name, button number, shift flags, then x,y. The release uses the same
// order, and a move leaves out the button.
void TSampleForm::imgMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    log.push_back("down " + NameOf(sender) + " " + std::to_string(button) + " " + std::to_string(shift.Flags()) + " " +
                  std::to_string(x) + "," + std::to_string(y));
}

void TSampleForm::imgMouseMove(TObject* sender, TShiftState shift, int x, int y) {
    log.push_back("move " + NameOf(sender) + " " + std::to_string(shift.Flags()) + " " + std::to_string(x) + "," +
                  std::to_string(y));
}

void TSampleForm::imgMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    log.push_back("up " + NameOf(sender) + " " + std::to_string(button) + " " + std::to_string(shift.Flags()) + " " +
                  std::to_string(x) + "," + std::to_string(y));
}

// The action is logged as its number and left unchanged, so the form closes with the action it was
// given.
void TSampleForm::FormClose(TObject* sender, TCloseAction& action) {
    log.push_back("close " + NameOf(sender) + " " + std::to_string(action));
}

const TFormBinding<TBareForm> TBareForm::Binding = {
    {"Clicked", &TBareForm::Clicked},
};

TBareForm::TBareForm(TComponent* owner, const std::string& layout) : TForm(owner) { LoadLayoutText(layout, Binding); }

void TBareForm::Clicked(TObject* sender) { log.push_back("click " + NameOf(sender)); }

const TFormBinding<TControlsForm> TControlsForm::Binding = {
    {"Clicked", &TControlsForm::Clicked},
    {"DoubleClicked", &TControlsForm::DoubleClicked},
    {"MouseDown", &TControlsForm::MouseDown},
    {"MouseMove", &TControlsForm::MouseMove},
    {"KeyPressed", &TControlsForm::KeyPressed},
    {"sptCanResize", &TControlsForm::sptCanResize},
    {"CustomDrawItem", &TControlsForm::CustomDrawItem},
    {"Changed", &TControlsForm::Changed},
    {"ChangingEx", &TControlsForm::ChangingEx},
};

TControlsForm::TControlsForm(TComponent* owner, const std::string& layout) : TForm(owner) {
    LoadLayoutText(layout, Binding);
}

void TControlsForm::Clicked(TObject* sender) { log.push_back("click " + NameOf(sender)); }
void TControlsForm::DoubleClicked(TObject* sender) { log.push_back("dblclick " + NameOf(sender)); }

// Unlike the sample form's handler, this one leaves out the shift state: a left press on a list
// reads "down ListBox1 0 10,37".
void TControlsForm::MouseDown(TObject* sender, TMouseButton button, TShiftState, int x, int y) {
    log.push_back("down " + NameOf(sender) + " " + std::to_string(button) + " " + std::to_string(x) + "," +
                  std::to_string(y));
}

void TControlsForm::MouseMove(TObject* sender, TShiftState, int x, int y) {
    log.push_back("move " + NameOf(sender) + " " + std::to_string(x) + "," + std::to_string(y));
}

// The key is appended as a character, not as its number, and is left unchanged for the control.
void TControlsForm::KeyPressed(TObject* sender, char& key) { log.push_back("key " + NameOf(sender) + " " + key); }

void TControlsForm::sptCanResize(TObject* sender, int& newSize, bool& accept) {
    log.push_back("canresize " + NameOf(sender) + " tag " + std::to_string(dynamic_cast<TComponent*>(sender)->Tag()) +
                  " " + std::to_string(newSize));
    // Zero counts as an answer, and only a negative resizeTo keeps the proposed size. The log line
    // above already holds the proposal, so a test sees both values.
    if (resizeTo >= 0) newSize = resizeTo;
    accept = acceptResize;
}

void TControlsForm::CustomDrawItem(TListView* sender, TListItem* item, TCustomDrawState, bool& defaultDraw) {
    log.push_back("draw " + std::to_string(item->Index()));
    // Calling an empty std::function would throw, so a test that sets no drawItem gets the log
    // line alone.
    if (drawItem) drawItem(sender, item, defaultDraw);
}

void TControlsForm::Changed(TObject* sender, TTreeNode* node) {
    // The node is null when no row is selected.
    log.push_back("change " + NameOf(sender) + " " + (node ? "node" : "none"));
}

void TControlsForm::ChangingEx(TObject* sender, bool& allow, short newValue, TUpDownDirection direction) {
    log.push_back("changing " + NameOf(sender) + " " + std::to_string(newValue) + " " + std::to_string(direction));
    // The parameter is named allow so that it does not hide the member allowChange, which holds
    // the answer.
    allow = allowChange;
}
