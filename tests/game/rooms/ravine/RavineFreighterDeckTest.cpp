// The freighter's deck: the cabin door turned at each tap (and the black cut through its doorway),
// the hatch leading to its close-up until clean and then worked in place in the close-up's record,
// the cliff's answers, the look lines, and the beds.
#include "RavineFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// The deck draws from two records: its own for the door and the hatch close-up's for the lid. The
// two flags are therefore independent of each other.
struct DeckCase {
    const char* what;
    Record deck, hatch;
    bool doorShut, hatchShut;
};
void PrintTo(const DeckCase& c, std::ostream* os) { *os << c.what; }

class DeckRestores : public testing::RavinePlay, public ::testing::WithParamInterface<DeckCase> {};

// Each opening shows in three ways that must agree: the picture, the form of its hotspot, and
// whether the way through is live. A doorway that stayed live behind a shut door would let the
// player walk through it.
TEST_P(DeckRestores, FromItsDoorAndTheHatchsLid) {
    const DeckCase& c = GetParam();
    seedRecord("RavineFreighterDeck", c.deck);
    seedRecord("RavineFreighterHatch", c.hatch);
    enter("RavineFreighterDeck");
    EXPECT_EQ(shows("door"), c.doorShut);
    EXPECT_EQ(shows("door_open"), !c.doorShut) << "the open leaf is drawn where it then answers";
    EXPECT_EQ(form("hit_door"), c.doorShut ? "shut" : "open");
    EXPECT_EQ(live("hit_FreighterInterior"), !c.doorShut);
    EXPECT_EQ(shows("hatch"), c.hatchShut);
    EXPECT_EQ(shows("hatch_open"), !c.hatchShut);
    EXPECT_EQ(form("hit_hatch"), c.hatchShut ? "shut" : "open");
    EXPECT_EQ(live("hit_FreighterLower"), !c.hatchShut);
}

// The door is stored as close when shut, while the close-up's lid is seeded as closed; both must
// be drawn shut, as must a missing key. In the last case Lid is open with no Hatch at all, and the
// hatch is still drawn open.
INSTANTIATE_TEST_SUITE_P(
    Records, DeckRestores,
    ::testing::Values(DeckCase{"nothing", {}, {}, true, true}, DeckCase{"door_open", {{"Door", "open"}}, {}, false, true},
                      DeckCase{"door_shut_again", {{"Door", "close"}}, {}, true, true},
                      DeckCase{"lid_open", {}, {{"Hatch", "Unlocked"}, {"Lid", "open"}}, true, false},
                      DeckCase{"lid_shut_in_the_close_up", {}, {{"Hatch", "Unlocked"}, {"Lid", "closed"}}, true, true},
                      DeckCase{"only_the_lid_is_read", {}, {{"Lid", "open"}}, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

class Deck : public testing::RavinePlay {};

// The door has one sound for both directions, so the stored word and the pictures tell which way
// it turned. From outside, deck_door is shown while the door is open and gone once it is shut.
TEST_F(Deck, TheDoorTurnsAtEachTapAndTheViewFromOutsideFollows) {
    enter("RavineFreighterDeck");
    tapOn("hit_door");
    EXPECT_TRUE(sounds("sfx", "DoorMetalRustyOpenTwo"));
    EXPECT_EQ(text("Door"), "open");
    EXPECT_FALSE(shows("door"));
    EXPECT_TRUE(shows("door_open"));
    EXPECT_TRUE(live("hit_FreighterInterior"));
    tapBack();
    game->wait(1.6);
    EXPECT_TRUE(shows("deck_door"));
    enter("RavineFreighterDeck");
    tapOn("hit_door");
    EXPECT_TRUE(sounds("sfx", "DoorMetalRustyOpenTwo"));
    EXPECT_EQ(text("Door"), "close");
    EXPECT_FALSE(live("hit_FreighterInterior"));
    tapBack();
    game->wait(1.6);
    EXPECT_FALSE(shows("deck_door"));
}

// The room changes at once, under a black sheet that is still on its way. After 0.45 s its alpha
// must lie between 0.9 and 1.1, and by 1.15 s it must be off the stage.
TEST_F(Deck, TheOpenDoorwayLeadsIntoTheCabinByABlackCut) {
    seedRecord("RavineFreighterDeck", {{"Door", "open"}});
    enter("RavineFreighterDeck");
    tapOn("hit_FreighterInterior");
    EXPECT_EQ(sceneName(), "FreighterInterior");
    EXPECT_FALSE(game->find("crossFadeSnapshot"));
    EXPECT_TRUE(sounding("sfx").empty());
    game->wait(0.45);
    EXPECT_NEAR(manager().BlackOutRect->alpha, 1, 0.1);  // nearly black; the deck then lays it back and fades it out
    game->wait(0.7);
    EXPECT_FALSE(manager().BlackOutRect->parent());
}

TEST_F(Deck, WhileRustedTheHatchLeadsToItsCloseUp) {
    // Half is not yet Unlocked, so the tap leaves for the close-up and does not turn the lid.
    seedRecord("RavineFreighterHatch", {{"Hatch", "Half"}});
    enter("RavineFreighterDeck");
    expectWayOut(at("hit_hatch"), "RavineFreighterHatch");
    EXPECT_TRUE(sounding("sfx").empty());
}

// Working the lid here writes to another room's record, and Dust must survive, so the write
// changes one key and does not replace the record. The deck's own record stays missing throughout,
// as only the door is kept there.
TEST_F(Deck, OnceCleanTheLidIsWorkedHereInTheCloseUpsRecordAndTheHatchwayLeadsDown) {
    seedRecord("RavineFreighterHatch", {{"Hatch", "Unlocked"}, {"Dust", "Applied"}});
    enter("RavineFreighterDeck");
    tapOn("hit_hatch");
    EXPECT_TRUE(sounds("sfx", "MetalBoxOpen"));
    EXPECT_EQ(sceneName(), "RavineFreighterDeck");
    EXPECT_EQ(text("Lid", "RavineFreighterHatch"), "open");
    EXPECT_EQ(text("Dust", "RavineFreighterHatch"), "Applied");
    EXPECT_FALSE(shows("hatch"));
    game->wait(1);
    tapOn("hit_hatch");
    EXPECT_TRUE(sounds("sfx", "MetalBoxClose"));
    EXPECT_EQ(text("Lid", "RavineFreighterHatch"), "close");
    EXPECT_FALSE(shows("hatch_open"));
    EXPECT_TRUE(shows("hatch"));
    EXPECT_FALSE(recordOf("RavineFreighterDeck"));
    // The lid was just shut, so it is opened once more: the hatchway is live only while it is
    // open. Despite its name, hit_FreighterLower leads to the hatch's close-up.
    tapOn("hit_hatch");
    expectWayOut(at("hit_FreighterLower"), "RavineFreighterHatch");
    untilBuilt("ravineFreighterHatch_bg");
    EXPECT_EQ(form("hit_hatch"), "open");  // the close-up shows the lid as the deck left it
}

// The order of steps gives the three states: door shut, door open, then the rope armed with the
// door still open. The rope's line must differ from both others, so the armed item is looked at
// before the door.
TEST_F(Deck, TheCliffAnswersTheRopeWhateverTheDoorAndOtherwiseByTheDoor) {
    seedItems({"item_Rope"});
    enter("RavineFreighterDeck");
    tapOn("hit_cliff");
    const std::string shutLine = line();
    hushLine();
    tapOn("hit_door");
    tapOn("hit_cliff");
    const std::string openLine = line();
    hushLine();
    arm("item_Rope");
    tapOn("hit_cliff");
    const std::string ropeLine = line();
    // The cliff only comments on the rope; it stays in the bag and stays armed.
    EXPECT_TRUE(holds("item_Rope"));
    EXPECT_EQ(armedItem(), "item_Rope");
    for (const auto& l : {shutLine, openLine, ropeLine}) EXPECT_FALSE(l.empty());
    EXPECT_NE(shutLine, openLine);
    EXPECT_NE(openLine, ropeLine);
    EXPECT_NE(shutLine, ropeLine);
}

// Two signs together show who answered: Door turned to close, and no line from the cliff was
// given.
TEST_F(Deck, WhereTheOpenDoorLeafLiesOverTheCliffTheDoorWins) {
    seedRecord("RavineFreighterDeck", {{"Door", "open"}});
    enter("RavineFreighterDeck");
    game->tap({140, 200});  // the open leaf, over the canyon beyond
    EXPECT_EQ(text("Door"), "close");
    EXPECT_TRUE(line().empty());
}

TEST_F(Deck, ThePlantsAndTheUpperLevelGiveLinesAndTheArrowLeadsOffTheShip) {
    enter("RavineFreighterDeck");
    const auto lines = linesOf({"hit_plants", "hit_secondLevel"});
    EXPECT_NE(lines[0], lines[1]);
    expectBackArrowTo("RavineFreighter");
}

TEST_F(Deck, TheShipsGroanFadesOutAndTheBirdsPlay) {
    enter("FreighterInterior");
    game->wait(0.3);
    // Makes sure the groan was playing in the cabin, so that its absence on the deck is a real
    // fade.
    ASSERT_TRUE(sounds("ambient", "ShipGroansOne"));
    tapBack();
    game->wait(1.4);
    EXPECT_FALSE(sounds("ambient", "ShipGroansOne"));
    EXPECT_TRUE(sounds("ambient", "BirdsOne"));
}

}  // namespace
}  // namespace vellorin
