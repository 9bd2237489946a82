#include "win_region.h"

#include "forms/image.h"
#include "forms/win_control.h"
#include "lumo_assert.h"

namespace lumo {

TRegionHandle CreateEmptyRegion() {
    HRGN hrgn = CreateRectRgn(0, 0, 0, 0);
    LUMO_ASSERT(hrgn != NULL);
    return TRegionHandle(hrgn);
}

WinRegion::WinRegion() : handle(CreateEmptyRegion()) {}

WinRegion::WinRegion(const WinRegion& other) : handle(other.CopyHandle()) {}

WinRegion::WinRegion(TBitmap* bitmap, TColor transparent) : handle(CreateEmptyRegion()) {
    SetFromBitmap(bitmap, transparent);
}

TRegionHandle WinRegion::CopyHandle() const {
    TRegionHandle copy = CreateEmptyRegion();
    int combineResult = CombineRgn(copy.Get(), handle.Get(), nullptr, RGN_COPY);
    LUMO_ASSERT(combineResult != ERROR);
    return copy;
}

WinRegion& WinRegion::operator-=(const WinRegion& other) {
    int combineResult = CombineRgn(handle.Get(), handle.Get(), other.handle.Get(), RGN_DIFF);
    LUMO_ASSERT(combineResult != ERROR);
    return *this;
}

void WinRegion::Offset(int dx, int dy) {
    int result = OffsetRgn(handle.Get(), dx, dy);
    LUMO_ASSERT(result != ERROR);
}

namespace {

// Switches a bitmap to 24 bits per pixel for the scan and back afterwards.
class TwentyFourBits {
public:
    explicit TwentyFourBits(TBitmap& bitmap) : m_bitmap(bitmap), m_former(bitmap.PixelFormat()) {
        if (m_former != pf24bit) m_bitmap.SetPixelFormat(pf24bit);
    }
    ~TwentyFourBits() {
        if (m_former != pf24bit) m_bitmap.SetPixelFormat(m_former);
    }
    TwentyFourBits(const TwentyFourBits&) = delete;
    TwentyFourBits& operator=(const TwentyFourBits&) = delete;

private:
    TBitmap& m_bitmap;
    TPixelFormat m_former;
};

}  // namespace

void WinRegion::SetFromBitmap(TBitmap* bitmap, TColor transparent) {
    const COLORREF rgb = ColorToRGB(transparent);
    const unsigned char red = GetRValue(rgb), green = GetGValue(rgb), blue = GetBValue(rgb);
    const int width = bitmap->Width(), height = bitmap->Height();
    int result = SetRectRgn(handle.Get(), 0, 0, width, height);
    LUMO_ASSERT(result != 0);
    if (bitmap->Empty()) return;

    TwentyFourBits scan(*bitmap);
    TRegionHandle run = CreateEmptyRegion();
    auto transparentAt = [&](const unsigned char* row, int x) {
        const unsigned char* p = row + 3 * x;
        return p[0] == blue && p[1] == green && p[2] == red;
    };
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = bitmap->ScanLine(y);
        int x = 0;
        for (;;) {
            while (x < width && !transparentAt(row, x)) ++x;
            if (x == width) break;
            const int x0 = x;
            while (x < width && transparentAt(row, x)) ++x;
            result = SetRectRgn(run.Get(), x0, y, x, y + 1);
            LUMO_ASSERT(result != 0);
            int combineResult = CombineRgn(handle.Get(), handle.Get(), run.Get(), RGN_DIFF);
            LUMO_ASSERT(combineResult != ERROR);
        }
    }
}

void GetWindowFrameOffset(TWinControl*, int* dx, int* dy) {
    *dx = 0;
    *dy = 0;
}

void SetWindowRegionFromImage(TWinControl* window, TImage* image, TColor transparent) {
    window->HandleNeeded();
    WinRegion region(&image->Picture().Bitmap(), transparent);

    // The picture's origin and the window's outer top-left corner, on the screen.
    POINT picture{image->Left(), image->Top()};
    if (TWinControl* parent = image->Parent()) ClientToScreen(parent->Handle(), &picture);
    RECT outer;
    GetWindowRect(window->Handle(), &outer);
    int dx = 0, dy = 0;
    GetWindowFrameOffset(window, &dx, &dy);
    region.Offset(picture.x - outer.left + dx, picture.y - outer.top + dy);
    TRegionHandle shape = region.CopyHandle();
    if (SetWindowRgn(window->Handle(), shape.Get(), TRUE)) shape.Release();
}

}  // namespace lumo
