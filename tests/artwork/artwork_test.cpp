#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/user_handles.h"
#include "support/test_support.h"

using testing_support::DeliverablesDir;

namespace {

// A loaded bitmap: its size, its own depth and its pixels as 0x00RRGGBB, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    int bits = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Picture Read(TBitmapHandle bitmap) {
    if (!bitmap) throw std::runtime_error("the bitmap did not load");
    DIBSECTION section{};
    if (GetObjectA(bitmap.Get(), sizeof section, &section) != sizeof section)
        throw std::runtime_error("not a device-independent bitmap");
    Picture picture;
    picture.width = section.dsBm.bmWidth;
    picture.height = section.dsBm.bmHeight;
    picture.bits = section.dsBm.bmBitsPixel;
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const int rows = GetDIBits(TWindowDC(nullptr).Get(), bitmap.Get(), 0, picture.height, picture.pixels.data(), &info,
                               DIB_RGB_COLORS);
    if (rows != picture.height) throw std::runtime_error("the pixels could not be read");
    for (uint32_t& pixel : picture.pixels) pixel &= 0xFFFFFF;
    return picture;
}

Picture LoadFile(const std::string& path) {
    return Read(TBitmapHandle(static_cast<HBITMAP>(
        LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION))));
}

Picture LoadResource(const std::string& name) {
    return Read(TBitmapHandle(static_cast<HBITMAP>(
        LoadImageA(GetModuleHandleA(nullptr), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))));
}

// Each pair of looks differs in some pixel.
void ExpectAllDifferent(const std::vector<Picture>& looks, const std::vector<std::string>& names) {
    for (size_t a = 0; a < looks.size(); ++a)
        for (size_t b = a + 1; b < looks.size(); ++b)
            EXPECT_NE(looks[a].pixels, looks[b].pixels) << names[a] << " looks like " << names[b];
}

// The language folder, asked of the language module beside the programs, as
// the installer asks it.
std::string LanguageFolder() {
    HMODULE module = LoadLibraryA((DeliverablesDir() + "RoRadozAver.dll").c_str());
    if (!module) throw std::runtime_error("no language module in " + DeliverablesDir());
    auto folder = reinterpret_cast<const char*(__stdcall*)()>(
        reinterpret_cast<void*>(GetProcAddress(module, "KoGetLangPathName")));
    if (!folder) throw std::runtime_error("the language module names no folder");
    return folder();
}

struct ButtonSet {
    const char* name;
    std::vector<const char*> states;
    int width;
    int height;
};

void PrintTo(const ButtonSet& set, std::ostream* os) { *os << set.name; }

class SkinBitmaps : public ::testing::TestWithParam<ButtonSet> {};

TEST_P(SkinBitmaps, EachStateLoadsWithItsSizeAndLooksDifferentAtBothDepths) {
    const ButtonSet& set = GetParam();
    const std::string folder = LanguageFolder();
    for (const std::string sub : {"\\", "\\16\\"}) {
        SCOPED_TRACE(folder + sub);
        std::vector<Picture> looks;
        std::vector<std::string> names;
        for (const char* state : set.states) {
            names.push_back(std::string(set.name) + "_" + state + ".bmp");
            looks.push_back(LoadFile(folder + sub + names.back()));
            EXPECT_EQ(looks.back().width, set.width) << names.back();
            EXPECT_EQ(looks.back().height, set.height) << names.back();
            if (sub == "\\16\\") {
                EXPECT_EQ(looks.back().bits, 4) << names.back();
            } else {
                EXPECT_GT(looks.back().bits, 8) << names.back();
            }
        }
        ExpectAllDifferent(looks, names);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, SkinBitmaps,
                         ::testing::Values(ButtonSet{"go", {"n", "o", "d", "ue"}, 72, 26},
                                           ButtonSet{"cancel", {"n", "o", "d", "ue"}, 72, 26},
                                           ButtonSet{"pause", {"n", "o", "d"}, 72, 26},
                                           ButtonSet{"continue", {"n", "o", "d"}, 72, 26},
                                           ButtonSet{"cfg_yes", {"n", "o", "d"}, 76, 22},
                                           ButtonSet{"cfg_no", {"n", "o", "d"}, 76, 22},
                                           ButtonSet{"cfg_ok", {"n", "o", "d"}, 76, 22}));

struct EmbeddedSet {
    const char* what;
    std::vector<const char*> resources;  // the looks of one picture; one for a plain picture
    int width;
    int height;
    bool shaped;  // the bottom-left pixel's colour cuts the window's shape out
    bool twins;   // each also as a 16-colour picture, named with "16" appended
};

void PrintTo(const EmbeddedSet& set, std::ostream* os) { *os << set.what; }

class EmbeddedPictures : public ::testing::TestWithParam<EmbeddedSet> {};

// The transparent pixels of a shaped picture: in each corner, and few.
std::set<size_t> TransparentPixels(const Picture& p) {
    const uint32_t transparent = p.At(0, p.height - 1);
    std::set<size_t> cut;
    for (size_t i = 0; i < p.pixels.size(); ++i)
        if (p.pixels[i] == transparent) cut.insert(i);
    EXPECT_EQ(p.At(0, 0), transparent);
    EXPECT_EQ(p.At(p.width - 1, 0), transparent);
    EXPECT_EQ(p.At(p.width - 1, p.height - 1), transparent);
    EXPECT_NE(p.At(p.width / 2, p.height / 2), transparent);
    EXPECT_LT(cut.size(), p.pixels.size() / 20) << "most of the window should stay";
    return cut;
}

TEST_P(EmbeddedPictures, LoadFromTheResourcesWithTheirSizeLooksAndShape) {
    const EmbeddedSet& set = GetParam();
    std::vector<std::string> variants = {""};
    if (set.twins) variants.push_back("16");
    std::vector<std::set<size_t>> shapes;
    for (const std::string& variant : variants) {
        std::vector<Picture> looks;
        std::vector<std::string> names;
        for (const char* resource : set.resources) {
            names.push_back(resource + variant);
            looks.push_back(LoadResource(names.back()));
            EXPECT_EQ(looks.back().width, set.width) << names.back();
            EXPECT_EQ(looks.back().height, set.height) << names.back();
            if (variant == "16") {
                EXPECT_EQ(looks.back().bits, 4) << names.back();
            }
        }
        ExpectAllDifferent(looks, names);
        if (set.shaped) shapes.push_back(TransparentPixels(looks.front()));
    }
    if (shapes.size() == 2) {
        EXPECT_EQ(shapes[0], shapes[1]) << "both depths must give the window one shape";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Installer, EmbeddedPictures,
    ::testing::Values(EmbeddedSet{"main background", {"MAIN_BG"}, 650, 383, true, true},
                      EmbeddedSet{"minimise", {"MINI_UP", "MINI_OVER", "MINI_DOWN"}, 19, 19, false, true},
                      EmbeddedSet{"close", {"CLOSE_UP", "CLOSE_OVER", "CLOSE_DOWN"}, 19, 19, false, true},
                      EmbeddedSet{"message background", {"MESSAGE_BG"}, 354, 46, false, true},
                      EmbeddedSet{"wizard", {"WIZARD"}, 147, 32, false, true},
                      EmbeddedSet{"logo", {"LOGO"}, 145, 30, false, true},
                      EmbeddedSet{"dialog background", {"DIALOG_BG"}, 420, 146, true, true},
                      EmbeddedSet{"dialog close",
                                  {"DIALOG_CLOSE_UP", "DIALOG_CLOSE_OVER", "DIALOG_CLOSE_DOWN"},
                                  17,
                                  17,
                                  false,
                                  true}));

// An image list of 16 x 16 pictures made from a strip, as the lists make it;
// the pictures of each index, drawn on white.
std::vector<Picture> StripImages(const char* resource, int count) {
    TImageListHandle list(ImageList_LoadImageA(GetModuleHandleA(nullptr), resource, 16, 0, RGB(255, 0, 255),
                                               IMAGE_BITMAP, LR_CREATEDIBSECTION));
    if (!list) throw std::runtime_error(std::string("no image list from ") + resource);
    EXPECT_EQ(ImageList_GetImageCount(list.Get()), count) << resource;
    std::vector<Picture> images;
    TWindowDC screen(nullptr);
    TMemoryDC dc(screen.Get());
    for (int i = 0; i < count; ++i) {
        TBitmapHandle canvas(CreateCompatibleBitmap(screen.Get(), 16, 16));
        {
            TSelectObject drawn(dc.Get(), canvas.Get());
            RECT all = {0, 0, 16, 16};
            FillRect(dc.Get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            ImageList_Draw(list.Get(), i, dc.Get(), 0, 0, ILD_TRANSPARENT);
        }
        HANDLE dib = CopyImage(canvas.Get(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        images.push_back(Read(TBitmapHandle(static_cast<HBITMAP>(dib))));
    }
    return images;
}

TEST(TickImages, InstallerListHasUntickedThenTickedWithAMaskedBackground) {
    const std::vector<Picture> images = StripImages("TICKS", 2);
    ASSERT_EQ(images.size(), 2u);
    ExpectAllDifferent(images, {"unticked", "ticked"});
    // The mask colour is cut out: the list's own colour shows in the corners.
    for (const Picture& image : images) EXPECT_EQ(image.At(0, 15), 0xFFFFFFu);
}

TEST(TickImages, FileListTreeHasAnUnusedImageThenUntickedAndTicked) {
    const std::vector<Picture> images = StripImages("TABULON_STATES", 3);
    ASSERT_EQ(images.size(), 3u);
    ExpectAllDifferent(images, {"unused", "unticked", "ticked"});
}

// A top-level window with an animation control that reports its notifications.
class AnimationWindow {
public:
    AnimationWindow() {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_ANIMATE_CLASS};
        InitCommonControlsEx(&controls);
        WNDCLASSA cls{};
        cls.lpfnWndProc = &AnimationWindow::Proc;
        cls.hInstance = GetModuleHandleA(nullptr);
        cls.lpszClassName = "ArtworkTestAnimationHost";
        RegisterClassA(&cls);
        m_host = CreateWindowExA(0, cls.lpszClassName, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 120,
                                 nullptr, nullptr, cls.hInstance, nullptr);
        SetWindowLongPtrA(m_host, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        m_control = CreateWindowExA(0, ANIMATE_CLASSA, "", WS_CHILD | WS_VISIBLE | ACS_TIMER, 8, 8, 10, 10, m_host,
                                    reinterpret_cast<HMENU>(1), cls.hInstance, nullptr);
    }
    ~AnimationWindow() { DestroyWindow(m_host); }

    HWND Control() const { return m_control; }
    bool Seek(int frame) { return SendMessageA(m_control, ACM_PLAY, 1, MAKELPARAM(frame, frame)) != 0; }

    // Plays the frames once; true when the control reported its start and its stop.
    bool PlayOnce(int from, int to) {
        m_started = m_stopped = false;
        if (!SendMessageA(m_control, ACM_PLAY, 1, MAKELPARAM(from, to))) return false;
        const DWORD deadline = GetTickCount() + 10000;
        MSG msg;
        while (!m_stopped && GetTickCount() < deadline) {
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
            Sleep(10);
        }
        return m_started && m_stopped;
    }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM w, LPARAM l) {
        auto* self = reinterpret_cast<AnimationWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self && message == WM_COMMAND && LOWORD(w) == 1) {
            if (HIWORD(w) == ACN_START) self->m_started = true;
            if (HIWORD(w) == ACN_STOP) self->m_stopped = true;
        }
        return DefWindowProcA(window, message, w, l);
    }

    HWND m_host = nullptr;
    HWND m_control = nullptr;
    bool m_started = false;
    bool m_stopped = false;
};

class Animations : public ::testing::TestWithParam<const char*> {};

TEST_P(Animations, OpenInTheAnimationControlWithTheirSizeAndFramesAndPlay) {
    const std::string path = DeliverablesDir() + GetParam();
    AnimationWindow window;
    ASSERT_TRUE(window.Control());
    ASSERT_TRUE(SendMessageA(window.Control(), ACM_OPENA, 0, reinterpret_cast<LPARAM>(path.c_str())))
        << path << " does not open";

    // The control takes the size of the clip.
    RECT rect;
    GetWindowRect(window.Control(), &rect);
    EXPECT_EQ(rect.right - rect.left, 314);
    EXPECT_EQ(rect.bottom - rect.top, 44);

    // A seek past the last frame fails: that gives the frame count. The
    // installer stops the animation on frame 21.
    int frames = 0;
    while (frames < 1000 && window.Seek(frames)) ++frames;
    EXPECT_GE(frames, 22);
    EXPECT_TRUE(window.PlayOnce(18, 21));
}

INSTANTIATE_TEST_SUITE_P(Progress, Animations, ::testing::Values("copy.avi", "16copy.avi"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 2) == "16" ? "SixteenColours" : "TrueColour";
                         });

}  // namespace
