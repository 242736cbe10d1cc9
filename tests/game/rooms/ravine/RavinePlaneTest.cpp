// The plane wreck and the view across the ravine: the two panels taken off and put back (the hose
// behind the left one), the look lines, the dirt that leads back, the beds; the view's nine overlays
// from five rooms' records, its ways out, lines, beds and song.
#include "RavineFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// Only the panels that are on are listed. The test derives the pictures of the removed panels as
// their opposites, so each panel must show exactly one of its two pictures.
struct PlaneCase {
    const char* what;
    Record plane;
    bool leftOn, rightOn, hose;
};
void PrintTo(const PlaneCase& c, std::ostream* os) { *os << c.what; }

class PlaneRestores : public testing::RavinePlay, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(PlaneRestores, FromTheRecord) {
    seedRecord("RavinePlane", GetParam().plane);
    enter("RavinePlane");
    EXPECT_EQ(shows("left_on"), GetParam().leftOn);
    EXPECT_EQ(shows("left_off"), !GetParam().leftOn);
    EXPECT_EQ(shows("right_on"), GetParam().rightOn);
    EXPECT_EQ(shows("right_off"), !GetParam().rightOn);
    EXPECT_EQ(shows("hose"), GetParam().hose);
    // The hotspot follows the left panel and not the hose. In the case with the hose taken the
    // picture is gone but the place still answers, which the line about the empty engine needs.
    EXPECT_EQ(live("hit_hose"), !GetParam().leftOn);
    EXPECT_EQ(form("hit_left"), GetParam().leftOn ? "on" : "off");
    EXPECT_EQ(form("hit_right"), GetParam().rightOn ? "on" : "off");
}

// The words are matched with their capital: "Open" takes a panel off, while "open" leaves it on.
// The hatch's Lid uses the lower-case word, so the two spellings can't be exchanged between rooms.
INSTANTIATE_TEST_SUITE_P(
    Records, PlaneRestores,
    ::testing::Values(PlaneCase{"nothing", {}, true, true, false},
                      PlaneCase{"left_off", {{"Left", "Open"}}, false, true, true},
                      PlaneCase{"left_off_hose_taken", {{"Left", "Open"}, {"Hose", "PickedUp"}}, false, true, false},
                      PlaneCase{"both_off", {{"Left", "Open"}, {"Right", "Open"}}, false, false, true},
                      PlaneCase{"put_back", {{"Left", "Closed"}, {"Right", "Closed"}}, true, true, false},
                      PlaneCase{"word_in_lower_case", {{"Left", "open"}}, true, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

class Plane : public testing::RavinePlay {};

TEST_F(Plane, TheRightPanelComesOffAndGoesBackAndTheViewAcrossFollows) {
    enter("RavinePlane");
    EXPECT_FALSE(live("hit_hose"));
    EXPECT_FALSE(shows("hose"));
    tapOn("hit_right");
    EXPECT_TRUE(sounds("sfx", "MetalBoxOpen"));
    ASSERT_TRUE(recordOf("RavinePlane"));
    // One entry means that only the tapped panel is written. The left one stays without a word,
    // and that has to read as being on.
    EXPECT_EQ(recordOf("RavinePlane")->size(), 1u);
    EXPECT_EQ(text("Right"), "Open");
    EXPECT_FALSE(shows("right_on"));
    EXPECT_TRUE(shows("right_off"));
    EXPECT_EQ(form("hit_right"), "off");
    tapBack();
    game->wait(1.6);
    EXPECT_TRUE(shows("plane_right_off"));
    // Leaving and coming back makes the room restore the panel from its record before it is put
    // back, so the second half doesn't rest on what the first visit had in memory.
    tapOn("hit_Plane");
    game->wait(1.6);
    tapOn("hit_right");
    EXPECT_TRUE(sounds("sfx", "MetalBoxClose"));
    EXPECT_EQ(text("Right"), "Closed");
    EXPECT_EQ(form("hit_right"), "on");
    tapBack();
    game->wait(1.6);
    // With the right panel back none of the three plane overlays may remain. "Closed" must count
    // the same as the missing word for the left panel.
    EXPECT_FALSE(shows("plane_right_off"));
    EXPECT_FALSE(shows("plane_both_off"));
    EXPECT_FALSE(shows("plane_left_off"));
}

// The hose has no word of its own until it is taken, so its picture and its hotspot simply follow
// the panel through off, on and off again.
TEST_F(Plane, TheLeftPanelUncoversTheHoseWhichGoesHiddenAgainWhenItIsPutBack) {
    enter("RavinePlane");
    tapOn("hit_left");
    EXPECT_EQ(text("Left"), "Open");
    EXPECT_TRUE(shows("hose"));
    EXPECT_TRUE(live("hit_hose"));
    tapOn("hit_left");
    EXPECT_FALSE(shows("hose"));
    EXPECT_FALSE(live("hit_hose"));
    tapOn("hit_left");
    EXPECT_TRUE(shows("hose"));
}

TEST_F(Plane, TheHoseIsTakenOnceAndTheEmptyEngineThenGivesItsLine) {
    seedRecord("RavinePlane", {{"Left", "Open"}});
    enter("RavinePlane");
    tapOn("hit_hose");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_EQ(armedItem(), "item_Hose");
    EXPECT_FALSE(shows("hose"));
    closeCloseUp();
    hushLine();
    // The place stays live after the hose is taken, so this tap gives a line but no second hose:
    // the bag still holds one entry.
    tapOn("hit_hose");
    EXPECT_FALSE(line().empty());
    EXPECT_EQ(bag().entries().size(), 1u);
    // The panel goes on and comes off again, to show that uncovering the engine does not bring
    // back a hose that was already taken.
    tapOn("hit_left");
    tapOn("hit_left");
    EXPECT_FALSE(shows("hose"));
}

TEST_F(Plane, WhereTheHoseLiesUnderTheNoseCapTheCapsLineWins) {
    seedRecord("RavinePlane", {{"Left", "Open"}});
    enter("RavinePlane");
    tapOn("hit_cap");
    const std::string cap = line();
    hushLine();
    // This fixed point lies where the hose and the nose cap overlap. The cap's line was read first
    // through its own hotspot, so an equal line together with a hose still in view shows that the
    // cap took the tap.
    game->tap({400, 188});
    EXPECT_EQ(line(), cap);
    EXPECT_TRUE(shows("hose"));
}

TEST_F(Plane, TheLooksEachHaveALineAndTheDirtLeadsBackInSilence) {
    enter("RavinePlane");
    const auto lines = linesOf({"hit_propellerOne", "hit_propellerTwo", "hit_cap", "hit_plant"});
    expectDistinct(lines);
    expectWayOut(at("hit_dirt"), "JungleRavine");
    // The way out by the dirt must not leave a sound effect playing, so the whole effects channel
    // is checked and not one named sound.
    EXPECT_TRUE(sounding("sfx").empty());
    enter("RavinePlane");
    expectBackArrowTo("JungleRavine");
}

TEST_F(Plane, TheCrowsAreNamedTheCurrentBedSevenTenthsOfASecondInEvenWhenTheyAlreadyPlay) {
    enter("RavinePlane");
    EXPECT_TRUE(sounds("ambient", "BirdsOne"));
    game->wait(0.3);
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "Crows");
    tapBack();
    game->wait(1.6);
    tapOn("hit_Plane");
    game->wait(0.2);
    // The crows are already the current bed, so naming them again would go unseen. Another name is
    // put in by hand to make the moment of naming visible.
    ambient().currentAmbient = "BirdsOne";
    game->wait(0.3);
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "BirdsOne");
    // The checks fall 0.5 and 0.9 seconds after the tap on the plane, on either side of the seven
    // tenths. At the first the false name must still stand, and at the second the crows must have
    // replaced it.
    game->wait(0.4);
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "Crows");
}

// A case lists only the overlays it cares about, and those it leaves out are not compared.
struct ViewCase {
    const char* what;
    const char* room;
    Record record;
    std::vector<std::pair<const char*, bool>> shown;  // overlay texture key, shown
};
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.what; }

class ViewAcross : public testing::RavinePlay, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ViewAcross, DrawsWhatTheRoomsItOverlooksRecord) {
    seedRecord(GetParam().room, GetParam().record);
    enter("JungleRavine");
    for (const auto& [key, on] : GetParam().shown) EXPECT_EQ(shows(key), on) << key;
}

// Some overlays are drawn by default and vanish with the record, like the finds and the house
// door, while the others appear with it. A find goes only at "PickedUp", so "Opened" keeps the
// skull in view. The two panels of the plane together choose one of three pictures: left off,
// right off or both off.
INSTANTIATE_TEST_SUITE_P(
    Records, ViewAcross,
    ::testing::Values(
        ViewCase{"nothing",
                 "JungleRavine",
                 {},
                 {{"ship_door_open", false},
                  {"dig_skull", true},
                  {"dig_hand", true},
                  {"mountain_dig_hominid", true},
                  {"mountain_dig_dragonball", true},
                  {"plane_both_off", false},
                  {"house_door", true},
                  {"house_roof_sat", false},
                  {"house_ladder", false}}},
        ViewCase{"craft_door_open", "RavineSpaceShipDoor", {{"Door", "Open"}}, {{"ship_door_open", true}}},
        ViewCase{"craft_door_word_in_lower_case", "RavineSpaceShipDoor", {{"Door", "open"}}, {{"ship_door_open", false}}},
        ViewCase{"skull_dug_free_only", "RavineDig", {{"Skull", "Opened"}}, {{"dig_skull", true}}},
        ViewCase{"skull_and_hand_taken", "RavineDig", {{"Skull", "PickedUp"}, {"Hand", "PickedUp"}},
                 {{"dig_skull", false}, {"dig_hand", false}}},
        ViewCase{"mountain_finds_taken", "MountainDigExcavate", {{"Hominid", "PickedUp"}, {"DragonBall", "Opened"}},
                 {{"mountain_dig_hominid", false}, {"mountain_dig_dragonball", true}}},
        ViewCase{"left_panel_off", "RavinePlane", {{"Left", "Open"}, {"Right", "Closed"}}, {{"plane_left_off", true}}},
        ViewCase{"right_panel_off", "RavinePlane", {{"Left", "Closed"}, {"Right", "Open"}}, {{"plane_right_off", true}}},
        ViewCase{"both_panels_off", "RavinePlane", {{"Left", "Open"}, {"Right", "Open"}}, {{"plane_both_off", true}}},
        ViewCase{"both_panels_back", "RavinePlane", {{"Left", "Closed"}, {"Right", "Closed"}},
                 {{"plane_both_off", false}, {"plane_left_off", false}, {"plane_right_off", false}}},
        ViewCase{"house_door_open_ladder_up", "JungleHouses", {{"Door", "Open"}, {"Ladder", "Attached"}},
                 {{"house_door", false}, {"house_ladder", true}}},
        ViewCase{"ladder_taken_back", "JungleHouses", {{"Ladder", "NotAttached"}}, {{"house_ladder", false}}},
        ViewCase{"dish_on_the_roof", "RavineRoof", {{"SatDish", "Attached"}}, {{"house_roof_sat", true}}}),
    [](const auto& info) { return std::string(info.param.what); });

class View : public testing::RavinePlay {};

TEST_F(View, ItsFourPlacesAreSilentCrossFadesAndItsLooksHaveLines) {
    const std::pair<const char*, const char*> ways[] = {{"hit_JungleHouses", "JungleHouses"},
                                                         {"hit_RavineDig", "RavineDig"},
                                                         {"hit_RavineSpaceShip", "RavineSpaceShip"},
                                                         {"hit_Plane", "RavinePlane"}};
    expectSilentWaysOut("JungleRavine", ways);
    enter("JungleRavine");
    const auto lines = linesOf({"hit_plant", "hit_sky", "hit_ground"});
    // Only neighbours in the list are compared, so the sky must differ from the plant and from the
    // ground, while those two are not held against each other.
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    expectBackArrowTo("RavineCanyonRear");
}

// FirstTime is stored on the first visit and keeps the song from starting again. The song is
// counted as a single pass, and the entry after quitting must have no music at all.
TEST_F(View, TheFirstSilentVisitStartsTenseOutOnceAndNamesTheCrows) {
    enter("JungleRavine");
    EXPECT_EQ(text("FirstTime"), "Yes");
    EXPECT_EQ(music().currentSong.value_or(""), "TenseOut");
    game->wait(0.3);
    EXPECT_TRUE(sounds("ambient", "Crows"));
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "Crows");
    EXPECT_EQ(passesOf("TenseOut"), 1);
    game->quit();
    enter("JungleRavine");
    EXPECT_TRUE(sounding("music").empty());
}

TEST_F(View, AFirstVisitOverASongWritesNothing) {
    // The song is started in the plane's room, so that the view is entered while music is already
    // playing.
    enter("RavinePlane");
    music().LoadDoom(true, 1);
    game->wait(0.2);
    tapBack();
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "JungleRavine");
    // No record at all means that FirstTime is still unset after this visit, unlike the silent
    // first visit above.
    EXPECT_FALSE(recordOf("JungleRavine"));
    EXPECT_FALSE(sounds("music", "TenseOut"));
}

}  // namespace
}  // namespace vellorin
