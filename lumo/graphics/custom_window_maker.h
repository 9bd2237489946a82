// Shapes one window after one picture and makes the picture its drag handle.
//
//   CustomWindowMaker maker(form, form->imgBg);
//   maker.Apply();   // once the picture is loaded and the window sized
//   ...              // the window can be dragged by the picture
//   // destroying the maker ends the dragging; the shape stays
//
// The maker owns neither the window nor the picture; both outlive it. Main
// thread only; failures are those of SetWindowRegionFromImage (win_region.h).
#pragma once

#include "forms/events.h"
#include "forms/color.h"

class TImage;
class TWinControl;

class CustomWindowMaker {
public:
    // Stores both; nothing is hooked or shaped yet.
    CustomWindowMaker(TWinControl* window, TImage* image);
    // Gives the picture back its own mouse-down handler.
    ~CustomWindowMaker();
    CustomWindowMaker(const CustomWindowMaker&) = delete;
    CustomWindowMaker& operator=(const CustomWindowMaker&) = delete;

    // Apply(TColor) with the transparent colour of the picture's bitmap.
    void Apply();
    // The first call shapes the window after the picture and hooks the
    // picture's mouse-down; later calls do nothing.
    void Apply(TColor transparent);
    bool IsApplied() const { return applied; }

    // Keeps the picture's handler and puts ImageMouseDown in its place.
    void HookMouseDown();
    // The hooked handler: a left press moves the window with the mouse until
    // the button is released (the system's own move loop); then, for every
    // button, the picture's earlier handler runs with the same arguments.
    void ImageMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

private:
    TWinControl* window;
    TImage* image;
    TMouseEvent savedMouseDown;
    bool applied = false;
    bool hooked = false;
};
