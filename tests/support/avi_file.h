// An uncompressed AVI file (24-bit frames, one video stream, an index), as
// the system's animation control plays it, for tests that need one.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace testing_support {

// `frames` frames of width x height; pixel(frame, x, y) gives each pixel's
// colour, y = 0 the top row.
std::string AviFile(int width, int height, int frames, const std::function<COLORREF(int frame, int x, int y)>& pixel);

}  // namespace testing_support
