/*
 * Searches in two stages. Find takes windows from NextCandidate, which looks only at the first and
 * last byte, and compares the bytes between; when that has cost too much, it passes the rest of
 * the text to FindLinear. The constructor prepares the border table for FindLinear and asks the
 * processor about SSE2 once. The pattern must not be empty, because its first and last bytes are
 * read unconditionally.
 */
#include "byte_search.h"

#include <utility>

#if defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__))
#define SWAPLINE_HAVE_SSE2_PATH 1
#include <emmintrin.h>
#endif

namespace {

#ifdef SWAPLINE_HAVE_SSE2_PATH
// Kept out of line with its own target so that the rest of the program still
// runs on processors without SSE2.
__attribute__((target("sse2"))) const char* NextCandidateSse2(const char* from, const char* lastStart, char firstByte,
                                                                char lastByte, std::size_t length) {
    const __m128i first = _mm_set1_epi8(firstByte);
    const __m128i last = _mm_set1_epi8(lastByte);
    // Window starts from..from+15 need the bytes up to from+15+length-1,
    // which lie within the text while from+15 <= lastStart.
    while (lastStart - from >= 15) {
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + length - 1));
        // Bit i is set when the window at from + i has both end bytes right, so the lowest set bit
        // is the earliest candidate.
        const int hits = _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(heads, first), _mm_cmpeq_epi8(tails, last)));
        if (hits != 0) return from + __builtin_ctz(static_cast<unsigned>(hits));
        from += 16;
    }
    // At most 15 window starts are left, too few for a full block.
    for (; from <= lastStart; ++from)
        if (from[0] == firstByte && from[length - 1] == lastByte) return from;
    return nullptr;
}
#endif

bool HasSse2() {
#ifdef SWAPLINE_HAVE_SSE2_PATH
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2");
#else
    return false;
#endif
}

}  // namespace

ByteSearcher::ByteSearcher(std::string pattern)
    : m_pattern(std::move(pattern)), m_border(m_pattern.size(), 0), m_sse2(HasSse2()) {
    std::size_t k = 0;
    // k is the border length of the bytes before i; on a mismatch it falls back to the next
    // shorter border. For "aabaa" the table becomes 0, 1, 0, 1, 2.
    for (std::size_t i = 1; i < m_pattern.size(); ++i) {
        while (k > 0 && m_pattern[i] != m_pattern[k]) k = m_border[k - 1];
        if (m_pattern[i] == m_pattern[k]) ++k;
        m_border[i] = k;
    }
}

// The first window start in [from, lastStart] whose first and last bytes
// match, or nullptr.
const char* ByteSearcher::NextCandidate(const char* from, const char* lastStart) const {
    const std::size_t length = m_pattern.size();
    const char firstByte = m_pattern.front();
    const char lastByte = m_pattern.back();
#ifdef SWAPLINE_HAVE_SSE2_PATH
    if (m_sse2) return NextCandidateSse2(from, lastStart, firstByte, lastByte, length);
#endif
    for (; from <= lastStart; ++from)
        if (from[0] == firstByte && from[length - 1] == lastByte) return from;
    return nullptr;
}

const char* ByteSearcher::Find(const char* first, const char* last) const {
    const std::size_t length = m_pattern.size();
    // Must come first: with a text shorter than the pattern, lastStart would lie before the text.
    if (static_cast<std::size_t>(last - first) < length) return last;
    const char* const lastStart = last - length;
    const char* const pattern = m_pattern.data();
    std::size_t verifyCost = 0;
    for (const char* from = first;; ++from) {
        const char* candidate = NextCandidate(from, lastStart);
        if (!candidate) return last;
        // The end bytes already match, so only those between are compared; patterns of one or two
        // bytes are found without any comparison.
        std::size_t k = 1;
        while (k + 1 < length && candidate[k] == pattern[k]) ++k;
        if (k + 1 >= length) return candidate;
        // Allows two comparisons per byte passed plus one pattern length: with 8 pattern bytes and
        // a candidate at offset 10, the switch comes above 28.
        verifyCost += k;
        // Every window before the candidate has been ruled out.
        if (verifyCost > 2 * static_cast<std::size_t>(candidate - first) + length)
            return FindLinear(candidate, last);
        from = candidate;
    }
}

const char* ByteSearcher::FindLinear(const char* first, const char* last) const {
    const std::size_t length = m_pattern.size();
    // Counts the pattern bytes that match up to p. A mismatch shortens it through the border
    // table, so p itself never moves back.
    std::size_t matched = 0;
    for (const char* p = first; p != last; ++p) {
        while (matched > 0 && *p != m_pattern[matched]) matched = m_border[matched - 1];
        if (*p == m_pattern[matched]) ++matched;
        if (matched == length) return p + 1 - length;
    }
    return last;
}
