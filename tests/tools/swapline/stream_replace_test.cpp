/*
 * Tests StreamReplacer in memory by comparing its streamed result with fixed texts or with
 * ReplaceAll, a plain search over the whole string. StringSource and StringSink stand at the two
 * ends of the stream and can be told to fail at a given call. Streamed connects them for one run
 * and returns the collected output. The chunk size is varied throughout, since the result must not
 * depend on where the input is cut.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include "stream_replace.h"

namespace {

// The obvious single pass over the whole input, to compare the streamed one with.
std::string ReplaceAll(const std::string& data, const std::string& search, const std::string& replacement) {
    // The search text must not be empty, or find would succeed at the same place forever.
    // Replacing "aa" by "X" in "aaa" finds a match at 0, goes on at 2, finds no more and appends
    // the rest, giving "Xa".
    std::string out;
    std::string::size_type pos = 0;
    for (std::string::size_type m; (m = data.find(search, pos)) != std::string::npos; pos = m + search.size())
        out.append(data, pos, m - pos).append(replacement);
    return out.append(data, pos, std::string::npos);
}

// Hands out a string in pieces of the requested size. The end of the data is a successful read
// with got set to 0.
class StringSource : public ByteSource {
public:
    explicit StringSource(std::string data, int failOnRead = -1) : m_data(std::move(data)), m_failOnRead(failOnRead) {}
    bool Read(char* buffer, std::size_t size, std::size_t& got) override {
        // failOnRead counts calls from 0; the default -1 is never reached, as m_reads starts at 0
        // and grows. A failing call leaves got and the buffer alone.
        if (m_reads++ == m_failOnRead) return false;
        got = std::min(size, m_data.size() - m_pos);
        std::memcpy(buffer, m_data.data() + m_pos, got);
        m_pos += got;
        return true;
    }

private:
    std::string m_data;
    std::size_t m_pos = 0;
    int m_failOnRead;
    int m_reads = 0;
};

// Collects what is written, and fails at call failOnWrite, counted from 0, without storing that
// piece.
class StringSink : public ByteSink {
public:
    explicit StringSink(int failOnWrite = -1) : m_failOnWrite(failOnWrite) {}
    bool Write(const char* data, std::size_t size) override {
        if (m_writes++ == m_failOnWrite) return false;
        text.append(data, size);
        return true;
    }
    std::string text;

private:
    int m_failOnWrite;
    int m_writes = 0;
};

std::string Streamed(const std::string& data, const std::string& search, const std::string& replacement,
                     std::size_t chunkSize) {
    // A new replacer, source and sink for each run, so that nothing carries over between chunk
    // sizes.
    StreamReplacer replacer(search, replacement, chunkSize);
    StringSource source(data);
    StringSink sink;
    EXPECT_EQ(replacer.Run(source, sink), ReplaceResult::Done);
    return sink.text;
}

struct PassCase {
    const char* name;
    // Strings rather than pointers, because some cases contain zero bytes.
    std::string data, search, replacement, expected;
};

std::ostream& operator<<(std::ostream& out, const PassCase& c) { return out << c.name; }

class ReplacementPass : public ::testing::TestWithParam<PassCase> {};

// The length 8 keeps the zero bytes. The literal is split after \xff because the "a" would
// otherwise be read as a further hex digit.
const std::string kBinary("a\0\r\n\x1a\xff" "a\0", 8);

}  // namespace

// Every case at every small chunk size too, so that each match also lies
// across a chunk edge somewhere.
TEST_P(ReplacementPass, GivesTheSameResultAtEveryChunkSize) {
    const PassCase& c = GetParam();
    EXPECT_EQ(Streamed(c.data, c.search, c.replacement, StreamReplacer::kDefaultChunkSize), c.expected);
    // Runs up to one byte more than the input, so the last size takes all of it at once. Empty
    // input still gets a run with chunk size 1.
    for (std::size_t chunk = 1; chunk <= c.data.size() + 1; ++chunk)
        EXPECT_EQ(Streamed(c.data, c.search, c.replacement, chunk), c.expected) << "chunk " << chunk;
}

// Matches are taken from left to right without overlap, and replaced text is not searched again:
// "abab" with "a" to "aa" gives "aabaab". In BytesAreOpaque the second match consists of the last
// byte of the first kBinary and the line break after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplacementPass,
    ::testing::Values(PassCase{"TwiceWithoutOverlap", "aaaa", "aa", "X", "XX"},
                      PassCase{"OddRunKeepsItsLastByte", "aaa", "aa", "X", "Xa"},
                      PassCase{"ReplacementIsNotSearchedAgain", "abab", "a", "aa", "aabaab"},
                      PassCase{"EmptyReplacementDeletes", "1a11b1", "1", "", "ab"},
                      PassCase{"EmptyInput", "", "abc", "x", ""},
                      PassCase{"InputShorterThanTheSearchText", "ab", "abc", "x", "ab"},
                      PassCase{"NoMatch", "abcabd", "abe", "x", "abcabd"},
                      PassCase{"MatchesAtBothEnds", "R1.88 and R1.88", "R1.88", "R1.90", "R1.90 and R1.90"},
                      PassCase{"WholeInputIsOneMatch", "abc", "abc", "", ""},
                      PassCase{"PartialMatchesBeforeTheRealOne", "aabaabaabaaab", "aaab", "-", "aabaabaab-"},
                      PassCase{"BytesAreOpaque", kBinary + "\r\n" + kBinary, std::string("\0\r\n", 3), "|",
                               std::string("a|\x1a\xff" "a|a|\x1a\xff" "a\0", 12)},
                      PassCase{"CaseSensitive", "Abc abc", "abc", "x", "Abc x"}),
    [](const ::testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

// Texts of few distinct bytes have many partial and overlapping matches, the
// cases a chunk edge or a fast skip gets wrong. Every fourth round searches
// for a run of "a" broken by one "b" in a text of mostly "a": the candidates
// fail late, which drives the search onto its linear fall-back.
TEST(StreamReplacer, MatchesASinglePassOnRandomInputs) {
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    auto text = [&](std::size_t length, int alphabet) {
        std::string s;
        for (std::size_t i = 0; i < length; ++i) s += static_cast<char>('a' + random() % alphabet);
        return s;
    };
    auto mostlyA = [&](std::size_t length) {
        std::string s;
        // About one byte in 16 is a "b".
        for (std::size_t i = 0; i < length; ++i) s += random() % 16 == 0 ? 'b' : 'a';
        return s;
    };
    const std::size_t chunkSizes[] = {1, 2, 3, 4, 5, 7, 8, 11, 16, 17, 31, 64, 1000};
    for (int round = 0; round < 400; ++round) {
        const bool brokenRun = round % 4 == 0;
        // One to three distinct letters; with one, data and search text are both runs of "a" and
        // matches could overlap almost everywhere.
        const int alphabet = 1 + round % 3;
        // A broken run is 2 to 40 bytes long, other search texts 1 to 6; neither is ever empty, as
        // ReplaceAll requires.
        const std::string search = brokenRun
                                       ? std::string(1 + random() % 20, 'a') + "b" + std::string(random() % 20, 'a')
                                       : text(1 + random() % 6, alphabet);
        // Zero to three letters, so deletion, shrinking and growth all occur.
        const std::string replacement = text(random() % 4, 3);
        const std::string data = brokenRun ? mostlyA(random() % 300) : text(random() % 200, alphabet);
        const std::string expected = ReplaceAll(data, search, replacement);
        for (std::size_t chunk : chunkSizes)
            ASSERT_EQ(Streamed(data, search, replacement, chunk), expected)
                << "data " << data << " search " << search << " chunk " << chunk;
    }
}

TEST(StreamReplacer, FindsEveryMatchOfAPatternThatDefeatsTheFastSkip) {
    // 301 bytes whose only "b" is in the middle: in a text of "a" alone, 150 bytes agree before
    // the mismatch shows.
    const std::string search = std::string(150, 'a') + "b" + std::string(150, 'a');
    std::string data(200000, 'a');
    // Each copy overwrites as many bytes as it has, so the text stays 200000 long and holds
    // exactly three matches. With "#" for each, 199100 bytes remain.
    for (std::size_t at : {1000, 99999, 150000}) data.replace(at, search.size(), search);
    for (std::size_t chunk : {std::size_t(4096), StreamReplacer::kDefaultChunkSize})
        EXPECT_EQ(Streamed(data, search, "#", chunk), ReplaceAll(data, search, "#")) << "chunk " << chunk;
}

TEST(StreamReplacer, ReportsAFailedReadOrWrite) {
    const std::string data = "one match here, another match there";
    for (int failing = 0; failing < 3; ++failing) {
        StreamReplacer replacer("match", "M", 8);
        // With chunks of 8 bytes the 35 bytes of data take several reads, so failures at the
        // first, second and third are all reached.
        StringSource source(data, failing);
        StringSink sink;
        EXPECT_EQ(replacer.Run(source, sink), ReplaceResult::ReadFailed) << "read " << failing;
    }
    // The output buffer holds a chunk's worth, so small chunks make many writes.
    for (int failing = 0; failing < 3; ++failing) {
        StreamReplacer replacer("match", "M", 8);
        StringSource source(data);
        // The source does not fail here, so the sink alone accounts for the result.
        StringSink sink(failing);
        EXPECT_EQ(replacer.Run(source, sink), ReplaceResult::WriteFailed) << "write " << failing;
    }
}
