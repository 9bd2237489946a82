#include "events.h"

TShiftState TShiftState::FromMouseKeys(WPARAM keys) {
    unsigned flags = 0;
    if (keys & MK_SHIFT) flags |= ssShift;
    if (keys & MK_CONTROL) flags |= ssCtrl;
    if (keys & MK_LBUTTON) flags |= ssLeft;
    if (keys & MK_RBUTTON) flags |= ssRight;
    if (keys & MK_MBUTTON) flags |= ssMiddle;
    if (GetKeyState(VK_MENU) < 0) flags |= ssAlt;
    return TShiftState(flags);
}
