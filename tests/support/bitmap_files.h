// Bitmap files for the tests, written byte by byte: 24 bits per pixel, or
// with a palette of 1 to 8 bits.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// pixel(x, y), y = 0 the top row, gives each pixel's colour.
std::string Bitmap24(int width, int height, const std::function<COLORREF(int x, int y)>& pixel);
// index(x, y) gives each pixel's palette index.
std::string PaletteBitmap(int width, int height, int bits, const std::vector<COLORREF>& palette,
                          const std::function<int(int x, int y)>& index);

}  // namespace testing_support
