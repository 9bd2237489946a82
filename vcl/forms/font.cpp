#include "font.h"

#include "layout.h"
#include "sysutils.h"

namespace {

int ScreenPixelsPerInch() {
    TWindowDC screen(nullptr);
    return screen.IsValid() ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 96;
}

}  // namespace

void TFont::Changed() {
    m_handle.Reset();
    if (OnChange) OnChange();
}

void TFont::SetName(const std::string& name) {
    if (name == m_name) return;
    m_name = name;
    Changed();
}

void TFont::SetHeight(int height) {
    if (height == m_height) return;
    m_height = height;
    Changed();
}

int TFont::Size() const { return -MulDiv(m_height, 72, ScreenPixelsPerInch()); }

void TFont::SetSize(int points) { SetHeight(-MulDiv(points, ScreenPixelsPerInch(), 72)); }

void TFont::SetColor(TColor color) {
    if (color == m_color) return;
    m_color = color;
    if (OnChange) OnChange();
}

void TFont::SetCharset(int charset) {
    if (charset == m_charset) return;
    m_charset = charset;
    Changed();
}

void TFont::SetStyle(unsigned style) {
    if (style == m_style) return;
    m_style = style;
    Changed();
}

void TFont::Assign(const TFont& other) {
    if (&other == this) return;
    m_name = other.m_name;
    m_height = other.m_height;
    m_color = other.m_color;
    m_charset = other.m_charset;
    m_style = other.m_style;
    Changed();
}

HFONT TFont::Handle() const {
    if (!m_handle) {
        LOGFONTA lf{};
        lf.lfHeight = m_height;
        lf.lfWeight = (m_style & fsBold) ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = (m_style & fsItalic) ? TRUE : FALSE;
        lf.lfUnderline = (m_style & fsUnderline) ? TRUE : FALSE;
        lf.lfStrikeOut = (m_style & fsStrikeOut) ? TRUE : FALSE;
        lf.lfCharSet = static_cast<BYTE>(m_charset);
        lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
        lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        lf.lfQuality = DEFAULT_QUALITY;
        lf.lfPitchAndFamily = DEFAULT_PITCH;
        lstrcpynA(lf.lfFaceName, m_name.c_str(), LF_FACESIZE);
        m_handle.Reset(CreateFontIndirectA(&lf));
    }
    return m_handle.Get();
}

bool TFont::SetDesignProperty(const std::string& name, const TLayoutValue& value) {
    if (name == "Name") {
        SetName(value.AsText(name));
    } else if (name == "Height") {
        SetHeight(value.AsInt(name));
    } else if (name == "Size") {
        SetSize(value.AsInt(name));
    } else if (name == "Color") {
        SetColor(value.AsColor(name));
    } else if (name == "Charset") {
        SetCharset(value.AsInt(name));
    } else if (name == "Style") {
        SetStyle(DesignSet<TFontStyle>(
            value, name,
            {{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}}));
    } else {
        return false;
    }
    return true;
}

bool TFont::ProbeProperty(const std::string& name, std::string& value) const {
    if (name == "Name") {
        value = m_name;
    } else if (name == "Height") {
        value = IntToStr(m_height);
    } else if (name == "Color") {
        value = ColorToString(m_color);
    } else if (name == "Charset") {
        value = IntToStr(m_charset);
    } else if (name == "Bold") {
        value = (m_style & fsBold) ? "True" : "False";
    } else {
        return false;
    }
    return true;
}
