// The table of puzzles: each puzzle's clue stands in its plan's art as the answer spells it, and with
// another answer in the table's place, the answer and every clue of it read differently.
#include <gtest/gtest.h>

#include <cctype>

#include "screens/MediaPlan.hpp"
#include "screens/ingamescreens/Puzzles.hpp"

namespace vellorin {
namespace {

// Runs two checks over the registered puzzles, one test instance per name. The names are collected
// first, since the suite is instantiated from them, and the fixture then looks the puzzle up again
// by its name. The first check compares the drawn clue with the words derived from the answer; the
// second swaps the answer and looks for a change in both.
std::vector<std::string> puzzleNames() {
    std::vector<std::string> names;
    for (const auto& p : PuzzleRegistry::all()) names.push_back(p.name);
    return names;
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string s;
    // Test names may hold just letters, digits and underscores, so "a-b" becomes "a_b". The cast
    // matters because isalnum is undefined for negative chars.
    for (char c : info.param) s += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return s;
}

class PuzzleTable : public testing::TestWithParam<std::string> {
protected:
    const Puzzle& puzzle() const { return *PuzzleRegistry::find(GetParam()); }
};

TEST_P(PuzzleTable, EachClueStandsInItsArtAsTheAnswerSpellsIt) {
    const Puzzle& p = puzzle();
    ASSERT_TRUE(PlanRegistry::find(p.room)) << "no room " << p.room;
    ASSERT_FALSE(p.clues.empty());
    EXPECT_FALSE(p.answer().empty());
    for (const auto& c : p.clues) {
        const MediaPlan* plan = PlanRegistry::find(c.plan);
        ASSERT_TRUE(plan) << "no plan " << c.plan;
        EXPECT_EQ(drawnClue(*plan, c), c.words()) << c.plan << " " << c.key;
    }
}

TEST_P(PuzzleTable, EveryClueFollowsAnotherAnswer) {
    const Puzzle& p = puzzle();
    if (!p.otherAnswer) GTEST_SKIP() << "the answer is fixed by the pictures";
    const std::string answer = p.answer();
    std::vector<std::string> clues;
    for (const auto& c : p.clues) clues.push_back(c.words());
    {
        // Keeps the other answer in force for as long as this object lives; the inner block ends
        // it before the last check.
        const auto other = p.otherAnswer();
        EXPECT_NE(p.answer(), answer);
        for (std::size_t i = 0; i < clues.size(); ++i)
            EXPECT_NE(p.clues[i].words(), clues[i]) << p.clues[i].plan << " " << p.clues[i].key << " stays as it was";
    }
    EXPECT_EQ(p.answer(), answer) << "the shipped answer is back once the other one is gone";
}

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleTable, testing::ValuesIn(puzzleNames()), testName);

}  // namespace
}  // namespace vellorin
