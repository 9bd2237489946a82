#include "stream_replace.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// With many matches most pieces are a few dozen bytes long, and a call into
// the C library's copy costs more than copying them here: two fixed-size
// copies that overlap in the middle cover every length of a size class.
template <std::size_t N>
inline void CopyEnds(char* to, const char* from, std::size_t size) {
    char head[N], tail[N];
    __builtin_memcpy(head, from, N);
    __builtin_memcpy(tail, from + size - N, N);
    __builtin_memcpy(to, head, N);
    __builtin_memcpy(to + size - N, tail, N);
}

inline void CopyBytes(char* to, const char* from, std::size_t size) {
    if (size >= 16) {
        if (size <= 32) return CopyEnds<16>(to, from, size);
        if (size <= 64) return CopyEnds<32>(to, from, size);
        std::memcpy(to, from, size);
    } else if (size >= 4) {
        if (size >= 8) return CopyEnds<8>(to, from, size);
        CopyEnds<4>(to, from, size);
    } else {
        for (; size > 0; --size) *to++ = *from++;
    }
}

}  // namespace

StreamReplacer::StreamReplacer(std::string search, std::string replacement, std::size_t chunkSize)
    : m_searcher(std::move(search)),
      m_replacement(std::move(replacement)),
      m_chunkSize(chunkSize),
      m_input(chunkSize + m_searcher.Pattern().size() - 1),
      m_output(chunkSize) {}

ReplaceResult StreamReplacer::Run(ByteSource& source, ByteSink& sink) {
    const std::size_t searchLength = m_searcher.Pattern().size();
    char* const buffer = m_input.data();
    std::size_t held = 0;  // bytes held back from the previous chunk
    m_outputUsed = 0;
    for (;;) {
        std::size_t got = 0;
        if (!source.Read(buffer + held, m_chunkSize, got)) return ReplaceResult::ReadFailed;
        const bool atEnd = got == 0;
        const char* pos = buffer;
        const char* const end = buffer + held + got;
        for (;;) {
            const char* match = m_searcher.Find(pos, end);
            if (match == end) break;
            if (!Emit(pos, match - pos, sink) || !Emit(m_replacement.data(), m_replacement.size(), sink))
                return ReplaceResult::WriteFailed;
            pos = match + searchLength;
        }
        // No match starts before end - (searchLength - 1), or it would have
        // been found; only the bytes from there on can begin one.
        held = atEnd ? 0 : std::min<std::size_t>(searchLength - 1, end - pos);
        if (!Emit(pos, end - held - pos, sink)) return ReplaceResult::WriteFailed;
        if (atEnd) return FlushOutput(sink) ? ReplaceResult::Done : ReplaceResult::WriteFailed;
        std::memmove(buffer, end - held, held);
    }
}

bool StreamReplacer::Emit(const char* data, std::size_t size, ByteSink& sink) {
    if (size > m_output.size() - m_outputUsed) {
        if (!FlushOutput(sink)) return false;
        // A piece as large as the buffer gains nothing from a copy.
        if (size >= m_output.size()) return sink.Write(data, size);
    }
    CopyBytes(m_output.data() + m_outputUsed, data, size);
    m_outputUsed += size;
    return true;
}

bool StreamReplacer::FlushOutput(ByteSink& sink) {
    const std::size_t used = m_outputUsed;
    m_outputUsed = 0;
    return used == 0 || sink.Write(m_output.data(), used);
}
