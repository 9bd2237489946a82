#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "byte_search.h"

// Where the replacement pass reads its bytes from.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to size bytes; got == 0 means the end. False on a failed read.
    virtual bool Read(char* buffer, std::size_t size, std::size_t& got) = 0;
};

// Where the replacement pass writes the edited bytes to, in large blocks.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Writes all size bytes; false when that fails.
    virtual bool Write(const char* data, std::size_t size) = 0;
};

enum class ReplaceResult { Done, ReadFailed, WriteFailed };

// Replaces every occurrence of a search text by a replacement, from left to
// right and without overlap, with the same result as one pass over the whole
// input, while streaming it through two buffers of fixed size:
// - the input buffer takes chunkSize bytes per read, plus room to hold back
//   the last (search length - 1) bytes of a chunk, which may begin a match
//   that the next chunk completes;
// - the output buffer of chunkSize bytes gathers the many small pieces of the
//   edited copy (the bytes between two matches, a replacement), so that the
//   number of writes does not grow with the number of matches.
class StreamReplacer {
public:
    static constexpr std::size_t kDefaultChunkSize = 4194304;

    // search must not be empty; chunkSize must not be 0.
    StreamReplacer(std::string search, std::string replacement, std::size_t chunkSize = kDefaultChunkSize);

    ReplaceResult Run(ByteSource& source, ByteSink& sink);

private:
    bool Emit(const char* data, std::size_t size, ByteSink& sink);
    bool FlushOutput(ByteSink& sink);

    ByteSearcher m_searcher;
    std::string m_replacement;
    std::size_t m_chunkSize;
    std::vector<char> m_input;
    std::vector<char> m_output;
    std::size_t m_outputUsed = 0;
};
