#include "component_classes.h"

#include <map>

#include "animate.h"
#include "button.h"
#include "edit.h"
#include "groupbox.h"
#include "image.h"
#include "imagelist.h"
#include "label.h"
#include "listbox.h"
#include "listview.h"
#include "menus.h"
#include "panel.h"
#include "radiobutton.h"
#include "savedialog.h"
#include "scrollbox.h"
#include "splitter.h"
#include "timer.h"
#include "treeview.h"
#include "updown.h"

namespace {

template <class C>
TComponent* Make(TComponent* owner) {
    return new C(owner);
}

}  // namespace

TComponentFactory FindComponentClass(const std::string& className) {
    static const std::map<std::string, TComponentFactory> classes = {
        {"TAnimate", Make<TAnimate>},
        {"TGroupBox", Make<TGroupBox>},
        {"TImage", Make<TImage>},
        {"TImageList", Make<TImageList>},
        {"TLabel", Make<TLabel>},
        {"TListView", Make<TListView>},
        {"TPanel", Make<TPanel>},
        {"TRadioButton", Make<TRadioButton>},
        {"TScrollBox", Make<TScrollBox>},
        {"TSplitter", Make<TSplitter>},
        {"TTimer", Make<TTimer>},
        {"TButton", Make<TButton>},
        {"TEdit", Make<TEdit>},
        {"TUpDown", Make<TUpDown>},
        {"TListBox", Make<TListBox>},
        {"TTreeView", Make<TTreeView>},
        {"TPopupMenu", Make<TPopupMenu>},
        {"TMenuItem", Make<TMenuItem>},
        {"TSaveDialog", Make<TSaveDialog>},
    };
    auto found = classes.find(className);
    return found == classes.end() ? nullptr : found->second;
}
