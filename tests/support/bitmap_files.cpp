/*
 * Makes bitmap files as byte strings: the two public functions turn a callback's colours or
 * palette indexes into padded rows, bottom row first, and File puts the headers and the palette
 * before them. The headers need the size of the rows, so the rows are built first.
 */
#include "support/bitmap_files.h"

#include "support/little_endian.h"

namespace testing_support {

namespace {

std::string File(int width, int height, int bits, const std::vector<COLORREF>& palette, const std::string& rows) {
    std::string out = "BM";
    // The pixels follow the file header (14 bytes), the info header (40) and 4 bytes per palette
    // entry: 54 without a palette, 62 with two colours.
    unsigned offset = 14 + 40 + static_cast<unsigned>(palette.size()) * 4;
    Put32(out, offset + static_cast<unsigned>(rows.size()));
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, static_cast<unsigned>(width));
    Put32(out, static_cast<unsigned>(height));
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bits));
    Put32(out, BI_RGB);
    Put32(out, static_cast<unsigned>(rows.size()));
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, static_cast<unsigned>(palette.size()));
    Put32(out, 0);
    for (COLORREF c : palette) {
        out += static_cast<char>(GetBValue(c));
        out += static_cast<char>(GetGValue(c));
        out += static_cast<char>(GetRValue(c));
        // A palette entry has a fourth, reserved byte, unlike a 24-bit pixel.
        out += '\0';
    }
    return out + rows;
}

}  // namespace

std::string Bitmap24(int width, int height, const std::function<COLORREF(int x, int y)>& pixel) {
    int stride = (width * 3 + 3) / 4 * 4;
    std::string rows;
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            COLORREF c = pixel(x, y);
            row += static_cast<char>(GetBValue(c));
            row += static_cast<char>(GetGValue(c));
            row += static_cast<char>(GetRValue(c));
        }
        // Fills the row with zeros up to the multiple of 4 bytes that the format asks for; a width
        // of 3 has 9 bytes of pixels and a stride of 12.
        row.resize(static_cast<size_t>(stride), '\0');
        rows += row;
    }
    return File(width, height, 24, {}, rows);
}

std::string PaletteBitmap(int width, int height, int bits, const std::vector<COLORREF>& palette,
                          const std::function<int(int x, int y)>& index) {
    // Rounds the row's bits up to whole 32-bit units: 33 pixels of 1 bit give 64 / 32 * 4 = 8
    // bytes.
    int stride = (width * bits + 31) / 32 * 4;
    std::string rows;
    for (int y = height - 1; y >= 0; --y) {
        std::string row(static_cast<size_t>(stride), '\0');
        for (int x = 0; x < width; ++x) {
            int bit = x * bits;
            // The leftmost pixel takes the highest bits of a byte: with 4 bits, x = 0 is shifted
            // by 4 and x = 1 by 0. An index must fit in its bits, or it would spill into its
            // neighbour.
            int shift = 8 - bits - bit % 8;
            row[static_cast<size_t>(bit / 8)] =
                static_cast<char>(static_cast<unsigned char>(row[static_cast<size_t>(bit / 8)]) | (index(x, y) << shift));
        }
        rows += row;
    }
    return File(width, height, bits, palette, rows);
}

}  // namespace testing_support
