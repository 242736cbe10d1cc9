// The ditch by the galleon: the beach restored from its record, the plank and the jug taken, the X dug
// with the shovel and the dragon coin taken, the lines of the places left empty, and the way back.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// The plank's place lies partly over the sea, so a tap on it has to be chosen by what else lies
// under the point. These helpers search the outlines live at the moment of the call, which means
// they still work after the plank is taken as long as its hotspot stays live.
class Ditch : public testing::RoomPlay {
protected:
    // The plank's place over the sea, and away from it.
    vel::Point plankOverSea() { return inBoth("hit_plank", "hit_ocean"); }
    // The X is kept out as well as the sea, so a tap meant for the plank cannot dig the hole or be
    // answered by the water.
    vel::Point plankOnSand() { return atFirst("hit_plank", {"hit_ocean", "hit_hole"}); }
    // Scans the screen row by row from (5, 5) in steps of 4 and returns the first point that both
    // outlines contain and that reachesRoom accepts. An overlap narrower than the step can slip
    // between two points.
    vel::Point inBoth(const std::string& a, const std::string& b) {
        for (float y = 5; y < 512; y += 4)
            for (float x = 5; x < 800; x += 4) {
                const vel::Point p{x, y};
                bool inA = false, inB = false;
                // A name may belong to several live outlines, so the hits are gathered over the
                // whole list before the point is judged.
                for (const auto& h : liveOutlines()) {
                    inA = inA || (h.name == a && h.shape->containsGlobal(p));
                    inB = inB || (h.name == b && h.shape->containsGlobal(p));
                }
                if (inA && inB && reachesRoom(p)) return p;
            }
        // ADD_FAILURE marks the test failed but lets it run on, since a fatal assertion cannot be
        // used in a function that returns a value. The caller then goes on with a default point.
        ADD_FAILURE() << "no point in both " << a << " and " << b;
        return {};
    }
};

// The six flags are filled by position, so their order here must match the cases below. The coin's
// picture and its hotspot have separate flags because the place stays live after the coin is gone.
struct DitchCase {
    const char* what;
    Record ditch;
    bool plank, ditchShown, plankEnd, jug, coin, coinHit;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. A failure then prints the case's name.
void PrintTo(const DitchCase& c, std::ostream* os) { *os << c.what; }

class DitchRestores : public Ditch, public ::testing::WithParamInterface<DitchCase> {};

TEST_P(DitchRestores, FromItsRecord) {
    const DitchCase& c = GetParam();
    seedRecord("CavePirateDitch", c.ditch);
    enter("CavePirateDitch");
    EXPECT_EQ(shows("plank"), c.plank);
    EXPECT_EQ(shows("ditch"), c.ditchShown);
    EXPECT_EQ(shows("ditch_plank"), c.plankEnd);
    EXPECT_EQ(shows("jug"), c.jug);
    EXPECT_EQ(shows("coin"), c.coin);
    EXPECT_EQ(live("hit_coin"), c.coinHit);
}

// The plank's end needs both an open hole and an untaken plank, and the coin needs an open hole
// and no "PickedUp". The words are matched with their case, so "Open" for the hole restores the
// untouched beach. The names also become test names, so they may hold letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, DitchRestores,
    ::testing::Values(DitchCase{"untouched", {}, true, false, false, true, false, false},
                      DitchCase{"dug_nothing_taken", {{"Hole", "open"}}, true, true, true, true, true, true},
                      DitchCase{"dug_and_emptied",
                                {{"Hole", "open"}, {"Plank", "PickedUp"}, {"Jug", "PickedUp"}, {"Coin", "PickedUp"}},
                                false, true, false, false, false, true},
                      DitchCase{"plank_and_jug_taken", {{"Plank", "PickedUp"}, {"Jug", "PickedUp"}}, false, false,
                                false, false, false, false},
                      DitchCase{"hole_word_in_another_case", {{"Hole", "Open"}}, true, false, false, true, false,
                                false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Ditch, DiggingWithThePlankStillThereShowsItsEndAndUsesUpTheShovelTheCoinComesAtTheNextTap) {
    seedItems({"item_Shovel"});
    enter("CavePirateDitch");
    arm("item_Shovel");
    tapOn("hit_hole");
    EXPECT_TRUE(sounds("sfx", "ShovelTwo"));
    EXPECT_FALSE(holds("item_Shovel"));
    EXPECT_TRUE(shows("ditch"));
    EXPECT_TRUE(shows("coin"));
    EXPECT_TRUE(shows("ditch_plank"));
    EXPECT_TRUE(live("hit_coin"));
    EXPECT_EQ(text("Hole"), "open");
    // Digging uncovers the coin and makes its place live, but the coin enters the bag with the
    // next tap.
    EXPECT_FALSE(holds("item_CoinDragon"));

    tapFirst("hit_coin", {"hit_plank", "hit_jug", "hit_anchor", "hit_stream", "hit_ship", "hit_ocean"});
    EXPECT_FALSE(shows("coin"));
    EXPECT_EQ(armedItem(), "item_CoinDragon");
    EXPECT_EQ(bag().entries().back().key, "inven_coinDragon_sm");
    EXPECT_EQ(text("Coin"), "PickedUp");
    closeCloseUp();
    hushLine();
    tapFirst("hit_coin", {"hit_plank", "hit_jug", "hit_anchor", "hit_stream", "hit_ship", "hit_ocean"});
    // Kept to show that the emptied coin's place and the dug hole answer with two different lines.
    const std::string hourglass = line();
    EXPECT_NE(hourglass, "");
    hushLine();
    tapOn("hit_hole");
    EXPECT_NE(line(), "");
    EXPECT_NE(line(), hourglass);
    // The shovel is used up and the second tap on the coin's place gave nothing, so the coin alone
    // is left.
    EXPECT_EQ(bag().entries().size(), 1u);

    hushLine();
    // Taking the plank after the digging must hide two pictures at once, the plank and its end in
    // the ditch.
    game->tap(plankOnSand());
    EXPECT_TRUE(sounds("sfx", "ShovelOne"));
    EXPECT_FALSE(shows("plank"));
    EXPECT_FALSE(shows("ditch_plank"));
    EXPECT_EQ(armedItem(), "item_PlankOne");
    EXPECT_EQ(bag().entries().back().key, "inven_plankOne_sm");
}

TEST_F(Ditch, TakingThePlankFirstLeavesItsEndHiddenWhenTheXIsDug) {
    seedItems({"item_Shovel"});
    enter("CavePirateDitch");
    game->tap(plankOnSand());
    EXPECT_EQ(text("Plank"), "PickedUp");
    closeCloseUp();
    arm("item_Shovel");
    tapOn("hit_hole");
    EXPECT_TRUE(shows("ditch"));
    EXPECT_FALSE(shows("ditch_plank"));
}

TEST_F(Ditch, TheUndugXRefusesOtherItemsAndNothingWithItsLine) {
    seedItems({"item_Jug"});
    // The first pass has the jug in the bag but not armed, the second has it armed. Both must
    // leave the X undug, the jug kept and the room without a record.
    for (bool withItem : {false, true}) {
        enter("CavePirateDitch");
        if (withItem) arm("item_Jug");
        hushLine();
        tapOn("hit_hole");
        EXPECT_NE(line(), "");
        EXPECT_FALSE(shows("ditch"));
        EXPECT_FALSE(recordOf("CavePirateDitch"));
        EXPECT_EQ(holds("item_Jug"), true);
    }
}

TEST_F(Ditch, TheJugIsTakenOnceThenItsPlaceGivesTheStreamsLine) {
    enter("CavePirateDitch");
    tapOn("hit_stream");
    // The stream's own line is read first, to be compared with what the jug's empty place says
    // later.
    const std::string stream = line();
    hushLine();
    tapFirst("hit_jug", {"hit_plank"});
    EXPECT_TRUE(sounds("sfx", "SplashOut"));
    EXPECT_FALSE(shows("jug"));
    EXPECT_EQ(armedItem(), "item_Jug");
    EXPECT_EQ(bag().entries().back().key, "inven_jug_sm");
    closeCloseUp();
    hushLine();
    tapFirst("hit_jug", {"hit_plank"});
    EXPECT_EQ(line(), stream);
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Ditch, OnceThePlankIsTakenItsPlaceAnswersOnlyOverTheSea) {
    enter("CavePirateDitch");
    // The reference line comes from a point of the sea outside the plank, where a tap cannot pick
    // the plank up.
    tapFirst("hit_ocean", {"hit_plank"});
    const std::string sea = line();
    hushLine();
    game->tap(plankOverSea());  // takes the plank where it lies over the sea
    EXPECT_EQ(text("Plank"), "PickedUp");
    closeCloseUp();
    hushLine();
    game->tap(plankOverSea());
    EXPECT_EQ(line(), sea);
    hushLine();
    // Away from the sea the empty place has nothing beneath it to answer, so no line comes and no
    // second plank enters the bag.
    game->tap(plankOnSand());
    EXPECT_EQ(line(), "");
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Ditch, TheAnchorTheStreamTheShipAndTheSeaEachHaveALine) {
    enter("CavePirateDitch");
    std::vector<std::string> lines;
    for (const char* h : {"hit_anchor", "hit_stream", "hit_ship", "hit_ocean"}) {
        tapFirst(h, {"hit_plank", "hit_jug", "hit_anchor", "hit_stream", "hit_ship"});
        lines.push_back(line());
        EXPECT_NE(lines.back(), "") << h;
        hushLine();
    }
    // Compares each pair once: four lines make six pairs.
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) EXPECT_NE(lines[i], lines[j]);
    expectBackArrowTo("CavePirate");
}

}  // namespace
}  // namespace vellorin
