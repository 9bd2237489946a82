// Appending little-endian numbers to a byte string, for the file formats the
// tests write (bitmaps, AVI files).
#pragma once

#include <string>

namespace testing_support {

inline void Put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

inline void Put32(std::string& out, unsigned value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace testing_support
