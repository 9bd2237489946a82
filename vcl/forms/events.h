// The events of the class library: std::function fields under the library's
// names, each with the arguments its handlers take. An event that must be
// answered passes its answer by reference (Accept, AllowChange, Action, ...).
//
// Which events a change made by code fires: none, except these three.
// - Click() on a control presses it by code and fires its OnClick, as a click
//   of the user would (a button also passes on its ModalResult).
// - Setting a tree view's selection fires its OnChange (the control reports
//   every selection change, whoever made it).
// - A form's OnShow, OnResize and OnClose follow Show(), a size change and
//   Close() from code as they follow the user.
// Everything else set by code (an up-down's position, a radio button's or a
// list row's check, a list box's index, a label's caption, ...) fires nothing.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>

class TObject;
class TListView;
class TListItem;
class TTreeNode;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// The keys and buttons held during a mouse or key event.
enum TShiftStateFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
};

class TShiftState {
public:
    TShiftState() = default;
    explicit TShiftState(unsigned flags) : m_flags(flags) {}
    bool Contains(TShiftStateFlag flag) const { return (m_flags & flag) != 0; }
    unsigned Flags() const { return m_flags; }
    // The state that a mouse message's wParam (MK_ flags) gives, with Alt
    // taken from the keyboard.
    static TShiftState FromMouseKeys(WPARAM keys);
    bool operator==(const TShiftState& other) const { return m_flags == other.m_flags; }

private:
    unsigned m_flags = 0;
};

// What a form does when it is closed; the OnClose handler may change it.
enum TCloseAction { caNone, caHide, caFree, caMinimize };

enum TUpDownDirection { updNone, updUp, updDown };

// The state of a list row being drawn (cds flags of the custom-draw record).
enum TCustomDrawStateFlag : unsigned {
    cdsSelected = CDIS_SELECTED,
    cdsFocused = CDIS_FOCUS,
    cdsHot = CDIS_HOT,
};
using TCustomDrawState = unsigned;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
// A splitter about to resize its control to NewSize; either may be changed.
using TCanResizeEvent = std::function<void(TObject* Sender, int& NewSize, bool& Accept)>;
// Before a list row is drawn: the handler sets Sender->Canvas() colours, or
// clears DefaultDraw to draw nothing.
using TLVCustomDrawItemEvent =
    std::function<void(TListView* Sender, TListItem* Item, TCustomDrawState State, bool& DefaultDraw)>;
// The tree's selection is now Node (null when none).
using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
// An up-down button pressed: NewValue is the proposed position (which may lie
// outside the range); clearing AllowChange keeps the position.
using TUDChangingEventEx =
    std::function<void(TObject* Sender, bool& AllowChange, short NewValue, TUpDownDirection Direction)>;
