#include "custom_window_maker.h"

#include <windows.h>

#include "forms/image.h"
#include "forms/win_control.h"
#include "win_region.h"

CustomWindowMaker::CustomWindowMaker(TWinControl* window, TImage* image) : window(window), image(image) {}

CustomWindowMaker::~CustomWindowMaker() {
    if (hooked) image->OnMouseDown = savedMouseDown;
}

void CustomWindowMaker::Apply() { Apply(image->Picture().Bitmap().TransparentColor()); }

void CustomWindowMaker::Apply(TColor transparent) {
    if (applied) return;
    lumo::SetWindowRegionFromImage(window, image, transparent);
    HookMouseDown();
    applied = true;
}

void CustomWindowMaker::HookMouseDown() {
    savedMouseDown = image->OnMouseDown;
    image->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        ImageMouseDown(sender, button, shift, x, y);
    };
    hooked = true;
}

void CustomWindowMaker::ImageMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) {
        // A press on a caption: the system moves the window with the mouse
        // until the button is released, and the send returns after that.
        ReleaseCapture();
        SendMessageA(window->Handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    }
    // A copy: the handler may destroy this maker.
    TMouseEvent saved = savedMouseDown;
    if (saved) saved(Sender, Button, Shift, X, Y);
}
