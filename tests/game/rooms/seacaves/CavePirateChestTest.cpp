// The skull chest: restored from its record, the two coins in their own sockets in either order, the
// unlocking and its song, the lid opened and closed, the hammer and the iridium bar taken, the locked
// chest's refusals, and the way back.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// The skull takes the coins and, once the chest is unlocked, opens it as the lid does. Tests that
// need a certain stage seed the record before entering, and the others reach it by taps.
class Chest : public testing::RoomPlay {
protected:
    void tapSkull() { tapFirst("hit_skull", {}); }
    void tapLid() { tapFirst("hit_lid", {"hit_skull", "hit_iridium", "hit_hammer"}); }
};

// The rows fill these fields by position, so the order here must match theirs. The first five
// flags describe the room as entered and the last three the room after one tap on the lid. A shown
// lid means a shut chest.
struct ChestCase {
    const char* what;
    Record chest;
    bool lid, coinRight, coinLeft, hammer, iridium;
    const char* lidForm;
    // After one tap on the lid: the lid and the two coins shown.
    bool lidThen, coinRightThen, coinLeftThen;
};
void PrintTo(const ChestCase& c, std::ostream* os) { *os << c.what; }

class ChestRestores : public Chest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(ChestRestores, FromItsRecord) {
    const ChestCase& c = GetParam();
    seedRecord("CavePirateChest", c.chest);
    enter("CavePirateChest");
    EXPECT_EQ(shows("lid"), c.lid);
    EXPECT_EQ(shows("coin_right"), c.coinRight);
    EXPECT_EQ(shows("coin_left"), c.coinLeft);
    EXPECT_EQ(shows("hammer"), c.hammer);
    EXPECT_EQ(shows("iridium"), c.iridium);
    EXPECT_EQ(form("hit_lid"), c.lidForm);
    const bool open = std::string(c.lidForm) == "open";
    // The hotspots follow the lid and not the items. In "open_and_emptied" both pictures are gone,
    // yet both hotspots must still be live.
    EXPECT_EQ(live("hit_hammer"), open);
    EXPECT_EQ(live("hit_iridium"), open);
}

// The restored state answers the next action as the same state reached by play would.
TEST_P(ChestRestores, AndAnswersOneTapOnTheLid) {
    const ChestCase& c = GetParam();
    seedRecord("CavePirateChest", c.chest);
    enter("CavePirateChest");
    tapLid();
    // A locked chest ignores the tap and keeps its coins in view. An unlocked shut one opens and
    // hides them, and an open one shuts and shows them again.
    EXPECT_EQ(shows("lid"), c.lidThen);
    EXPECT_EQ(shows("coin_right"), c.coinRightThen);
    EXPECT_EQ(shows("coin_left"), c.coinLeftThen);
}

// Each row runs through both tests above. The coins follow their own words and not Unlocked:
// "open_and_emptied" names no coins, so none appear when its lid is shut, while "open" brings both
// back.
INSTANTIATE_TEST_SUITE_P(
    Records, ChestRestores,
    ::testing::Values(
        ChestCase{"locked", {}, true, false, false, false, false, "closed", true, false, false},
        ChestCase{"one_coin", {{"CoinLeft", "Attached"}}, true, false, true, false, false, "closed", true, false, true},
        ChestCase{"unlocked_closed", {{"CoinRight", "Attached"}, {"CoinLeft", "Attached"}, {"Unlocked", "Yes"}}, true,
                  true, true, false, false, "closed", false, false, false},
        ChestCase{"open", {{"CoinRight", "Attached"}, {"CoinLeft", "Attached"}, {"Unlocked", "Yes"}, {"Lid", "Open"}},
                  false, false, false, true, true, "open", true, true, true},
        ChestCase{"open_and_emptied",
                  {{"Unlocked", "Yes"}, {"Lid", "Open"}, {"Hammer", "PickedUp"}, {"Iridium", "PickedUp"}},
                  false, false, false, false, false, "open", true, false, false},
        ChestCase{"closed_again",
                  {{"CoinRight", "Attached"}, {"CoinLeft", "Attached"}, {"Unlocked", "Yes"}, {"Lid", "Closed"}},
                  true, true, true, false, false, "closed", false, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

// Each coin goes into its own socket; the second one unlocks, whichever comes first.
class ChestCoins : public Chest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChestCoins, UnlockInEitherOrderWithoutOpeningAndTheSongFollowsHalfASecondLater) {
    // True puts coin one in first. The expectations are worded through this flag, so one body
    // checks both orders.
    const bool oneFirst = GetParam();
    const char* first = oneFirst ? "item_AncientCoinOne" : "item_AncientCoinTwo";
    const char* second = oneFirst ? "item_AncientCoinTwo" : "item_AncientCoinOne";
    seedItems({"item_AncientCoinOne", "item_AncientCoinTwo"});
    enter("CavePirateChest");
    arm(first);
    hushLine();
    tapSkull();
    EXPECT_TRUE(sounds("sfx", "ItemPlace"));
    EXPECT_EQ(line(), "");
    EXPECT_FALSE(holds(first));
    // Coin one belongs in the right socket and coin two in the left. The order of placing must not
    // change that.
    EXPECT_EQ(shows("coin_right"), oneFirst);
    EXPECT_EQ(shows("coin_left"), !oneFirst);
    EXPECT_EQ(text(oneFirst ? "CoinRight" : "CoinLeft"), "Attached");
    EXPECT_EQ(text("Unlocked"), "");

    arm(second);
    tapSkull();
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_FALSE(holds(second));
    EXPECT_TRUE(shows("coin_right"));
    EXPECT_TRUE(shows("coin_left"));
    // Unlocking leaves the chest shut. It takes another tap to open it.
    EXPECT_TRUE(shows("lid"));
    EXPECT_EQ(text("CoinRight"), "Attached");
    EXPECT_EQ(text("CoinLeft"), "Attached");
    EXPECT_EQ(text("Unlocked"), "Yes");
    EXPECT_FALSE(music().currentSong);
    // The song must still be missing at 0.45 s and playing at 0.55 s, which brackets the half
    // second.
    game->wait(0.45);
    EXPECT_FALSE(music().currentSong);
    game->wait(0.1);
    // The check of the passes below means nothing for another song, so the test stops here if this
    // one is not playing.
    ASSERT_EQ(music().currentSong.value_or(""), "BeachStrings");
    EXPECT_EQ(passesOf("BeachStrings"), 2);
}

INSTANTIATE_TEST_SUITE_P(Orders, ChestCoins, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "coin_one_first" : "coin_two_first"; });

TEST_F(Chest, UnlockingWhileASongPlaysStartsNoOther) {
    // One coin is already in its socket, so a single tap with the other unlocks the chest.
    seedRecord("CavePirateChest", {{"CoinRight", "Attached"}});
    seedItems({"item_AncientCoinTwo"});
    enter("CavePirateChest");
    music().LoadPianoOne(true, 1);
    game->wait(0.3);
    arm("item_AncientCoinTwo");
    tapSkull();
    EXPECT_EQ(text("Unlocked"), "Yes");
    // This is twice the half second after which the strings would come in, so silence from them is
    // a real refusal.
    game->wait(1);
    EXPECT_EQ(music().currentSong.value_or(""), "PianoOne");
    EXPECT_FALSE(sounds("music", "BeachStrings"));
}

TEST_F(Chest, TheLockedChestRefusesWithTheLockedDoorAndItsLines) {
    seedItems({"item_Hammer"});
    enter("CavePirateChest");
    std::vector<std::string> lines;
    // Each call waits out the previous LockedDoor, makes one tap and appends the answer. The
    // indices used below are therefore the order of the calls.
    auto ask = [&](auto tap) {
        hushLine();
        game->wait(1.2);
        tap();
        EXPECT_TRUE(sounds("sfx", "LockedDoor"));
        lines.push_back(line());
        EXPECT_NE(lines.back(), "");
    };
    ask([&] { tapSkull(); });
    arm("item_Hammer");
    ask([&] { tapSkull(); });
    ask([&] { tapLid(); });
    // A wrong item in hand does not change the skull's answer, but the lid has a line of its own.
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_NE(lines[0], lines[2]);
    EXPECT_EQ(armedItem(), "item_Hammer");
    // With no record seeded, this shows that refusals write nothing.
    EXPECT_FALSE(recordOf("CavePirateChest"));

    game->quit();
    seedRecord("CavePirateChest", {{"CoinLeft", "Attached"}});
    enter("CavePirateChest");
    // The answers are counted from zero again for the chest with one coin, which still refuses at
    // both places.
    lines.clear();
    ask([&] { tapSkull(); });
    ask([&] { tapLid(); });
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_TRUE(shows("lid"));
}

TEST_F(Chest, TheUnlockedLidOpensFromSkullOrLidOnTheItemsWhichAreTakenOnceAndClosesOnTheCoins) {
    seedRecord("CavePirateChest", {{"CoinRight", "Attached"}, {"CoinLeft", "Attached"}, {"Unlocked", "Yes"}});
    enter("CavePirateChest");
    tapSkull();
    EXPECT_TRUE(sounds("sfx", "ChestOpen"));
    EXPECT_TRUE(sounds("sfx", "DrawerClose"));
    EXPECT_FALSE(shows("lid"));
    // The coins sit on the lid, so opening it takes them out of view. Their record words stay, and
    // shutting the lid shows them again.
    EXPECT_FALSE(shows("coin_right"));
    EXPECT_FALSE(shows("coin_left"));
    EXPECT_TRUE(shows("hammer"));
    EXPECT_TRUE(shows("iridium"));
    EXPECT_EQ(form("hit_lid"), "open");
    EXPECT_EQ(text("Lid"), "Open");

    tapOn("hit_hammer");
    EXPECT_FALSE(shows("hammer"));
    EXPECT_EQ(armedItem(), "item_Hammer");
    EXPECT_EQ(bag().entries().back().key, "inven_hammer_sm");
    closeCloseUp();
    tapOn("hit_iridium");
    EXPECT_FALSE(shows("iridium"));
    EXPECT_EQ(armedItem(), "item_Iridium");
    EXPECT_EQ(bag().entries().back().key, "inven_iridium_sm");
    closeCloseUp();
    hushLine();
    game->wait(1.5);
    // The emptied places are still live while the lid is open. Tapping them must give no sound and
    // no second item, and must not fall through to the lid and shut it.
    tapOn("hit_hammer");
    tapOn("hit_iridium");
    EXPECT_TRUE(sounding("sfx").empty());
    EXPECT_EQ(bag().entries().size(), 2u);
    EXPECT_EQ(form("hit_lid"), "open");

    tapLid();
    EXPECT_TRUE(sounds("sfx", "DrawerClose"));
    EXPECT_TRUE(shows("lid"));
    EXPECT_TRUE(shows("coin_right"));
    EXPECT_TRUE(shows("coin_left"));
    EXPECT_FALSE(live("hit_hammer"));
    EXPECT_EQ(text("Lid"), "Closed");
    tapLid();
    EXPECT_EQ(form("hit_lid"), "open");
    // Reopening must not put a taken item back.
    EXPECT_FALSE(shows("hammer"));
    EXPECT_EQ(text("Lid"), "Open");
}

TEST_F(Chest, TheCoinsAreSetSoThatTheNicheShowsEachOnItsOwnSide) {
    seedItems({"item_AncientCoinOne"});
    enter("CavePirateChest");
    arm("item_AncientCoinOne");
    tapSkull();
    // Both pictures must exist although just one coin has been set, since the position of the
    // hidden one is read as well.
    ASSERT_TRUE(pictureOf("coin_right"));
    ASSERT_TRUE(pictureOf("coin_left"));
    const float right = pictureOf("coin_right")->x, left = pictureOf("coin_left")->x;
    EXPECT_LT(right, left);  // the chest's right socket is on the viewer's left
    expectBackArrowTo("CavePirateEnclave");
    untilBuilt("cavePirateEnclave_bg");
    // The sides change names between the rooms: coin one fills "coin_right" in the chest, and the
    // niche shows it as "chest_coin_left".
    EXPECT_TRUE(shows("chest_coin_left"));
    EXPECT_FALSE(shows("chest_coin_right"));
}

}  // namespace
}  // namespace vellorin
