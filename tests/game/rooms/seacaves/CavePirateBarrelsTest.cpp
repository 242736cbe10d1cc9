// The nailed barrels: restored from their record, the hammer's nail pulls with their three seconds of
// deafness, the hammer leaving at the last of its three pulls (with the mountain dig's crate), the lids
// lifted and put back, the apple and the sand, and the refusals of the nailed lids.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

class Barrels : public testing::RoomPlay {
protected:
    // The barrel's own hotspot, outside the other's and the insides.
    void tapBarrel(bool right) { tapFirst(right ? "hit_right" : "hit_left", {"hit_left"}); }
    // The extra 0.05 seconds carry the wait just past the three seconds of deafness. A failed
    // assertion in here ends only this helper and not the test that called it, so the checks that
    // follow a pull still run.
    void pull(bool right) {
        tapBarrel(right);
        ASSERT_TRUE(busy());
        game->wait(3.05);
        ASSERT_FALSE(busy());
    }
};

// The flags describe the lids as off, so the nailed barrel is false. The apple has a flag of its
// own because it can be gone while the right lid is off.
struct BarrelsCase {
    const char* what;
    Record barrels;
    bool leftOff, rightOff, apple;
};
void PrintTo(const BarrelsCase& c, std::ostream* os) { *os << c.what; }

class BarrelsRestore : public Barrels, public ::testing::WithParamInterface<BarrelsCase> {};

TEST_P(BarrelsRestore, FromTheirRecord) {
    const BarrelsCase& c = GetParam();
    seedRecord("CavePirateBarrels", c.barrels);
    enter("CavePirateBarrels");
    EXPECT_EQ(shows("lid_left"), !c.leftOff);
    EXPECT_EQ(shows("lid_left_off"), c.leftOff);
    EXPECT_EQ(shows("lid_right"), !c.rightOff);
    EXPECT_EQ(shows("lid_right_off"), c.rightOff);
    EXPECT_EQ(shows("apple"), c.apple);
    EXPECT_EQ(form("hit_left"), c.leftOff ? "off" : "on");
    EXPECT_EQ(form("hit_right"), c.rightOff ? "off" : "on");
    EXPECT_EQ(live("hit_leftOpen"), c.leftOff);
    // The apple's hotspot follows the right lid and not the apple, so it is live even when the
    // apple has been taken. A tap on the empty place must then do nothing.
    EXPECT_EQ(live("hit_apple"), c.rightOff);
    for (const char* key : {"apple", "lid_left", "lid_right", "lid_left_off", "lid_right_off"}) {
        ASSERT_TRUE(pictureOf(key)) << key;
        EXPECT_FALSE(static_cast<vel::Image*>(pictureOf(key))->smoothing) << key;
    }
}

// A lid is off only when both of its words agree, the nails pulled and the lid "Open". "Open"
// without the pull leaves it nailed, and the pull without "Open" leaves it lying on the barrel, as
// after a pull that was cut short.
INSTANTIATE_TEST_SUITE_P(
    Records, BarrelsRestore,
    ::testing::Values(
        BarrelsCase{"nailed", {}, false, false, false},
        BarrelsCase{"open_word_without_the_nails_out", {{"Left", "Open"}, {"Right", "Open"}}, false, false, false},
        BarrelsCase{"pulled_but_cut_short", {{"RightUnlocked", "Yes"}}, false, false, false},
        BarrelsCase{"both_open", {{"LeftUnlocked", "Yes"}, {"RightUnlocked", "Yes"}, {"Left", "Open"}, {"Right", "Open"}},
                    true, true, true},
        BarrelsCase{"right_open_apple_taken", {{"RightUnlocked", "Yes"}, {"Right", "Open"}, {"Apple", "PickedUp"}}, false,
                    true, false},
        BarrelsCase{"right_shut_again", {{"RightUnlocked", "Yes"}, {"Right", "Closed"}}, false, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Barrels, TheHammerPullsTheNailsThenThreeSecondsLaterTheLidComesOffAndMeanwhileEveryTouchIsIgnored) {
    seedItems({"item_Hammer"});
    enter("CavePirateBarrels");
    arm("item_Hammer");
    hushLine();
    tapBarrel(true);
    EXPECT_TRUE(sounds("sfx", "RemoveNail3x"));
    EXPECT_NE(line(), "");
    // The pull is written in two steps: the nails at the tap, the lid only when the three seconds
    // are over. A game left in between therefore finds the nails out and the lid still on.
    EXPECT_EQ(text("RightUnlocked"), "Yes");
    EXPECT_EQ(text("Right"), "");
    EXPECT_TRUE(busy());
    EXPECT_TRUE(holds("item_Hammer"));
    tapBack();  // ignored
    // The other barrel is tapped with the hammer still in the bag. LeftUnlocked staying empty
    // shows that no second pull was begun or kept for later.
    tapBarrel(false);
    // The checks sit on both sides of the three seconds: at 2.9 the lid is still on, and at 3.05
    // it is off and the room is free.
    game->wait(2.9);
    EXPECT_EQ(sceneName(), "CavePirateBarrels");
    EXPECT_EQ(text("LeftUnlocked"), "");
    EXPECT_TRUE(shows("lid_right"));
    game->wait(0.15);
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(busy());
    EXPECT_FALSE(shows("lid_right"));
    EXPECT_TRUE(shows("lid_right_off"));
    EXPECT_TRUE(shows("apple"));
    EXPECT_EQ(form("hit_right"), "off");
    EXPECT_EQ(text("Right"), "Open");
    EXPECT_TRUE(holds("item_Hammer"));  // the crate has not been opened
}

struct HammerCase {
    const char* what;
    bool crateFirst;
    bool hammerAfterFirst, hammerAfterSecond;
};
void PrintTo(const HammerCase& c, std::ostream* os) { *os << c.what; }

class HammerLeaves : public Barrels, public ::testing::WithParamInterface<HammerCase> {};

// The three pulls are the crate and the two barrels. With the crate done first the left barrel is
// the second pull and the hammer stays, and the right one is the third and takes it. With the
// barrels first only two are done at the end, so the hammer is kept for the crate.
TEST_P(HammerLeaves, AtTheLastOfItsThreeNailPulls) {
    const HammerCase& c = GetParam();
    if (c.crateFirst) seedRecord("MountainDigSupply", {{"LidUnlocked", "Yes"}});
    seedItems({"item_Hammer"});
    enter("CavePirateBarrels");
    arm("item_Hammer");
    pull(false);
    EXPECT_EQ(holds("item_Hammer"), c.hammerAfterFirst);
    arm("item_Hammer");
    tapBarrel(true);
    // Checked before the wait, so the hammer must leave the bag when the last pull starts and not
    // when the lid comes off.
    EXPECT_EQ(holds("item_Hammer"), c.hammerAfterSecond);  // at the start of the pull
    EXPECT_EQ(armedItem(), c.hammerAfterSecond ? "item_Hammer" : "");
    game->wait(3.05);
    EXPECT_TRUE(shows("lid_right_off"));
    EXPECT_EQ(text("RightUnlocked"), "Yes");
    EXPECT_EQ(text("LeftUnlocked"), "Yes");
}

INSTANTIATE_TEST_SUITE_P(Orders, HammerLeaves,
                         ::testing::Values(HammerCase{"crate_first", true, true, false},
                                           HammerCase{"barrels_first", false, true, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Barrels, ACrateRecordWithoutItsWordKeepsTheHammer) {
    // The crate's record exists here but holds "No". With both barrels pulled this would be the
    // last pull if the mere presence of the record counted, so the value itself has to be read.
    seedRecord("MountainDigSupply", {{"LidUnlocked", "No"}});
    seedRecord("CavePirateBarrels", {{"LeftUnlocked", "Yes"}});
    seedItems({"item_Hammer"});
    enter("CavePirateBarrels");
    arm("item_Hammer");
    pull(true);
    EXPECT_TRUE(holds("item_Hammer"));
}

// The nails count as pulled from the tap on, so after the restart the lid lifts at once, with the
// thump of a loose lid and no deafness. The nail sound must not come again.
TEST_F(Barrels, APullCutShortLeavesTheLidOnAndOneTapLiftsItWithoutASecondPull) {
    seedItems({"item_Hammer"});
    enter("CavePirateBarrels");
    arm("item_Hammer");
    tapBarrel(false);
    game->wait(1);
    game->quit();
    enter("CavePirateBarrels");
    EXPECT_TRUE(shows("lid_left"));
    EXPECT_FALSE(busy());
    hushLine();
    tapBarrel(false);
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(sounds("sfx", "RemoveNail3x"));
    EXPECT_FALSE(busy());
    EXPECT_TRUE(shows("lid_left_off"));
    EXPECT_EQ(text("Left"), "Open");
}

TEST_F(Barrels, TheLidsGoBackAndComeOffAgainAndTheAppleShowsUntilItIsTaken) {
    seedRecord("CavePirateBarrels", {{"LeftUnlocked", "Yes"}, {"RightUnlocked", "Yes"}, {"Left", "Open"}, {"Right", "Open"}});
    enter("CavePirateBarrels");
    tapOn("hit_leftOpen");
    EXPECT_NE(line(), "");
    hushLine();
    tapFirst("hit_right", {"hit_left"});  // the right lid on the ground goes back
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(shows("lid_right"));
    EXPECT_FALSE(live("hit_apple"));
    EXPECT_EQ(text("Right"), "Closed");
    tapFirst("hit_right", {"hit_left"});
    EXPECT_TRUE(shows("apple"));
    tapOn("hit_apple");
    EXPECT_FALSE(shows("apple"));
    EXPECT_EQ(armedItem(), "item_Apple");
    EXPECT_EQ(bag().entries().back().key, "inven_apple_sm");
    EXPECT_EQ(text("Apple"), "PickedUp");
    closeCloseUp();
    hushLine();
    // The pause lets the sounds of the lid and the apple run out, so that silence after the next
    // tap really speaks for that tap.
    game->wait(1.5);
    tapOn("hit_apple");
    EXPECT_TRUE(sounding("sfx").empty());
    EXPECT_EQ(line(), "");
    // The lid goes back on and comes off again. The apple must stay gone, because its word in the
    // record outlasts the lid's changes.
    tapFirst("hit_right", {"hit_left"});
    tapFirst("hit_right", {"hit_left"});
    EXPECT_FALSE(shows("apple"));
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Barrels, NailedLidsRefuseOtherItemsWithALineOfTheirOwnAndTheArrowLeadsBack) {
    seedItems({"item_Apple"});
    enter("CavePirateBarrels");
    arm("item_Apple");
    hushLine();
    tapBarrel(true);
    const std::string right = line();
    hushLine();
    tapBarrel(false);
    EXPECT_NE(right, "");
    EXPECT_NE(line(), "");
    EXPECT_NE(line(), right);
    EXPECT_EQ(armedItem(), "item_Apple");
    // A refusal writes nothing, so the room has no record at all after both taps, and the armed
    // apple stays in hand.
    EXPECT_FALSE(recordOf("CavePirateBarrels"));
    EXPECT_FALSE(sounds("sfx", "Thump"));
    expectBackArrowTo("CavePirateEnclave");
}

}  // namespace
}  // namespace vellorin
