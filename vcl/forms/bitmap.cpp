/*
 * Keeps a DIB section selected into one memory DC, which the canvas draws on. Loading, copying,
 * resizing and converting each obtain a complete new section and pass it to Replace, which swaps
 * it in and reads size, depth and palette back from it; Changed then tells the listener. Code that
 * touches the pixel bytes directly calls GdiFlush first, because GDI may still hold batched
 * drawing.
 */
#include "bitmap.h"

#include <algorithm>
#include <cstring>

namespace {

int BitsOf(TPixelFormat format) {
    switch (format) {
        case pf1bit: return 1;
        case pf4bit: return 4;
        case pf8bit: return 8;
        case pf16bit: return 16;
        case pf32bit: return 32;
        // Both pf24bit and pfDevice end up here.
        default: return 24;
    }
}

RGBQUAD Rgb(int r, int g, int b) {
    RGBQUAD q{};
    q.rgbRed = static_cast<BYTE>(r);
    q.rgbGreen = static_cast<BYTE>(g);
    q.rgbBlue = static_cast<BYTE>(b);
    return q;
}

// The palette a bitmap gets when it first takes a palette format: black and
// white; the 16 colours of the standard VGA palette; a 6x6x6 colour cube
// followed by 40 greys.
std::vector<RGBQUAD> StandardPalette(int bits) {
    std::vector<RGBQUAD> colors;
    if (bits == 1) {
        colors = {Rgb(0, 0, 0), Rgb(255, 255, 255)};
    } else if (bits == 4) {
        static const int vga[16][3] = {{0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                       {0, 0, 128},   {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                       {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
                                       {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        for (const auto& c : vga) colors.push_back(Rgb(c[0], c[1], c[2]));
    } else if (bits == 8) {
        // Steps of 51 span 0 to 255 in six levels, and 216 cube colours plus 40 greys fill all 256
        // entries. The cube colour with r = 1, g = 2, b = 3 lands at index 36 + 12 + 3 = 51.
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b) colors.push_back(Rgb(r * 51, g * 51, b * 51));
        for (int i = 0; i < 40; ++i) colors.push_back(Rgb(i * 255 / 39, i * 255 / 39, i * 255 / 39));
    }
    return colors;
}

std::string LastErrorText() {
    // Read before anything else, since later system calls may overwrite it.
    DWORD code = GetLastError();
    char* text = nullptr;
    DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = n ? std::string(text, n) : std::string();
    // FormatMessage allocated this buffer itself, and LocalFree is the matching release.
    if (text) LocalFree(text);
    return TrimRight(message);
}

}  // namespace

TBitmap::TBitmap() {
    // The canvas is tied to the DC and not to a bitmap, so it stays usable when Replace selects
    // another section.
    m_canvas.SetHandle(m_dc.Get());
    m_canvas.OnChange = [this] { Changed(); };
}

TBitmap::~TBitmap() {
    // GDI doesn't delete a bitmap that is selected into a DC, so the DC's own bitmap goes back
    // before the members are destroyed.
    if (m_initialBitmap) SelectObject(m_dc.Get(), m_initialBitmap);
}

// Makes a bottom-up section, as the height is positive. A width or height of zero or less gives an
// empty handle and null bits, which callers treat as an empty bitmap.
TBitmapHandle TBitmap::CreateSection(int width, int height, int bitsPerPixel, const std::vector<RGBQUAD>& colors,
                                     void** bits) {
    *bits = nullptr;
    if (width <= 0 || height <= 0) return TBitmapHandle();
    // BITMAPINFO declares room for a single colour, so the buffer is sized by hand: 256 colours
    // take 40 + 1024 bytes.
    std::vector<unsigned char> info(sizeof(BITMAPINFOHEADER) + colors.size() * sizeof(RGBQUAD));
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = width;
    header->biHeight = height;
    header->biPlanes = 1;
    header->biBitCount = static_cast<WORD>(bitsPerPixel);
    header->biCompression = BI_RGB;
    header->biClrUsed = static_cast<DWORD>(colors.size());
    if (!colors.empty()) std::memcpy(header + 1, colors.data(), colors.size() * sizeof(RGBQUAD));
    return TBitmapHandle(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS, bits,
                                          nullptr, 0));
}

void TBitmap::Replace(TBitmapHandle handle) {
    // The new section is selected before the assignment to m_handle lets go of the old one, which
    // must be out of the DC by then. An empty handle puts the DC's initial bitmap back.
    HGDIOBJ previous = SelectObject(m_dc.Get(), handle ? static_cast<HGDIOBJ>(handle.Get()) : m_initialBitmap);
    // Only the first selection returns the bitmap the DC was created with; later ones return our
    // own sections.
    if (!m_initialBitmap) m_initialBitmap = previous;
    m_handle = std::move(handle);
    m_bits = nullptr;
    m_width = m_height = 0;
    m_topDown = false;
    m_colors.clear();
    DIBSECTION section{};
    // GetObject fills a whole DIBSECTION only for a DIB section; for another kind of bitmap the
    // size differs and the object stays empty.
    if (m_handle && GetObjectA(m_handle.Get(), sizeof section, &section) == sizeof section) {
        m_bits = static_cast<unsigned char*>(section.dsBm.bmBits);
        m_width = section.dsBm.bmWidth;
        m_height = section.dsBm.bmHeight;
        m_bitsPerPixel = section.dsBm.bmBitsPixel;
        m_topDown = section.dsBmih.biHeight < 0;
        if (m_bitsPerPixel <= 8) {
            // Room for the largest palette of the depth, 16 colours at 4 bits, then cut to the
            // number the DC reports. The section has to be selected already, because the table is
            // read through the DC.
            m_colors.resize(static_cast<size_t>(1) << m_bitsPerPixel);
            UINT n = GetDIBColorTable(m_dc.Get(), 0, static_cast<UINT>(m_colors.size()), m_colors.data());
            m_colors.resize(n);
        }
    }
}

void TBitmap::Changed() {
    if (OnChange) OnChange();
}

void TBitmap::LoadFromFile(const std::string& fileName) {
    HANDLE loaded = LoadImageA(nullptr, fileName.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    if (!loaded) {
        std::string reason = FileExists(fileName) ? "It holds no bitmap that can be read." : LastErrorText();
        throw EFOpenError("Cannot open file \"" + fileName + "\". " + reason);
    }
    Replace(TBitmapHandle(static_cast<HBITMAP>(loaded)));
    m_source = fileName;
    Changed();
}

void TBitmap::LoadFromResourceName(HINSTANCE module, const std::string& name) {
    HANDLE loaded = LoadImageA(module, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (!loaded) throw Exception("Resource " + name + " not found");
    Replace(TBitmapHandle(static_cast<HBITMAP>(loaded)));
    m_source = name;
    Changed();
}

void TBitmap::Assign(const TBitmap& source) {
    if (&source == this) return;
    void* bits = nullptr;
    TBitmapHandle copy = CreateSection(source.m_width, source.m_height, source.m_bitsPerPixel, source.m_colors, &bits);
    int bitsPerPixel = source.m_bitsPerPixel;
    Replace(std::move(copy));
    // Replace leaves the depth alone when the handle is empty, so an empty source passes its
    // format on here.
    m_bitsPerPixel = bitsPerPixel;
    if (m_bits && source.m_bits) CopyRows(source, m_bits);
    m_savedPalette = source.m_savedPalette;
    m_savedPaletteBits = source.m_savedPaletteBits;
    m_fixedTransparent = source.m_fixedTransparent;
    m_transparentColor = source.m_transparentColor;
    m_source = source.m_source;
    Changed();
}

void TBitmap::CopyRows(const TBitmap& source, unsigned char* target) {
    GdiFlush();
    int stride = source.Stride();
    for (int row = 0; row < source.m_height; ++row) {
        int from = source.m_topDown ? row : source.m_height - 1 - row;
        std::memcpy(target + static_cast<size_t>(source.m_height - 1 - row) * stride,
                    source.m_bits + static_cast<size_t>(from) * stride, static_cast<size_t>(stride));
    }
}

TBitmapHandle TBitmap::CopyHandle() const {
    void* bits = nullptr;
    TBitmapHandle copy = CreateSection(m_width, m_height, m_bitsPerPixel, m_colors, &bits);
    if (copy && m_bits) CopyRows(*this, static_cast<unsigned char*>(bits));
    return copy;
}

void TBitmap::SetSize(int width, int height) {
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    // Compared after clamping, so a negative size on an already empty 0 by 0 bitmap changes
    // nothing and tells nobody.
    if (width == m_width && height == m_height) return;
    void* bits = nullptr;
    TBitmapHandle resized = CreateSection(width, height, m_bitsPerPixel, m_colors, &bits);
    if (resized && !Empty()) {
        TMemoryDC target;
        // Declared after the DC, so it is undone first. The section must be out of this DC before
        // Replace selects it, since a bitmap can be in only one DC at a time.
        TSelectObject select(target.Get(), resized.Get());
        // Copies just the overlap: going from 10x10 to 6x20 moves 6x10 pixels.
        BitBlt(target.Get(), 0, 0, std::min(width, m_width), std::min(height, m_height), m_dc.Get(), 0, 0, SRCCOPY);
    }
    int bitsPerPixel = m_bitsPerPixel;
    Replace(std::move(resized));
    m_bitsPerPixel = bitsPerPixel;
    Changed();
}

TPixelFormat TBitmap::PixelFormat() const {
    if (Empty()) return pfDevice;
    switch (m_bitsPerPixel) {
        case 1: return pf1bit;
        case 4: return pf4bit;
        case 8: return pf8bit;
        case 16: return pf16bit;
        case 32: return pf32bit;
        default: return pf24bit;
    }
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
    int bits = BitsOf(format);
    if (bits == m_bitsPerPixel && !Empty()) return;
    // Remembers the palette with its depth before the switch. Going from 8 to 24 bits and back
    // finds a saved depth of 8 and reuses those colours, so BitBlt can match each pixel exactly.
    if (m_bitsPerPixel <= 8 && !m_colors.empty()) {
        m_savedPalette = m_colors;
        m_savedPaletteBits = m_bitsPerPixel;
    }
    if (Empty()) {
        // There are no pixels to convert; the depth is kept for the section that SetSize creates
        // later.
        m_bitsPerPixel = bits;
        return;
    }
    std::vector<RGBQUAD> colors;
    if (bits <= 8) colors = m_savedPaletteBits == bits ? m_savedPalette : StandardPalette(bits);
    void* newBits = nullptr;
    TBitmapHandle converted = CreateSection(m_width, m_height, bits, colors, &newBits);
    // Thrown before Replace, so the pixels and the format stay as they were.
    if (!converted) throw Exception("Cannot change the pixel format of a bitmap");
    {
        TMemoryDC target;
        // The enclosing block ends this selection before Replace puts the section into the
        // bitmap's own DC.
        TSelectObject select(target.Get(), converted.Get());
        BitBlt(target.Get(), 0, 0, m_width, m_height, m_dc.Get(), 0, 0, SRCCOPY);
    }
    Replace(std::move(converted));
    Changed();
}

unsigned char* TBitmap::ScanLine(int row) {
    if (row < 0 || row >= m_height || !m_bits) throw Exception("Scan line index out of range");
    GdiFlush();
    int line = m_topDown ? row : m_height - 1 - row;
    return m_bits + static_cast<size_t>(line) * Stride();
}

TColor TBitmap::TransparentColor() const {
    if (m_fixedTransparent) return m_transparentColor;
    if (Empty() || Monochrome()) return clWhite;
    GdiFlush();
    // DC coordinates run downwards whatever the row order in memory, so this is the bottom-left
    // pixel.
    return static_cast<TColor>(GetPixel(m_dc.Get(), 0, m_height - 1));
}

void TBitmap::SetTransparentColor(TColor color) {
    // From here on the colour no longer follows the bottom-left pixel. OnChange isn't called, as
    // no pixel changes.
    m_fixedTransparent = true;
    m_transparentColor = color;
}
