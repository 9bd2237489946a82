// Window shapes cut from pictures: the region of a bitmap's opaque pixels,
// fitting it onto a window, and dragging the window by its picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "custom_window_maker.h"
#include "sample_form.h"
#include "support/bitmap_files.h"
#include "support/test_support.h"
#include "win_region.h"

using testing_support::Bitmap24;
using testing_support::PaletteBitmap;
using testing_support::TempDir;
using testing_support::WriteFileBytes;

namespace {

constexpr COLORREF kKey = RGB(255, 0, 255);
constexpr COLORREF kInk = RGB(10, 20, 30);

// A bitmap drawn from rows of text: '.' the key colour, 'o' one step off it,
// anything else ink.
std::string BitmapFile(const std::vector<std::string>& rows) {
    int height = static_cast<int>(rows.size());
    int width = height ? static_cast<int>(rows[0].size()) : 0;
    return Bitmap24(width, height, [&](int x, int y) {
        char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
        return c == '.' ? kKey : c == 'o' ? RGB(254, 0, 255) : kInk;
    });
}

// The region as rows: '#' inside, '.' outside, over width x height pixels.
std::vector<std::string> Mask(HRGN region, int width, int height) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) row += PtInRegion(region, x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

bool IsEmpty(HRGN region) {
    RECT box;
    return GetRgnBox(region, &box) == NULLREGION;
}

class Pictures : public ::testing::Test {
protected:
    TBitmap& Load(const std::string& bytes) {
        WriteFileBytes(dir / "picture.bmp", bytes);
        bitmap = std::make_unique<TBitmap>();
        bitmap->LoadFromFile(dir / "picture.bmp");
        return *bitmap;
    }
    TempDir dir;
    std::unique_ptr<TBitmap> bitmap;
};

struct RegionCase {
    const char* name;
    std::vector<std::string> picture;  // '.' transparent
    std::vector<std::string> expected;
};

class RegionFromBitmap : public Pictures, public ::testing::WithParamInterface<RegionCase> {};

}  // namespace

TEST_P(RegionFromBitmap, HoldsExactlyTheOpaquePixels) {
    const RegionCase& c = GetParam();
    TBitmap& picture = Load(BitmapFile(c.picture));
    lumo::WinRegion region(&picture, static_cast<TColor>(kKey));
    int width = static_cast<int>(c.picture[0].size());
    int height = static_cast<int>(c.picture.size());
    EXPECT_EQ(Mask(region.Handle(), width + 1, height + 1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegionFromBitmap,
    ::testing::Values(
        RegionCase{"no_transparent_pixel", {"xxx", "xxx"}, {"###.", "###.", "...."}},
        RegionCase{"runs_at_both_edges", {"..xx..", "x....x"}, {"..##...", "#....#.", "......."}},
        RegionCase{"two_runs_around_one_opaque_pixel", {"..x..x"}, {"..#..#.", "......."}},
        RegionCase{"one_step_off_the_key_stays", {".o."}, {".#..", "...."}},
        RegionCase{"rounded_corners", {".xx.", "xxxx", ".xx."}, {".##..", "####.", ".##..", "....."}}),
    [](const ::testing::TestParamInfo<RegionCase>& info) { return std::string(info.param.name); });

TEST_F(Pictures, AWhollyTransparentOrEmptyBitmapGivesAnEmptyRegion) {
    lumo::WinRegion transparent(&Load(BitmapFile({"...", "..."})), static_cast<TColor>(kKey));
    EXPECT_TRUE(IsEmpty(transparent.Handle()));
    TBitmap empty;
    lumo::WinRegion none(&empty, static_cast<TColor>(kKey));
    EXPECT_TRUE(IsEmpty(none.Handle()));
    EXPECT_TRUE(IsEmpty(lumo::WinRegion().Handle()));
}

TEST_F(Pictures, APaletteBitmapIsScannedAtTwentyFourBitsAndKeepsItsFormat) {
    TBitmap& picture = Load(PaletteBitmap(4, 2, 4, {kInk, kKey}, [](int x, int y) { return (x + y) % 2; }));
    ASSERT_EQ(picture.PixelFormat(), pf4bit);
    lumo::WinRegion region(&picture, static_cast<TColor>(kKey));
    EXPECT_EQ(picture.PixelFormat(), pf4bit);
    EXPECT_EQ(Mask(region.Handle(), 4, 2), (std::vector<std::string>{"#.#.", ".#.#"}));
    EXPECT_EQ(GetPixel(picture.DC(), 1, 0), kKey);
}

TEST_F(Pictures, CopiesOwnRegionsOfTheirOwnAndSubtractionCutsOnlyTheOne) {
    lumo::WinRegion full(&Load(BitmapFile({"xxx"})), static_cast<TColor>(kKey));
    lumo::WinRegion copy(full);
    EXPECT_NE(copy.Handle(), full.Handle());
    lumo::WinRegion left(&Load(BitmapFile({"x.."})), static_cast<TColor>(kKey));
    copy -= left;
    EXPECT_EQ(Mask(copy.Handle(), 3, 1), (std::vector<std::string>{".##"}));
    EXPECT_EQ(Mask(full.Handle(), 3, 1), (std::vector<std::string>{"###"}));
    TRegionHandle handed = full.CopyHandle();
    EXPECT_NE(handed.Get(), full.Handle());
    EXPECT_EQ(Mask(handed.Get(), 3, 1), (std::vector<std::string>{"###"}));
}

namespace {

// A form with a caption and border, its picture placed inside the client area.
const char* kShapedForm =
    "object SampleForm: TSampleForm\n"
    "  BorderStyle = bsSingle\n"
    "  ClientWidth = 120\n"
    "  ClientHeight = 90\n"
    "  object imgBack: TImage\n"
    "    Left = 10\n"
    "    Top = 20\n"
    "    AutoSize = True\n"
    "    OnMouseDown = imgMouseDown\n"
    "  end\n"
    "  object imgFront: TImage\n"
    "    Left = 100\n"
    "    Width = 5\n"
    "    Height = 5\n"
    "  end\n"
    "  object lblText: TLabel\n"
    "    Left = 100\n"
    "    Top = 50\n"
    "  end\n"
    "end\n";

class ShapedWindow : public Pictures {
protected:
    void SetUp() override {
        form = std::make_unique<TSampleForm>(nullptr, kShapedForm);
        form->imgBack->Picture().Bitmap().Assign(Load(BitmapFile({".xx.", "xxxx", ".xx."})));
        form->Show();
    }
    // The window's region, moved back onto the picture's own coordinates.
    std::vector<std::string> WindowShape() {
        TRegionHandle region(CreateRectRgn(0, 0, 0, 0));
        EXPECT_NE(GetWindowRgn(form->Handle(), region.Get()), ERROR);
        POINT origin{0, 0};
        ClientToScreen(form->Handle(), &origin);
        RECT outer;
        GetWindowRect(form->Handle(), &outer);
        OffsetRgn(region.Get(), -(origin.x - outer.left + 10), -(origin.y - outer.top + 20));
        return Mask(region.Get(), 5, 4);
    }

    std::unique_ptr<TSampleForm> form;
};

// Keeps the window's caption presses from starting the system's move loop and
// logs them.
std::vector<std::string>* capturedLog = nullptr;
WNDPROC formProc = nullptr;
LRESULT CALLBACK LogCaptionPress(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCLBUTTONDOWN) {
        capturedLog->push_back(wParam == HTCAPTION ? "move" : "nc press");
        return 0;
    }
    return CallWindowProcA(formProc, window, message, wParam, lParam);
}

}  // namespace

TEST_F(ShapedWindow, TheWindowShowsThePictureWhereItLiesBelowTheCaptionAndBorder) {
    CustomWindowMaker maker(form.get(), form->imgBack);
    EXPECT_FALSE(maker.IsApplied());
    maker.Apply();  // the bottom-left pixel is the key
    EXPECT_TRUE(maker.IsApplied());
    const std::vector<std::string> shape{".##..", "####.", ".##..", "....."};
    EXPECT_EQ(WindowShape(), shape);
    maker.Apply(static_cast<TColor>(kInk));
    EXPECT_EQ(WindowShape(), shape);
}

TEST_F(ShapedWindow, ALeftPressMovesTheWindowBeforeThePicturesOwnHandlerRuns) {
    capturedLog = &form->log;
    formProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(form->Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LogCaptionPress)));
    {
        CustomWindowMaker maker(form.get(), form->imgBack);
        maker.Apply();
        form->imgBack->OnMouseDown(form->imgBack, mbLeft, TShiftState(ssLeft), 3, 1);
        form->imgBack->OnMouseDown(form->imgBack, mbRight, TShiftState(ssRight), 2, 2);
        EXPECT_EQ(form->log, (std::vector<std::string>{"move", "down imgBack 0 8 3,1", "down imgBack 1 16 2,2"}));
    }
    form->log.clear();
    form->imgBack->OnMouseDown(form->imgBack, mbLeft, TShiftState(ssLeft), 1, 1);
    EXPECT_EQ(form->log, (std::vector<std::string>{"down imgBack 0 8 1,1"}));
    SetWindowLongPtrA(form->Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(formProc));
}

TEST(GetWindowFrameOffset, IsNoneForTheLibrarysWindows) {
    TSampleForm form(nullptr, kShapedForm);
    int dx = -1, dy = -1;
    lumo::GetWindowFrameOffset(&form, &dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
}
