// Reading the NUL-separated lists of the private-profile functions (section
// names, the entries or the keys of a section) into a buffer that grows until
// the whole list fits.
#pragma once

#include <cstdint>

struct ProfileListReply {
    std::uint32_t bufferSize;  // the size of the buffer that holds the list
    std::uint32_t length;      // the platform's reply: the list's bytes before its final NUL
};

// allocate(size) gives a fresh buffer of size bytes (it may release the one
// before); read(buffer, size) makes the platform call into it and returns what
// the platform returns. The platform cuts a list that does not fit to
// size - 2 bytes, so a reply of that length or more is read again with a
// buffer twice the size, starting from firstSize, without an upper bound.
// A failure of allocate (std::bad_alloc) passes to the caller.
template <typename Allocate, typename Read>
ProfileListReply ReadProfileList(std::uint32_t firstSize, Allocate allocate, Read read) {
    for (std::uint32_t size = firstSize;; size *= 2) {
        const std::uint32_t n = read(allocate(size), size);
        if (n + 2 < size) return {size, n};
    }
}
