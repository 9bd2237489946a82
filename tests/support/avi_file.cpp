/*
 * Builds the whole AVI file in memory as nested RIFF chunks: the main header, the stream header
 * and the bitmap format are filled field by field, then each frame's pixels go into the "movi"
 * list while the index grows beside it. The parts are joined only at the end, since every chunk
 * begins with the size of its finished content. The order of the Put16 and Put32 calls is the file
 * layout, so none may be moved or left out.
 */
#include "support/avi_file.h"

#include "support/little_endian.h"

namespace testing_support {

namespace {

std::string Chunk(const char* id, const std::string& data) {
    std::string out(id, 4);
    Put32(out, static_cast<unsigned>(data.size()));
    out += data;
    // RIFF chunks start at even offsets. The size written above leaves the padding byte out: 5
    // bytes of data give a size of 5 but a chunk of 14 bytes.
    if (data.size() % 2) out += '\0';
    return out;
}

std::string List(const char* type, const std::string& data) { return Chunk("LIST", std::string(type, 4) + data); }

}  // namespace

std::string AviFile(int width, int height, int frames, const std::function<COLORREF(int frame, int x, int y)>& pixel) {
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and gets (15 + 3) / 4
    // * 4 = 16.
    const unsigned stride = static_cast<unsigned>((width * 3 + 3) / 4 * 4);
    const unsigned frameSize = stride * static_cast<unsigned>(height);

    std::string avih;
    Put32(avih, 100000);  // microseconds per frame
    // Bytes per second, at the 10 frames a second that 100000 microseconds per frame make.
    Put32(avih, frameSize * 10);
    Put32(avih, 0);
    Put32(avih, 0x10);  // AVIF_HASINDEX
    Put32(avih, static_cast<unsigned>(frames));
    Put32(avih, 0);
    Put32(avih, 1);
    Put32(avih, frameSize);
    Put32(avih, static_cast<unsigned>(width));
    Put32(avih, static_cast<unsigned>(height));
    for (int i = 0; i < 4; ++i) Put32(avih, 0);

    std::string strh = "vidsDIB ";
    Put32(strh, 0);
    Put16(strh, 0);
    Put16(strh, 0);
    Put32(strh, 0);
    Put32(strh, 1);   // scale
    Put32(strh, 10);  // rate: 10 frames a second
    Put32(strh, 0);
    Put32(strh, static_cast<unsigned>(frames));
    Put32(strh, frameSize);
    Put32(strh, 0xFFFFFFFF);
    Put32(strh, 0);
    Put16(strh, 0);
    Put16(strh, 0);
    Put16(strh, static_cast<unsigned>(width));
    Put16(strh, static_cast<unsigned>(height));

    std::string strf;
    Put32(strf, 40);
    Put32(strf, static_cast<unsigned>(width));
    // A positive height means that the rows are stored bottom-up, which is why the loop over y
    // below runs downwards.
    Put32(strf, static_cast<unsigned>(height));
    Put16(strf, 1);
    Put16(strf, 24);
    Put32(strf, BI_RGB);
    Put32(strf, frameSize);
    for (int i = 0; i < 4; ++i) Put32(strf, 0);

    std::string movi;
    std::string index;
    for (int f = 0; f < frames; ++f) {
        std::string bits;
        for (int y = height - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < width; ++x) {
                COLORREF c = pixel(f, x, y);
                // Pixels are stored blue, green, red.
                row += static_cast<char>(GetBValue(c));
                row += static_cast<char>(GetGValue(c));
                row += static_cast<char>(GetRValue(c));
            }
            row.resize(stride, '\0');
            bits += row;
        }
        index += "00db";
        Put32(index, 0x10);                                  // AVIIF_KEYFRAME
        // Must be taken before the frame is appended to movi, while its size is still the frame's
        // start. With 2 x 2 pixels a frame has 16 bytes and its chunk 24, so the offsets run 4,
        // 28, 52.
        Put32(index, static_cast<unsigned>(4 + movi.size()));  // from the "movi" type
        Put32(index, frameSize);
        movi += Chunk("00db", bits);
    }
    std::string body = "AVI " + List("hdrl", Chunk("avih", avih) + List("strl", Chunk("strh", strh) + Chunk("strf", strf))) +
                       List("movi", movi) + Chunk("idx1", index);
    return Chunk("RIFF", body);
}

}  // namespace testing_support
