// Bitmaps and pictures: loading, copying, resizing, pixel formats, scan
// lines, the transparent colour and the canvas.
#include "forms/bitmap.h"

#include <gtest/gtest.h>

#include "forms/picture.h"
#include "support/bitmap_files.h"
#include "support/test_support.h"

using testing_support::Bitmap24;
using testing_support::PaletteBitmap;
using testing_support::TempDir;
using testing_support::WriteFileBytes;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// Red, with a blue bottom-left and a green top-right pixel.
COLORREF Marked(int x, int y, int width, int height) {
    if (x == 0 && y == height - 1) return kBlue;
    if (x == width - 1 && y == 0) return kGreen;
    return kRed;
}

COLORREF PixelAt(const TBitmap& bitmap, int x, int y) { return GetPixel(bitmap.DC(), x, y); }

}  // namespace

TEST(Bitmap, LoadsAFileAndRemembersItsName) {
    TempDir dir;
    WriteFileBytes(dir / "go_n.bmp", Bitmap24(5, 4, [](int x, int y) { return Marked(x, y, 5, 4); }));
    TBitmap bitmap;
    int changes = 0;
    bitmap.OnChange = [&] { ++changes; };
    bitmap.LoadFromFile(dir / "go_n.bmp");
    EXPECT_EQ(bitmap.Width(), 5);
    EXPECT_EQ(bitmap.Height(), 4);
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
    EXPECT_EQ(bitmap.Source(), dir / "go_n.bmp");
    EXPECT_EQ(PixelAt(bitmap, 0, 3), kBlue);
    EXPECT_EQ(PixelAt(bitmap, 4, 0), kGreen);
    EXPECT_EQ(changes, 1);
}

TEST(Bitmap, AMissingOrUnreadableFileIsAFileErrorThatLeavesTheBitmap) {
    TempDir dir;
    WriteFileBytes(dir / "kept.bmp", Bitmap24(2, 2, [](int, int) { return kRed; }));
    WriteFileBytes(dir / "junk.bmp", "BM this is no bitmap at all");
    TBitmap bitmap;
    bitmap.LoadFromFile(dir / "kept.bmp");
    for (const std::string& name : {dir / "missing.bmp", dir / "junk.bmp", dir.Path()}) {
        SCOPED_TRACE(name);
        try {
            bitmap.LoadFromFile(name);
            ADD_FAILURE() << "loaded";
        } catch (const EFOpenError& e) {
            EXPECT_NE(e.Message().find("Cannot open file \"" + name + "\""), std::string::npos) << e.Message();
        }
        EXPECT_EQ(bitmap.Width(), 2);
        EXPECT_EQ(bitmap.Source(), dir / "kept.bmp");
    }
}

TEST(Bitmap, TheTransparentColourIsTheBottomLeftPixelUnlessSet) {
    TempDir dir;
    WriteFileBytes(dir / "a.bmp", Bitmap24(3, 3, [](int x, int y) { return Marked(x, y, 3, 3); }));
    WriteFileBytes(dir / "mono.bmp", PaletteBitmap(8, 2, 1, {RGB(0, 0, 0), RGB(255, 255, 255)}, [](int, int) { return 0; }));
    TBitmap bitmap;
    bitmap.LoadFromFile(dir / "a.bmp");
    EXPECT_EQ(bitmap.TransparentColor(), static_cast<TColor>(kBlue));
    bitmap.SetTransparentColor(clWhite);
    EXPECT_EQ(bitmap.TransparentColor(), clWhite);
    TBitmap copy;
    copy.Assign(bitmap);
    EXPECT_EQ(copy.TransparentColor(), clWhite);

    TBitmap mono;
    mono.LoadFromFile(dir / "mono.bmp");
    EXPECT_TRUE(mono.Monochrome());
    EXPECT_EQ(mono.TransparentColor(), clWhite);
}

TEST(Bitmap, AssignCopiesPixelsAndSourceAndStaysIndependent) {
    TempDir dir;
    WriteFileBytes(dir / "a.bmp", Bitmap24(4, 2, [](int x, int y) { return Marked(x, y, 4, 2); }));
    TBitmap original;
    original.LoadFromFile(dir / "a.bmp");
    TPicture picture;
    picture.Bitmap().Assign(original);
    TPicture copy;
    copy.Assign(picture);
    EXPECT_EQ(copy.Width(), 4);
    EXPECT_EQ(copy.Bitmap().Source(), dir / "a.bmp");
    EXPECT_EQ(PixelAt(copy.Bitmap(), 0, 1), kBlue);
    original.Canvas().Brush().SetColor(clBlack);
    original.Canvas().FillRect(RECT{0, 0, 4, 2});
    EXPECT_EQ(PixelAt(copy.Bitmap(), 0, 1), kBlue);
    EXPECT_EQ(PixelAt(copy.Bitmap(), 3, 0), kGreen);
}

TEST(Bitmap, SwitchingAPaletteBitmapTo24BitsAndBackKeepsEveryPixel) {
    TempDir dir;
    const std::vector<COLORREF> palette = {RGB(1, 2, 3), RGB(200, 100, 50), RGB(7, 250, 9), RGB(255, 255, 255)};
    auto index = [](int x, int y) { return (x + 2 * y) % 4; };
    WriteFileBytes(dir / "p.bmp", PaletteBitmap(7, 3, 8, palette, index));
    TBitmap bitmap;
    bitmap.LoadFromFile(dir / "p.bmp");
    ASSERT_EQ(bitmap.PixelFormat(), pf8bit);
    EXPECT_EQ(bitmap.ScanLine(1)[3], index(3, 1));

    bitmap.SetPixelFormat(pf24bit);
    ASSERT_EQ(bitmap.PixelFormat(), pf24bit);
    for (int y = 0; y < 3; ++y) {
        const unsigned char* row = bitmap.ScanLine(y);
        for (int x = 0; x < 7; ++x) {
            COLORREF c = palette[static_cast<size_t>(index(x, y))];
            ASSERT_EQ(row[3 * x], GetBValue(c)) << x << "," << y;
            ASSERT_EQ(row[3 * x + 1], GetGValue(c));
            ASSERT_EQ(row[3 * x + 2], GetRValue(c));
        }
    }
    bitmap.SetPixelFormat(pf8bit);
    ASSERT_EQ(bitmap.PixelFormat(), pf8bit);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) ASSERT_EQ(PixelAt(bitmap, x, y), palette[static_cast<size_t>(index(x, y))]);
    EXPECT_THROW(bitmap.ScanLine(3), Exception);
    EXPECT_THROW(bitmap.ScanLine(-1), Exception);
}

TEST(Bitmap, ResizingKeepsThePixelsAtTheTopLeftAndStretchDrawFillsANewSize) {
    TempDir dir;
    WriteFileBytes(dir / "a.bmp", Bitmap24(4, 4, [](int x, int) { return x < 2 ? kRed : kGreen; }));
    TBitmap bitmap;
    bitmap.LoadFromFile(dir / "a.bmp");
    TBitmap old;
    old.Assign(bitmap);
    bitmap.SetWidth(8);
    EXPECT_EQ(bitmap.Width(), 8);
    EXPECT_EQ(bitmap.Height(), 4);
    EXPECT_EQ(PixelAt(bitmap, 1, 1), kRed);
    EXPECT_EQ(PixelAt(bitmap, 3, 1), kGreen);
    EXPECT_EQ(bitmap.Source(), dir / "a.bmp");
    bitmap.Canvas().StretchDraw(RECT{0, 0, 8, 4}, old);
    EXPECT_EQ(PixelAt(bitmap, 3, 2), kRed);
    EXPECT_EQ(PixelAt(bitmap, 4, 2), kGreen);
    EXPECT_EQ(PixelAt(bitmap, 7, 0), kGreen);
}
