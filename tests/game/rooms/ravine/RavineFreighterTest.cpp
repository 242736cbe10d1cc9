// The freighter from the bank: the cabin door and the hatch as left on board, the sticks taken once,
// the ways on board and down into the canyon, and back across to the jungle.
#include "RavineFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// The trailing underscore keeps the expected picture, hatch_, apart from the seeded record called
// hatch.
struct OutsideCase {
    const char* what;
    Record deck, hatch, own;
    bool door, hatch_, sticks;
};
void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.what; }

class OutsideRestores : public testing::RavinePlay, public ::testing::WithParamInterface<OutsideCase> {};

// The room draws from three records: the door from the deck's, the lid from the hatch's and the
// sticks from its own. Seeding them separately shows that each picture follows its own source.
TEST_P(OutsideRestores, FromTheDeckTheHatchAndItsOwnRecord) {
    const OutsideCase& c = GetParam();
    seedRecord("RavineFreighterDeck", c.deck);
    seedRecord("RavineFreighterHatch", c.hatch);
    seedRecord("RavineFreighter", c.own);
    enter("RavineFreighter");
    EXPECT_EQ(shows("deck_door"), c.door);
    EXPECT_EQ(shows("deck_hatch"), c.hatch_);
    EXPECT_EQ(shows("sticks"), c.sticks);
    // The hotspot stays live even in the case where the sticks are gone. The picture alone tells
    // whether they are still there, and a later tap has to be harmless.
    EXPECT_TRUE(live("hit_Sticks"));
}

// Both words for a shut lid, "close" from the deck and "closed" from the close-up, must leave the
// hatch undrawn, and a door stored as "close" counts as shut too.
INSTANTIATE_TEST_SUITE_P(
    Records, OutsideRestores,
    ::testing::Values(OutsideCase{"nothing", {}, {}, {}, false, false, true},
                      OutsideCase{"door_open", {{"Door", "open"}}, {}, {}, true, false, true},
                      OutsideCase{"door_shut_again", {{"Door", "close"}}, {}, {}, false, false, true},
                      OutsideCase{"lid_open", {}, {{"Hatch", "Unlocked"}, {"Lid", "open"}}, {}, false, true, true},
                      OutsideCase{"lid_shut_by_the_deck", {}, {{"Hatch", "Unlocked"}, {"Lid", "close"}}, {}, false, false, true},
                      OutsideCase{"lid_shut_in_the_close_up", {}, {{"Lid", "closed"}}, {}, false, false, true},
                      OutsideCase{"sticks_taken", {}, {}, {{"Sticks", "PickedUp"}}, false, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

class Outside : public testing::RavinePlay {};

// Taking the sticks arms them in place of the glass, which stays in the bag. The second tap must
// neither speak nor add anything, so the bag ends with two entries, the glass and one bundle of
// sticks.
TEST_F(Outside, TheSticksAreTakenOnceWhateverIsArmed) {
    seedItems({"item_Glass"});
    enter("RavineFreighter");
    arm("item_Glass");
    tapOn("hit_Sticks");
    EXPECT_FALSE(shows("sticks"));
    EXPECT_EQ(armedItem(), "item_Sticks");
    EXPECT_EQ(text("Sticks"), "PickedUp");
    closeCloseUp();
    hushLine();
    tapOn("hit_Sticks");
    EXPECT_TRUE(line().empty());
    EXPECT_EQ(bag().entries().size(), 2u);
}

TEST_F(Outside, TheWaysOnBoardAndDownAreSilentAndTheArrowLeadsBackToTheStump) {
    const std::pair<const char*, const char*> ways[] = {{"hit_RavineCanyon", "RavineCanyon"},
                                                         {"hit_RavineFreighterDeck", "RavineFreighterDeck"}};
    expectSilentWaysOut("RavineFreighter", ways);
    enter("RavineFreighter");
    expectBackArrowTo("JungleStump");
}

TEST_F(Outside, TheCricketsAndTheShipsGroanFadeOutAndTheBirdsPlay) {
    enter("RavineCanyon");
    // Both beds are started by hand in the canyon, so that there is something to fade out when the
    // freighter is entered.
    ambient().LoadCrickets_01(true, 999);
    ambient().LoadShipGroansOne(true, 1);
    game->wait(0.3);
    // The canyon's hotspot bears the stump's name but leads to the freighter. The 1.6 seconds that
    // follow cover both the change of room and the fading of the two beds.
    tapOn("hit_JungleStump");
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "RavineFreighter");
    EXPECT_FALSE(sounds("ambient", "Crickets_01"));
    EXPECT_FALSE(sounds("ambient", "ShipGroansOne"));
    EXPECT_TRUE(sounds("ambient", "BirdsOne"));
}

}  // namespace
}  // namespace vellorin
