// The rock niche: the chest's lid and coins and the barrels' lids drawn from their close-ups (each coin
// on its own side), the second plank, the wall, and the ways out.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// Adds nothing to the room fixture but gives the plain tests and the record cases below a common
// base.
class Niche : public testing::RoomPlay {};

// Both records belong to the close-ups, not to the niche. The coin flags name the side on which
// the picture shows here, which is the opposite of the side named in the chest's record.
struct NicheCase {
    const char* what;
    Record chest, barrels;
    bool lid, coinLeft, coinRight, leftLid, rightOpen;
};
void PrintTo(const NicheCase& c, std::ostream* os) { *os << c.what; }

class NicheMirrors : public Niche, public ::testing::WithParamInterface<NicheCase> {};

// Seeds the two close-ups' records before entering, so what shows must have been read from other
// rooms' words. The niche's own record stays unseeded, which is why the plank is expected in every
// case.
TEST_P(NicheMirrors, TheChestAndTheBarrels) {
    const NicheCase& c = GetParam();
    seedRecord("CavePirateChest", c.chest);
    seedRecord("CavePirateBarrels", c.barrels);
    enter("CavePirateEnclave");
    EXPECT_EQ(shows("skullChest_lid"), c.lid);
    EXPECT_EQ(shows("chest_coin_left"), c.coinLeft);
    EXPECT_EQ(shows("chest_coin_right"), c.coinRight);
    EXPECT_EQ(shows("barrel_left_lid"), c.leftLid);
    EXPECT_EQ(shows("barrel_right_open"), c.rightOpen);
    // One flag answers for two pictures, because the right barrel's open top and its lid appear
    // together. The left barrel has a lid alone.
    EXPECT_EQ(shows("barrel_right_lid"), c.rightOpen);
    EXPECT_TRUE(shows("plank"));
}

// The coins cross over: "CoinRight" attached shows chest_coin_left, and "CoinLeft" shows
// chest_coin_right. An open lid hides both coins although their words remain, and "Closed" brings
// them back. For the barrels "Open" is what counts, so the unlocked words alone show no lid.
INSTANTIATE_TEST_SUITE_P(
    Records, NicheMirrors,
    ::testing::Values(
        NicheCase{"untouched", {}, {}, true, false, false, false, false},
        NicheCase{"first_coin_in_the_right_socket", {{"CoinRight", "Attached"}}, {}, true, true, false, false, false},
        NicheCase{"second_coin_in_the_left_socket", {{"CoinLeft", "Attached"}}, {}, true, false, true, false, false},
        NicheCase{"open_hides_the_coins",
                  {{"CoinRight", "Attached"}, {"CoinLeft", "Attached"}, {"Lid", "Open"}},
                  {},
                  false, false, false, false, false},
        NicheCase{"closed_again_shows_both",
                  {{"CoinRight", "Attached"}, {"CoinLeft", "Attached"}, {"Lid", "Closed"}},
                  {},
                  true, true, true, false, false},
        NicheCase{"both_barrels_open", {}, {{"Left", "Open"}, {"Right", "Open"}}, true, false, false, true, true},
        NicheCase{"barrels_shut_again", {}, {{"Left", "Closed"}, {"Right", "Closed"}}, true, false, false, false, false},
        NicheCase{"nails_out_lids_on", {}, {{"LeftUnlocked", "Yes"}, {"RightUnlocked", "Yes"}}, true, false, false,
                  false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Niche, ThePlankIsTakenOnceThenItsPlaceGivesTheWallsLineOnlyOverTheWall) {
    enter("CavePirateEnclave");
    tapOn("hit_plank");
    EXPECT_TRUE(sounds("sfx", "ShovelOne"));
    EXPECT_FALSE(shows("plank"));
    EXPECT_EQ(armedItem(), "item_PlankTwo");
    EXPECT_EQ(bag().entries().back().key, "inven_plankTwo_sm");
    EXPECT_EQ(text("Plank"), "PickedUp");
    closeCloseUp();
    hushLine();
    // The same place is tapped again with the plank gone. It must stay silent here, away from the
    // wall.
    tapOn("hit_plank");
    EXPECT_EQ(line(), "");
    // The chest and the barrels are kept out because a tap on them would leave the room instead of
    // giving the wall's line.
    tapFirst("hit_wall", {"hit_chest", "hit_barrels"});
    EXPECT_NE(line(), "");
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Niche, TheChestAndTheBarrelsLeadSilentlyToTheirCloseUpsAndTheArrowToTheCave) {
    const std::pair<const char*, const char*> ways[] = {{"hit_chest", "CavePirateChest"},
                                                        {"hit_barrels", "CavePirateBarrels"}};
    expectSilentWaysOut("CavePirateEnclave", ways);
    // Entered afresh so that the arrow is tried from the niche itself, whichever room the ways out
    // ended in.
    enter("CavePirateEnclave");
    expectBackArrowTo("CavePirate");
}

}  // namespace
}  // namespace vellorin
