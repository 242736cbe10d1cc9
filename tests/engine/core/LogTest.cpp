// Diagnostic lines: always one line whatever they quote, bounded in length, folded when repeated.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.hpp"

namespace vel {
namespace {

// Pins down the text of diagnostic lines at three levels: quoting a piece of foreign text, writing
// a single line, and folding repeated ones. The quoting cases come from a table and share a limit
// of 8 bytes; the other tests read back what a LogCapture collected.
struct Quoting {
    const char* name;
    std::string text;
    std::string want;
};
void PrintTo(const Quoting& c, std::ostream* os) { *os << c.name; }

class QuotedText : public ::testing::TestWithParam<Quoting> {};

TEST_P(QuotedText, IsShortEscapedAndSaysHowLongItWas) { EXPECT_EQ(quote(GetParam().text, 8), GetParam().want); }

// The last case is 10 bytes long, and a cut after 8 would split the two-byte é, so only 7 are
// kept.
INSTANTIATE_TEST_SUITE_P(, QuotedText,
                         ::testing::Values(Quoting{"Short", "Raft", "\"Raft\""},
                                           Quoting{"Long", std::string(1 << 20, 'R'), "\"RRRRRRRR…\" (1048576 bytes)"},
                                           Quoting{"WithANul", std::string("Ra\0ft", 5), "\"Ra\\x00ft\""},
                                           Quoting{"WithANewline", "a\nb\tc", "\"a\\nb\\tc\""},
                                           Quoting{"NotCutInsideACharacter", "abcdefg\xC3\xA9z", "\"abcdefg…\" (10 bytes)"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Log, ALineIsOneLineWhateverItHoldsAndIsBounded) {
    LogCapture log;
    // The length is passed because the text holds a NUL, where a plain C string would end.
    logLine(std::string("before\nafter\0tail", 17));
    logLine(std::string(100000, 'x'));
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "before\\nafter\\x00tail");
    // The 64 bytes leave room for the note that tells the full length.
    EXPECT_LT(log.lines()[1].size(), kMaxLogLine + 64);
    EXPECT_NE(log.lines()[1].find("100000 bytes"), std::string::npos);
}

TEST(Log, RepeatedLinesOfOneKindFoldIntoOneWithACount) {
    LogCapture log;
    int built = 0;
    {
        // The fold prints when it goes out of scope, so the block has to close before the lines
        // are checked.
        LogFold fold;
        for (int i = 0; i < 1000; ++i)
            fold.add("bad", [&] {
                ++built;
                return "bad entry " + std::to_string(i);
            });
        fold.add("other", "another kind");
        EXPECT_TRUE(log.lines().empty());
    }
    EXPECT_EQ(built, 1) << "only the first line of a kind is built";
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "bad entry 0 (and 999 more like it)");
    EXPECT_EQ(log.lines()[1], "another kind");
}

}  // namespace
}  // namespace vel
