#include "text_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Pieces(const TStringList& list) { return std::vector<std::string>(list.begin(), list.end()); }

using Texts = std::vector<std::string>;

TEST(SplitString, TrimsEveryPieceButTheLast) {
    struct Case {
        std::string text, delimiter;
        Texts pieces;
    };
    const Case cases[] = {
        {"1.2.3", ".", {"1", "2", "3"}},
        {"1. 2 .3", ".", {"1", "2", "3"}},
        {" 1\t. 2", ".", {"1", " 2"}},
        {"abc", ".", {"abc"}},
        {" abc ", ".", {" abc "}},
        {"", ".", {""}},
        {"1..2", ".", {"1", "", "2"}},
        {"1.2.", ".", {"1", "2", ""}},
        {"a, b", "", {"a, b"}},
        {"a<>b <> c", "<>", {"a", "b", " c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "' at '" + c.delimiter + "'");
        EXPECT_EQ(Pieces(SplitString(c.text, c.delimiter)), c.pieces);
    }
}

TEST(RightFrom, GivesTheTailOrNothingOutsideTheText) {
    struct Case {
        std::string text;
        int position;
        std::string tail;
    };
    const Case cases[] = {
        {"abcdef", 3, "cdef"}, {"abcdef", 1, "abcdef"}, {"abcdef", 6, "f"}, {"abcdef", 7, ""},
        {"abcdef", 0, ""},     {"abcdef", -2, ""},      {"", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " from " + std::to_string(c.position));
        EXPECT_EQ(RightFrom(c.text, c.position), c.tail);
    }
}

}  // namespace
