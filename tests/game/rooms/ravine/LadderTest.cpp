// The one ladder moves: taken back at the lower deck, carried through the cut hull and across the
// ravine, set up at the hillside houses, and each place keeps its own state.
#include "RavineFixture.hpp"

namespace vellorin {
namespace {

class OneLadder : public testing::RavinePlay {
protected:
    void go(const char* hotspot) {
        tapOn(hotspot);
        game->wait(1.6);
    }
};

TEST_F(OneLadder, LeavesTheLowerDeckForTheHousesAndComesBack) {
    seedRecord("FreighterLower", {{"Ladder", "Attached"}, {"FirstTime", "Yes"}});
    seedRecord("FreighterWall", {{"BlowTorch", "Used"}, {"Door", "open"}});
    enter("FreighterLower");
    tapOn("hit_Ladder");
    closeCloseUp();
    go("hit_FreighterWall");
    ASSERT_EQ(sceneName(), "RavineCanyonRear");
    go("hit_ravine");
    go("hit_JungleHouses");
    ASSERT_EQ(sceneName(), "JungleHouses");
    arm("item_Ladder");
    tapOn("hit_Roof");
    EXPECT_FALSE(holds("item_Ladder"));
    EXPECT_EQ(text("Ladder", "JungleHouses"), "Attached");
    EXPECT_EQ(text("Ladder", "FreighterLower"), "PickedUp");
    game->wait(0.5);
    tapOn("hit_Ladder");
    closeCloseUp();
    EXPECT_EQ(text("Ladder", "JungleHouses"), "NotAttached");
    game->quit();
    enter("FreighterLower");
    EXPECT_FALSE(shows("ladder"));
    ASSERT_TRUE(holds("item_Ladder"));
    arm("item_Ladder");
    tapOn("hit_Ladder");
    EXPECT_EQ(text("Ladder", "FreighterLower"), "Attached");
    EXPECT_TRUE(bag().entries().empty());
}

}  // namespace
}  // namespace vellorin
