// A bitmap in memory (a DIB section): loaded from a file or a resource,
// copied, resized, switched between pixel formats, read row by row and drawn
// on through its canvas. Every bitmap also remembers the name of what it was
// loaded from (the file name or the resource name), which copies carry on:
// that is what the probe reports as the picture a control shows.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "color.h"
#include "gdi.h"
#include "sysutils.h"

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf16bit, pf24bit, pf32bit };

class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // Throws EFOpenError when the file is missing, cannot be read or holds no
    // bitmap; the bitmap is then unchanged.
    void LoadFromFile(const std::string& fileName);
    // A BITMAP resource of `module`; throws Exception when there is none.
    void LoadFromResourceName(HINSTANCE module, const std::string& name);
    // A copy of the pixels, the format, the transparent colour and the name
    // of the source.
    void Assign(const TBitmap& source);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Empty() const { return m_width == 0 || m_height == 0; }
    // Resizing keeps the pixels at the top left; new pixels are black.
    void SetWidth(int width) { SetSize(width, m_height); }
    void SetHeight(int height) { SetSize(m_width, height); }
    void SetSize(int width, int height);

    // pfDevice only for an empty bitmap. Switching to a palette format
    // maps each pixel to the nearest colour of the palette that the bitmap
    // had in that format before, or of a standard one; switching back and
    // forth therefore keeps every pixel of a palette bitmap.
    TPixelFormat PixelFormat() const;
    void SetPixelFormat(TPixelFormat format);
    bool Monochrome() const { return m_bitsPerPixel == 1; }

    // The pixel bytes of one row, 0 being the top row, in the current pixel
    // format. Valid until the bitmap is next resized, reformatted or loaded.
    // Throws Exception on a row out of range.
    unsigned char* ScanLine(int row);

    // The colour that counts as transparent: the one set, or by default the
    // colour of the bottom-left pixel (white for a monochrome bitmap).
    TColor TransparentColor() const;
    void SetTransparentColor(TColor color);

    HBITMAP Handle() const { return m_handle.Get(); }
    // A new bitmap with the same pixels and format, owned by the caller and
    // selected into no DC (what image lists and regions want).
    TBitmapHandle CopyHandle() const;
    // A memory DC with the bitmap selected, for copying from it.
    HDC DC() const { return m_dc.Get(); }
    // Draws on the bitmap; every drawing call tells OnChange.
    TCanvas& Canvas() { return m_canvas; }

    // The file or resource the pixels came from; empty for a bitmap made by code.
    const std::string& Source() const { return m_source; }

    // Told after every change of the pixels or the size.
    std::function<void()> OnChange;

private:
    void Replace(TBitmapHandle handle);
    void Changed();
    static TBitmapHandle CreateSection(int width, int height, int bitsPerPixel,
                                       const std::vector<RGBQUAD>& colors, void** bits);
    int Stride() const { return ((m_width * m_bitsPerPixel + 31) / 32) * 4; }
    // Copies the rows of `source` (same size and format) into the bits of a
    // bottom-up section.
    static void CopyRows(const TBitmap& source, unsigned char* target);

    TBitmapHandle m_handle;
    TMemoryDC m_dc;
    HGDIOBJ m_initialBitmap = nullptr;
    TCanvas m_canvas;
    unsigned char* m_bits = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_bitsPerPixel = 24;
    bool m_topDown = false;
    std::vector<RGBQUAD> m_colors;        // the palette of the current format
    std::vector<RGBQUAD> m_savedPalette;  // the last palette, kept across a switch to more bits
    int m_savedPaletteBits = 0;
    bool m_fixedTransparent = false;
    TColor m_transparentColor = clWhite;
    std::string m_source;
};
