// Colours as the class library writes them: 0x00BBGGRR for a fixed colour, or
// a system colour (0x80000000 | its COLOR_ index) that follows the desktop's
// scheme.
#pragma once

#include <windows.h>

#include <string>

using TColor = int;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor SystemColor(int index) { return static_cast<TColor>(0x80000000u | static_cast<unsigned>(index)); }
constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE);
constexpr TColor clWindow = SystemColor(COLOR_WINDOW);
constexpr TColor clWindowText = SystemColor(COLOR_WINDOWTEXT);
constexpr TColor clBtnText = SystemColor(COLOR_BTNTEXT);
constexpr TColor clGrayText = SystemColor(COLOR_GRAYTEXT);
constexpr TColor clHighlight = SystemColor(COLOR_HIGHLIGHT);
constexpr TColor clHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT);
constexpr TColor clInfoBk = SystemColor(COLOR_INFOBK);

// The colour as RGB for GDI: system colours resolved through GetSysColor.
COLORREF ColorToRGB(TColor color);

// Reads a colour of a form layout: a named colour such as "clWhite" or
// "clBtnFace". False when the name is not one of the constants above.
bool IdentToColor(const std::string& name, TColor& color);
// The name of a colour above, or its value as "$00BBGGRR" when it has none.
std::string ColorToString(TColor color);
