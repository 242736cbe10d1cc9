// The facts shared by a puzzle and its clue in another area hold together.
#include <gtest/gtest.h>

#include <set>

#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {
namespace {

// The queens on the freighter lead through the two books to the flags that open the lock, ring by ring.
TEST(FlagLockClues, TheQueensNumeralsNameTheBuccaneersWhoseFlagsOpenTheRings) {
    const auto queens = freighterQueens();
    const auto& rings = caveLockRings();
    for (std::size_t r = 0; r < rings.size(); ++r) {
        std::string numeral;
        for (const auto& q : queensBook())
            if (q.name == queens[r]) numeral = q.numeral;
        ASSERT_FALSE(numeral.empty()) << queens[r];
        EXPECT_EQ(numeral, lockNumerals()[r]);
        const NumberedEntry* pirate = nullptr;
        for (const auto& p : seaFlagBook())
            if (p.numeral == numeral) pirate = &p;
        ASSERT_TRUE(pirate) << numeral;
        EXPECT_EQ(pirate->flag, rings[r].flags[rings[r].opens]) << numeral;
    }
}

// The names the freighter's side carries, in ring order.
TEST(FlagLockClues, TheFreighterCarriesHatshepsutTheodoraAndZetian) {
    EXPECT_EQ(freighterQueens(), (std::array<std::string, 3>{"Hatshepsut", "Theodora", "Zetian"}));
}

TEST(FlagLockClues, NoOtherBuccaneerCarriesAnOpeningFlagAndEveryFlagIsOnARing) {
    std::set<std::string> opening, all;
    for (const auto& r : caveLockRings()) {
        opening.insert(r.flags[r.opens]);
        all.insert(r.flags.begin(), r.flags.end());
    }
    std::set<std::string> numerals;
    for (const auto& p : seaFlagBook()) {
        EXPECT_TRUE(numerals.insert(p.numeral).second) << p.numeral;
        EXPECT_TRUE(all.count(p.flag)) << p.flag;
        const bool answer = p.numeral == lockNumerals()[0] || p.numeral == lockNumerals()[1] || p.numeral == lockNumerals()[2];
        EXPECT_EQ(opening.count(p.flag) == 1, answer) << p.numeral << " " << p.flag;
    }
}

TEST(DialClues, EveryBeastHasOneColourAndEverySectionOneBeast) {
    std::set<std::string> colours, coins, sections;
    for (const auto& s : coinDialAnswer()) {
        colours.insert(s.colour);
        coins.insert(s.coin);
        sections.insert(s.section);
        EXPECT_EQ(beastColour(s.coin), s.colour);
    }
    EXPECT_EQ(colours.size(), 4u);
    EXPECT_EQ(coins.size(), 4u);
    EXPECT_EQ(sections, (std::set<std::string>{"00", "01", "02", "03"}));
    EXPECT_EQ(beastColour("unicorn"), "");
}

TEST(HatchClue, TheWordIsEightLowerCaseLetters) {
    const std::string w = hatchWord();
    ASSERT_EQ(w.size(), 8u);
    for (char c : w) EXPECT_TRUE(c >= 'a' && c <= 'z') << w;
}

// The answers as the game ships them, pinned here on purpose: every other test reads them from their
// tables, but the scenarios in tests/scripts play these very answers by taps as a player who read the
// clues would (a script cannot read a table). Changing one means playing the new one there too.
TEST(ShippedAnswers, TheCoinDialShipsWithTheDragonGreenTheTurtlePurpleTheTigerWhiteAndThePhoenixRed) {
    const std::set<std::string> shipped = {"00 green dragon", "01 purple turtle", "02 white tiger", "03 red phoenix"};
    std::set<std::string> answer;
    for (const auto& s : coinDialAnswer()) answer.insert(std::string(s.section) + " " + s.colour + " " + s.coin);
    EXPECT_EQ(answer, shipped);
}

TEST(ShippedAnswers, TheHatchKeypadShipsWithTheWordNautilus) { EXPECT_EQ(hatchWord(), "nautilus"); }

}  // namespace
}  // namespace vellorin
