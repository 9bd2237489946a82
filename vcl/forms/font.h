// A font description (name, height, colour, character set, style) and the
// GDI font made from it on first use. Every change tells OnChange, so that
// the control showing the font can follow.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "color.h"
#include "gdi.h"

class TLayoutValue;

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

class TFont {
public:
    // MS Sans Serif, height -11, the default character set, window text colour.
    TFont() = default;
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name);
    // Negative: the height of the characters in pixels; positive: of the cell.
    int Height() const { return m_height; }
    void SetHeight(int height);
    // In points on the screen (96 pixels per inch under the default setting).
    int Size() const;
    void SetSize(int points);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    int Charset() const { return m_charset; }
    void SetCharset(int charset);
    unsigned Style() const { return m_style; }
    void SetStyle(unsigned style);

    // Takes every value of `other` (OnChange stays), then tells OnChange.
    void Assign(const TFont& other);
    // The GDI font, made again after a change. Null only when GDI refuses.
    HFONT Handle() const;

    std::function<void()> OnChange;

    // "Name", "Height", "Size", "Color", "Charset", "Style" of a layout or a
    // probe. SetDesignProperty throws EFormLayoutError on a bad value.
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value);
    bool ProbeProperty(const std::string& name, std::string& value) const;

private:
    void Changed();

    std::string m_name = "MS Sans Serif";
    int m_height = -11;
    TColor m_color = clWindowText;
    int m_charset = DEFAULT_CHARSET;
    unsigned m_style = 0;
    mutable TFontHandle m_handle;
};
