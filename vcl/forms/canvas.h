// A drawing surface over a DC: a font and a brush, text output and
// measurement, filling and bitmap copies. A canvas without a DC measures
// text on the screen. Drawing on a canvas without a DC does nothing.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "color.h"
#include "font.h"
#include "gdi.h"

class TBitmap;

enum TBrushStyle { bsSolid, bsClear };

class TBrush {
public:
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    TBrushStyle Style() const { return m_style; }
    void SetStyle(TBrushStyle style) { m_style = style; }
    // A solid brush of Color(), made on first use. Null only when GDI refuses.
    HBRUSH Handle() const;

private:
    TColor m_color = clWhite;
    TBrushStyle m_style = bsSolid;
    mutable TBrushHandle m_handle;
};

class TCanvas {
public:
    TCanvas() = default;
    explicit TCanvas(HDC dc) : m_dc(dc) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // The DC drawn on, owned elsewhere; null for a measuring canvas.
    HDC Handle() const { return m_dc; }
    void SetHandle(HDC dc) { m_dc = dc; }

    TFont& Font() { return m_font; }
    const TFont& Font() const { return m_font; }
    TBrush& Brush() { return m_brush; }
    const TBrush& Brush() const { return m_brush; }

    // The size of one line of text in Font().
    SIZE TextExtent(const std::string& text) const;
    int TextWidth(const std::string& text) const { return TextExtent(text).cx; }
    int TextHeight(const std::string& text) const { return TextExtent(text).cy; }

    void FillRect(const RECT& rect);
    // Text in Font() and its colour with a clear background; `format` as for
    // DrawTextA (DT_CALCRECT measures into `rect`). Returns the text height.
    int DrawText(const std::string& text, RECT& rect, UINT format);
    void Draw(int x, int y, const TBitmap& bitmap);
    void StretchDraw(const RECT& rect, const TBitmap& bitmap);

    // Told after every drawing call (a bitmap's canvas tells its bitmap).
    std::function<void()> OnChange;

private:
    void Changed() {
        if (OnChange) OnChange();
    }

    HDC m_dc = nullptr;
    TFont m_font;
    TBrush m_brush;
};
