// The jungle-side beach: the buoy seen from afar as its close-up left it, the look lines, the five
// ways out (the ravine's sliver up to the top edge included), the crickets, and its holder name.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

// One buoy record and what the distant view must make of it: the stone shown or not, and at most
// one of the two panel pictures.
struct BuoyCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> buoy;  // the buoy's record (empty: absent)
    bool stone;
    const char* panelsPicture;  // the texture the panels' picture shows, nullptr when it is hidden
};
void PrintTo(const BuoyCase& c, std::ostream* os) { *os << c.name; }

class CoastJungleBuoy : public testing::RoomPlay, public ::testing::WithParamInterface<BuoyCase> {};

TEST_P(CoastJungleBuoy, ShowsWhatTheBuoysRecordHolds) {
    const BuoyCase& c = GetParam();
    // A row without entries stores nothing, so the room meets no buoy record at all.
    if (!c.buoy.empty()) seedRecord("CoastBuoy", c.buoy);
    enter("CoastJungle");
    EXPECT_EQ(shows("buoy_redStone"), c.stone);
    // Both pictures are checked against the one expected: for buoy_wires the panels must be hidden
    // and the wires shown, and for nullptr both must be hidden. The pointer is tested first
    // because a std::string must not be built from null.
    for (const char* key : {"buoy_solarPanels", "buoy_wires"})
        EXPECT_EQ(shows(key), c.panelsPicture && std::string(c.panelsPicture) == key) << key;
    EXPECT_FALSE(recordOf("CoastJungle"));
}

// The wires matter only once the panels are gone: Wires alone still expects buoy_solarPanels,
// SolarPanels alone expects buoy_wires, and the two together expect neither. The stone goes by its
// own key, and a word in the wrong case counts as not taken.
INSTANTIATE_TEST_SUITE_P(
    Records, CoastJungleBuoy,
    ::testing::Values(BuoyCase{"untouched", {}, true, "buoy_solarPanels"},
                      BuoyCase{"stone_taken", {{"Stone", "PickedUp"}}, false, "buoy_solarPanels"},
                      BuoyCase{"panels_taken", {{"SolarPanels", "PickedUp"}}, true, "buoy_wires"},
                      BuoyCase{"panels_and_wires_taken", {{"SolarPanels", "PickedUp"}, {"Wires", "PickedUp"}}, true,
                               nullptr},
                      BuoyCase{"everything_taken",
                               {{"Stone", "PickedUp"}, {"SolarPanels", "PickedUp"}, {"Wires", "PickedUp"}}, false,
                               nullptr},
                      BuoyCase{"wires_without_panels", {{"Wires", "PickedUp"}}, true, "buoy_solarPanels"},
                      BuoyCase{"word_in_the_wrong_case", {{"Stone", "pickedup"}, {"SolarPanels", "Pickedup"}}, true,
                               "buoy_solarPanels"}),
    [](const auto& info) { return std::string(info.param.name); });

class CoastJunglePlay : public testing::RoomPlay {};

TEST_F(CoastJunglePlay, StoresItsClassNameAloneAsTheCurrentRoom) {
    enter("CoastCorner");
    tapOn("hit_Jungle");
    game->wait(1.6);  // the cross-fade over: the room coming in is the current room from half way
    EXPECT_EQ(stored("CurrentRoomClass").asString(), "CoastJungle");
    EXPECT_EQ(stored("CurrentRoomName").asString(), "CoastJungle");
}

TEST_F(CoastJunglePlay, GroundAndMountainEachGiveTheirOwnLine) {
    enter("CoastJungle");
    tapOn("hit_ground");
    // Copied before the line is hushed, because the second tap replaces what line() gives.
    const std::string ground = line();
    hushLine();
    tapOn("hit_mountain");
    // Both lines must be there first; a missing second line would also differ from the ground's.
    EXPECT_FALSE(ground.empty());
    EXPECT_FALSE(line().empty());
    EXPECT_NE(line(), ground);
}

TEST_F(CoastJunglePlay, TheHotspotWaysOutAreSilentCrossFades) {
    const std::pair<const char*, const char*> ways[] = {{"hit_CoastMoai", "CoastMoai"},
                                                         {"hit_Ravine", "RavineCanyon"},
                                                         {"hit_Jungle", "JungleEdge"},
                                                         {"hit_Buoy", "CoastBuoy"}};
    expectSilentWaysOut("CoastJungle", ways);
}

TEST_F(CoastJunglePlay, TheRavinesOutlineReachesUpToTheTopEdgeInASliver) {
    enter("CoastJungle");
    // The point is given instead of the hotspot's name, so that the narrow upper part of the
    // outline is what has to answer.
    expectWayOut({71, 100}, "RavineCanyon");
}

TEST_F(CoastJunglePlay, TheBackArrowLeadsToTheLandingBeachWithItsEffect) {
    enter("CoastJungle");
    expectBackArrowTo("Coast");
}

// Two readings bracket the fade: 0.3 s after the tap both sounds must be on, and at 0.3 + 0.4 =
// 0.7 s the surf must be gone. A hard cut fails the first reading, a fade longer than 0.7 s the
// second.
TEST_F(CoastJunglePlay, TheSurfOfTheBeachesFadesOutAndTheCricketsStart) {
    seedRecord("Coast", {{"FirstTime", "Yes"}});
    enter("Coast");
    ASSERT_TRUE(sounds("ambient", "Waves_01"));
    tapOn("hit_CoastJungle");
    game->wait(0.3);
    EXPECT_TRUE(sounds("ambient", "Crickets_01"));
    EXPECT_TRUE(sounds("ambient", "Waves_01"));  // still fading
    game->wait(0.4);
    EXPECT_FALSE(sounds("ambient", "Waves_01"));
}

TEST_F(CoastJunglePlay, TheBirdsOfTheRavineFadeOutToo) {
    enter("CoastCorner");
    // The birds are started by hand, which spares the test a visit to the ravine and leaves the
    // room change as the only thing that can end them.
    ambient().LoadBirdsOne(true, 999);
    game->wait(0.2);
    // Without this check the silence asserted later would also pass if the birds had never
    // started.
    ASSERT_TRUE(sounds("ambient", "BirdsOne"));
    tapOn("hit_Jungle");
    game->wait(0.7);
    EXPECT_FALSE(sounds("ambient", "BirdsOne"));
    EXPECT_TRUE(sounds("ambient", "Crickets_01"));
}

TEST_F(CoastJunglePlay, TheCricketsFromTheBuoyGoOnUnbroken) {
    enter("CoastBuoy");
    game->wait(0.5);
    const double before = positionOf("ambient", "Crickets_01");
    // Gives the last check its force: only with a position already above 500 does a restart at the
    // arrow, which would read about 500 after the next wait, fall short of before + 400.
    ASSERT_GT(before, 500);
    tapBack();
    game->wait(0.5);
    EXPECT_EQ(sceneName(), "CoastJungle");
    EXPECT_GT(positionOf("ambient", "Crickets_01"), before + 400);
}

}  // namespace
}  // namespace vellorin
