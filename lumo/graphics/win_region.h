// Window shapes cut from pictures: a region that holds the opaque pixels of a
// bitmap, and the two functions that fit such a region onto a window.
//
// Every region call is checked: a failed call (only when GDI runs out of
// resources or is handed an invalid handle; no bitmap content makes one fail)
// stops the program through LUMO_ASSERT, which names the failed check.
// Main thread only.
#pragma once

#include <windows.h>

#include "forms/bitmap.h"
#include "forms/color.h"
#include "gdi.h"

class TImage;
class TWinControl;

namespace lumo {

// A new region for the empty rectangle (0, 0, 0, 0), owned by the caller.
TRegionHandle CreateEmptyRegion();

// Owns exactly one region, never null. A copy owns a region of its own with
// the same area.
class WinRegion {
public:
    WinRegion();
    WinRegion(const WinRegion& other);
    // The opaque pixels of `bitmap`, in its own coordinates (see SetFromBitmap).
    WinRegion(TBitmap* bitmap, TColor transparent);
    // Nothing needs to assign one; each object keeps its own region.
    WinRegion& operator=(const WinRegion&) = delete;

    // A new region with the same area, owned by the caller until it hands the
    // handle over (to SetWindowRgn, which takes it when it succeeds).
    TRegionHandle CopyHandle() const;
    HRGN Handle() const { return handle.Get(); }
    // Removes the area of `other` from this region.
    WinRegion& operator-=(const WinRegion& other);
    WinRegion& Subtract(const WinRegion& other) { return *this -= other; }
    // Moves the region by (dx, dy).
    void Offset(int dx, int dy);
    // Replaces the area by the pixels of `bitmap` whose colour is not exactly
    // `transparent`, cut with one rectangle per run of transparent pixels. The
    // bitmap is read at 24 bits per pixel and left in its former format.
    void SetFromBitmap(TBitmap* bitmap, TColor transparent);

private:
    TRegionHandle handle;
};

// The offset of a window's client area that its frame adds for the region:
// (2, 2) for an MDI frame form; the class library makes no MDI frames, so
// every window gives (0, 0).
void GetWindowFrameOffset(TWinControl* window, int* dx, int* dy);

// Gives `window` the shape of `image`'s bitmap: exactly the pixels of the
// picture that are not `transparent`, where the picture lies in the window.
// The window's handle is made when it has none yet.
void SetWindowRegionFromImage(TWinControl* window, TImage* image, TColor transparent);

}  // namespace lumo
