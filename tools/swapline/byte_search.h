#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Finds a byte string (at least one byte long) in memory.
//
// The library's searchers do not fit: Horspool's (std::boyer_moore_horspool_
// searcher) takes time proportional to text length times pattern length on
// patterns such as "baaa...a", and libstdc++'s Boyer-Moore builds its tables
// in time quadratic in the pattern length; both also step through the text
// one table look-up after the other, far slower than the disk copy this tool
// has to keep up with.
//
// So the usual case looks for windows whose first and last bytes both match,
// sixteen windows at a time where the processor has SSE2, and verifies the
// bytes between. That is fast but can degrade on patterns with long runs of a
// repeated byte; once verification has cost more than a fixed multiple of the
// text passed, the rest of the search runs Knuth-Morris-Pratt, which never
// looks at a text byte more than twice. Every search is therefore linear in
// the text plus the pattern.
class ByteSearcher {
public:
    explicit ByteSearcher(std::string pattern);

    const std::string& Pattern() const { return m_pattern; }

    // The start of the first occurrence that lies wholly within
    // [first, last), or last when there is none.
    const char* Find(const char* first, const char* last) const;

private:
    const char* NextCandidate(const char* from, const char* lastStart) const;
    const char* FindLinear(const char* first, const char* last) const;

    std::string m_pattern;
    // m_border[i]: length of the longest proper prefix of the pattern's first
    // i + 1 bytes that is also their suffix.
    std::vector<std::size_t> m_border;
    bool m_sse2;
};
