// The drone and the rear canyon that shows it from afar: the lid opened and shut (the dish reached
// only with it open, and then nothing else below it answers), the key and the dish taken once, the
// body's four lines in turn; the rear canyon's drone, ways out, lines, overlaps, song and beds.
#include "RavineFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// A seeded record and what the room must then show. Only the shut lid is stated, since the open
// one must be its opposite. lidForm names the outline hit_lid answers with, and also decides
// whether the dish's hotspot is live.
struct DroneRoomCase {
    const char* what;
    Record drone;
    bool lid, dish, key;  // the shut lid, the dish (seen only with the lid open), the key
    const char* lidForm;
};
void PrintTo(const DroneRoomCase& c, std::ostream* os) { *os << c.what; }

class DroneRestores : public testing::RavinePlay, public ::testing::WithParamInterface<DroneRoomCase> {};

// Pictures and hotspots are checked apart because they do not follow the same rule. The dish's
// hotspot follows the lid alone: in dish_taken_lid_open the picture is gone but the spot is still
// live. The key's hotspot stays live even in key_taken.
TEST_P(DroneRestores, FromTheRecord) {
    seedRecord("RavineDrone", GetParam().drone);
    enter("RavineDrone");
    EXPECT_EQ(shows("lid"), GetParam().lid);
    EXPECT_EQ(shows("lid_open"), !GetParam().lid) << "the lid swung open is drawn where it then lies";
    EXPECT_EQ(shows("satellite"), GetParam().dish);
    EXPECT_EQ(shows("key"), GetParam().key);
    EXPECT_EQ(form("hit_lid"), GetParam().lidForm);
    EXPECT_EQ(live("hit_satellite"), std::string(GetParam().lidForm) == "open");
    EXPECT_TRUE(live("hit_key"));
}

// A missing Lid and the word closed both give the shut lid, and a missing Satellite or Key means
// not yet taken. The dish needs two things to be seen, an open lid and no PickedUp, so each is
// taken away in turn.
INSTANTIATE_TEST_SUITE_P(
    Records, DroneRestores,
    ::testing::Values(DroneRoomCase{"nothing", {}, true, false, true, "shut"},
                      DroneRoomCase{"lid_open", {{"Lid", "open"}}, false, true, true, "open"},
                      DroneRoomCase{"dish_taken_lid_shut", {{"Lid", "closed"}, {"Satellite", "PickedUp"}}, true, false, true, "shut"},
                      DroneRoomCase{"key_taken", {{"Key", "PickedUp"}}, true, false, false, "shut"},
                      DroneRoomCase{"dish_taken_lid_open", {{"Lid", "open"}, {"Satellite", "PickedUp"}}, false, false, true, "open"}),
    [](const auto& info) { return std::string(info.param.what); });

class Drone : public testing::RavinePlay {};

// No record exists until the first tap, and that tap writes only Lid. Closing stores the word
// closed and does not remove the key, so an untouched drone and a closed one look alike but are
// stored differently.
TEST_F(Drone, OpeningTheLidOnANewGameStoresItAloneAndClosingItStoresClosed) {
    enter("RavineDrone");
    EXPECT_FALSE(recordOf("RavineDrone"));
    EXPECT_FALSE(live("hit_satellite"));
    tapOn("hit_lid");
    EXPECT_TRUE(sounds("sfx", "BoxOpen"));
    ASSERT_TRUE(recordOf("RavineDrone"));
    EXPECT_EQ(recordOf("RavineDrone")->size(), 1u);
    EXPECT_EQ(text("Lid"), "open");
    EXPECT_FALSE(shows("lid"));
    EXPECT_TRUE(shows("satellite"));
    EXPECT_EQ(form("hit_lid"), "open");
    EXPECT_TRUE(live("hit_satellite"));
    game->wait(1);
    tapOn("hit_lid");
    EXPECT_TRUE(sounds("sfx", "BoxClose"));
    EXPECT_EQ(text("Lid"), "closed");
    EXPECT_TRUE(shows("lid"));
    EXPECT_FALSE(shows("lid_open"));
    EXPECT_FALSE(shows("satellite")) << "under the shut lid";
    EXPECT_FALSE(live("hit_satellite"));
}

// The dish's spot stays live while the lid is open, so a second tap does reach it and must be
// silent and give nothing. Shutting, quitting and opening again then shows that the taken dish is
// remembered apart from the lid.
TEST_F(Drone, TheDishIsTakenFromTheOpenCompartmentOnceAndTheLidShutsOverNothing) {
    seedRecord("RavineDrone", {{"Lid", "open"}});
    enter("RavineDrone");
    tapOn("hit_satellite");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_EQ(armedItem(), "item_Satellite");
    EXPECT_FALSE(shows("satellite"));
    closeCloseUp();
    hushLine();
    tapOn("hit_satellite");
    EXPECT_TRUE(line().empty());
    tapOn("hit_lid");
    game->quit();
    enter("RavineDrone");
    EXPECT_TRUE(shows("lid"));
    tapOn("hit_lid");
    EXPECT_FALSE(shows("satellite"));
    // Still one entry after the second tap on the dish's spot and the restored visit.
    EXPECT_EQ(bag().entries().size(), 1u);
}

// The key does not depend on the lid: it is taken while the record is still missing, and the
// single key stored shows that no lid state is written along with it.
TEST_F(Drone, TheKeyCanBeTakenBeforeTheLidIsEverOpened) {
    enter("RavineDrone");
    tapOn("hit_key");
    EXPECT_EQ(armedItem(), "item_SlenderKey");
    EXPECT_FALSE(shows("key"));
    ASSERT_TRUE(recordOf("RavineDrone"));
    EXPECT_EQ(recordOf("RavineDrone")->size(), 1u);
    EXPECT_EQ(text("Key"), "PickedUp");
    closeCloseUp();
    tapOn("hit_key");
    EXPECT_EQ(bag().entries().size(), 1u);
}

// No line is cleared between the taps because none may ever appear; a line from one hotspot would
// make the later checks fail as well.
TEST_F(Drone, WithTheLidOpenTheEngineTheWingAndTheBodyAreSilent) {
    seedRecord("RavineDrone", {{"Lid", "open"}});
    enter("RavineDrone");
    for (const char* h : {"hit_engine", "hit_wing", "hit_body"}) {
        tapOn(h);
        EXPECT_TRUE(line().empty()) << h;
    }
}

TEST_F(Drone, TheBodyGivesItsFourLinesInTurnAgainFromTheFirstEachVisit) {
    enter("RavineDrone");
    std::vector<std::string> lines;
    for (int i = 0; i < 5; ++i) {
        tapOn("hit_body");
        lines.push_back(line());
        hushLine();
    }
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) EXPECT_NE(lines[i], lines[j]);
    EXPECT_EQ(lines[4], lines[0]);
    tapOn("hit_engine");
    EXPECT_NE(line(), lines[0]);
    game->quit();
    enter("RavineDrone");
    tapOn("hit_body");
    EXPECT_EQ(line(), lines[0]);
}

// The engine's line is first fetched by its own hotspot, so its wording need not be written here.
// The tap at 500, 140 lies where both outlines meet, and must give that same line.
TEST_F(Drone, WhereTheBodyRunsUnderTheEngineTheEnginesLineWins) {
    enter("RavineDrone");
    tapOn("hit_engine");
    const std::string engine = line();
    hushLine();
    game->tap({500, 140});
    EXPECT_EQ(line(), engine);
}

// Opens the lid, takes the dish and shuts the lid again, leaving Lid closed and Satellite
// PickedUp. The rear canyon must draw just that from the drone's record.
TEST_F(Drone, TheArrowLeadsBackToTheRearCanyonWhichDrawsTheDroneAsLeft) {
    enter("RavineDrone");
    tapOn("hit_lid");
    tapOn("hit_satellite");
    closeCloseUp();
    tapOn("hit_lid");
    expectBackArrowTo("RavineCanyonRear");
    // Waits until the rear canyon's background is there, since its pictures cannot be looked up
    // before the room is built.
    untilBuilt("ravineCanyonRear_bg");
    EXPECT_TRUE(shows("drone_lid"));
    EXPECT_FALSE(shows("drone_satellite"));
}

struct DroneCase {
    const char* what;
    Record drone;
    bool lid, dish;  // the shut lid; the dish, seen only with the lid open
};
void PrintTo(const DroneCase& c, std::ostream* os) { *os << c.what; }

class RearDrone : public testing::RavinePlay, public ::testing::WithParamInterface<DroneCase> {};

// Seeds the drone's record but enters the rear canyon, which must follow the same rule as the
// close-up: the dish is drawn only with the lid open and the dish not taken.
TEST_P(RearDrone, IsDrawnFromItsRecord) {
    seedRecord("RavineDrone", GetParam().drone);
    enter("RavineCanyonRear");
    EXPECT_EQ(shows("drone_lid"), GetParam().lid);
    EXPECT_EQ(shows("drone_lid_open"), !GetParam().lid);
    EXPECT_EQ(shows("drone_satellite"), GetParam().dish);
}

INSTANTIATE_TEST_SUITE_P(Records, RearDrone,
                         ::testing::Values(DroneCase{"nothing", {}, true, false},
                                           DroneCase{"lid_open", {{"Lid", "open"}}, false, true},
                                           DroneCase{"dish_taken_lid_open", {{"Lid", "open"}, {"Satellite", "PickedUp"}},
                                                     false, false},
                                           DroneCase{"dish_taken_lid_shut", {{"Lid", "closed"}, {"Satellite", "PickedUp"}},
                                                     true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

class RearCanyon : public testing::RavinePlay {};

// The scene name is read straight after the tap, without a wait, because a cut changes the room at
// once and leaves no cross-fade snapshot.
TEST_F(RearCanyon, IntoTheFreighterIsABlackCutAndOnAndToTheDroneAreSilentCrossFades) {
    enter("RavineCanyonRear");
    ASSERT_TRUE(room());
    // Passes whether the arrow was never made or exists but is not on the stage.
    EXPECT_FALSE(backArrow() && backArrow()->parent());
    // The opening lies over the ship's outline, so the tap needs a point of it that really reaches
    // the room.
    game->tap(within("hit_FreighterLowerLevel"));
    EXPECT_EQ(sceneName(), "FreighterLower");
    EXPECT_FALSE(game->find("crossFadeSnapshot"));
    EXPECT_TRUE(sounding("sfx").empty());
    const std::pair<const char*, const char*> ways[] = {{"hit_ravine", "JungleRavine"}, {"hit_drone", "RavineDrone"}};
    expectSilentWaysOut("RavineCanyonRear", ways);
}

// Four taps are enough to prove a round of three. With only two lines in turn, the fourth would
// repeat the second, which differs from the first, and the last comparison would fail.
TEST_F(RearCanyon, TheShipGivesItsThreeLinesInTurnAndTheRestTheirOwn) {
    enter("RavineCanyonRear");
    std::vector<std::string> ship;
    for (int i = 0; i < 4; ++i) {
        tapOn("hit_ship");
        ship.push_back(line());
        hushLine();
    }
    EXPECT_NE(ship[0], ship[1]);
    EXPECT_NE(ship[1], ship[2]);
    EXPECT_EQ(ship[3], ship[0]);
    const auto lines = linesOf({"hit_door", "hit_cliffOne", "hit_cliffTwo", "hit_plants", "hit_sky"});
    expectDistinct(lines);
}

// A point lying in two hotspots and the one that must win. Each case sets either target or
// sameLineAs and leaves the other null.
struct Overlap {
    const char* what;
    vel::Point p;
    const char* target;  // the room it leads to, or nullptr for a line
    const char* sameLineAs;
};
void PrintTo(const Overlap& c, std::ostream* os) { *os << c.what; }

class RearOverlaps : public RearCanyon, public ::testing::WithParamInterface<Overlap> {};

TEST_P(RearOverlaps, AreWonByTheEarlierTest) {
    enter("RavineCanyonRear");
    int inside = 0;
    ASSERT_TRUE(room());
    // Each hit adds one. Exactly two are required, because a point inside a single outline would
    // say nothing about which hotspot is tested first.
    for (const auto& h : liveOutlines()) inside += h.shape->containsGlobal(GetParam().p);
    ASSERT_EQ(inside, 2);
    if (GetParam().target) {
        game->tap(GetParam().p);
        EXPECT_EQ(sceneName(), GetParam().target);
        // Room cases must stop here, since their sameLineAs is null and the tap has already left
        // the canyon.
        return;
    }
    tapOn(GetParam().sameLineAs);
    const std::string expected = line();
    hushLine();
    game->tap(GetParam().p);
    EXPECT_EQ(line(), expected);
}

INSTANTIATE_TEST_SUITE_P(Points, RearOverlaps,
                         ::testing::Values(Overlap{"opening_over_the_ship", {660, 280}, "FreighterLower", nullptr},
                                           Overlap{"floor_over_the_rock_face", {260, 285}, "JungleRavine", nullptr},
                                           Overlap{"drone_over_the_rock_face", {420, 290}, "RavineDrone", nullptr},
                                           Overlap{"wall_over_the_sky", {95, 40}, nullptr, "hit_cliffOne"}),
                         [](const auto& info) { return std::string(info.param.what); });

// The seeded torch and door let the freighter's wall lead out to the canyon. Once the room is
// built FirstTime is stored but no song is set; 0.6 s later the groan has given way to the birds,
// and after one more second PainPitch is the current song.
TEST_F(RearCanyon, OutOfTheFreighterTheGroanFadesAndTheFirstSilentVisitStartsItsSongLater) {
    seedRecord("FreighterWall", {{"BlowTorch", "Used"}, {"Door", "open"}});
    seedRecord("FreighterLower", {{"FirstTime", "Yes"}});
    enter("FreighterLower");
    game->wait(0.3);
    ASSERT_TRUE(sounds("ambient", "ShipGroansOne"));
    tapOn("hit_FreighterWall");
    untilBuilt("ravineCanyonRear_bg");
    EXPECT_EQ(text("FirstTime"), "Yes");
    EXPECT_FALSE(music().currentSong);
    game->wait(0.6);
    EXPECT_FALSE(sounds("ambient", "ShipGroansOne"));
    EXPECT_TRUE(sounds("ambient", "BirdsOne"));
    game->wait(1);
    EXPECT_EQ(music().currentSong.value_or(""), "PainPitch");
}

// A song is started in the drone's close-up so that the rear canyon is entered with music playing.
// Then neither its record nor its own song may appear, in contrast to the silent first visit.
TEST_F(RearCanyon, AFirstVisitOverASongWritesNothing) {
    enter("RavineDrone");
    music().LoadDoom(true, 1);
    game->wait(0.2);
    tapBack();
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "RavineCanyonRear");
    EXPECT_FALSE(recordOf("RavineCanyonRear"));
    EXPECT_FALSE(sounds("music", "PainPitch"));
}

TEST_F(RearCanyon, BackFromTheViewTheCrowsFadeOut) {
    enter("JungleRavine");
    game->wait(1);
    // The crows must be heard first, or their absence later would prove nothing.
    ASSERT_TRUE(sounds("ambient", "Crows"));
    tapBack();
    game->wait(1.4);
    EXPECT_FALSE(sounds("ambient", "Crows"));
    EXPECT_TRUE(sounds("ambient", "BirdsOne"));
}

}  // namespace
}  // namespace vellorin
