#include "canvas.h"

#include "bitmap.h"

void TBrush::SetColor(TColor color) {
    if (color == m_color) return;
    m_color = color;
    m_handle.Reset();
}

HBRUSH TBrush::Handle() const {
    if (!m_handle) m_handle.Reset(CreateSolidBrush(ColorToRGB(m_color)));
    return m_handle.Get();
}

SIZE TCanvas::TextExtent(const std::string& text) const {
    SIZE size{0, 0};
    TWindowDC screen(nullptr);
    HDC dc = m_dc ? m_dc : screen.Get();
    if (!dc) return size;
    TSelectObject font(dc, m_font.Handle());
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

void TCanvas::FillRect(const RECT& rect) {
    if (!m_dc || m_brush.Style() == bsClear) return;
    ::FillRect(m_dc, &rect, m_brush.Handle());
    Changed();
}

int TCanvas::DrawText(const std::string& text, RECT& rect, UINT format) {
    TWindowDC screen(nullptr);
    HDC dc = m_dc ? m_dc : screen.Get();
    if (!dc) return 0;
    if (!m_dc && !(format & DT_CALCRECT)) return 0;
    TSelectObject font(dc, m_font.Handle());
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColor = SetTextColor(dc, ColorToRGB(m_font.Color()));
    int height = ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    if (!(format & DT_CALCRECT)) Changed();
    return height;
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    if (!m_dc || bitmap.Empty()) return;
    BitBlt(m_dc, x, y, bitmap.Width(), bitmap.Height(), bitmap.DC(), 0, 0, SRCCOPY);
    Changed();
}

void TCanvas::StretchDraw(const RECT& rect, const TBitmap& bitmap) {
    if (!m_dc || bitmap.Empty()) return;
    int oldMode = SetStretchBltMode(m_dc, COLORONCOLOR);
    StretchBlt(m_dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, bitmap.DC(), 0, 0,
               bitmap.Width(), bitmap.Height(), SRCCOPY);
    SetStretchBltMode(m_dc, oldMode);
    Changed();
}
