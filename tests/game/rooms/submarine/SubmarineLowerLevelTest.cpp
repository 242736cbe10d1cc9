// The submarine's lower deck: dark until the power main is solved, the lights coming on once before
// the player's eyes, the tube doors as the torpedo room leaves them, its first-visit song, and its
// three ways on.
#include "SubmarineFixture.hpp"

namespace vellorin {
namespace {

using testing::Power;
using testing::Record;

// The order here is the order `tubesShown` returns, so the expected lists below must follow it.
const char* const kTubes[] = {"torpedo_bay_one_door", "torpedo_bay_two_door", "torpedo_closed_left",
                              "torpedo_open_left",    "torpedo_closed_right", "torpedo_open_right"};

// Seeds the torpedo room's record besides the deck's own, because the deck draws its tube doors
// from it.
class LowerDeck : public testing::SubmarinePlay {
protected:
    void enterQuietly(Power p, Record own = {}, Record torpedos = {}) {
        own.emplace_back("FirstTime", "Yes");
        seedPower(p);
        seedRecord("SubmarineLowerLevel", own);
        seedRecord("SubmarineTorpedos", torpedos);
        enter("SubmarineLowerLevel");
    }
    std::vector<std::string> tubesShown() {
        std::vector<std::string> out;
        for (const char* t : kTubes)
            if (shows(t)) out.push_back(t);
        return out;
    }
};

// One row of the restore test. "Lights" in `own` says the lights have already come on; without it,
// a powered entry would start dark and deaf instead of restoring.
struct Deck {
    const char* what;
    Power power;
    Record own, torpedos;
    const char* bg;
    std::vector<std::string> tubes;
};
void PrintTo(const Deck& c, std::ostream* os) { *os << c.what; }

class LowerDeckRestores : public LowerDeck, public ::testing::WithParamInterface<Deck> {};

TEST_P(LowerDeckRestores, FromTheRecords) {
    const Deck& c = GetParam();
    enterQuietly(c.power, c.own, c.torpedos);
    EXPECT_TRUE(shows(c.bg));
    EXPECT_EQ(tubesShown(), c.tubes);
    EXPECT_FALSE(busy());
    // Goes over all six pictures, shown or not, so a hidden door is checked as well.
    for (const char* t : kTubes) EXPECT_FALSE(static_cast<vel::Image*>(pictureOf(t))->smoothing) << t;
    EXPECT_FALSE(game->backButtonPoint());
}

// Power decides over the deck's own record: with "Lights" stored as "On" the deck still stays dark
// without it. An open left door takes away both its shut picture and "torpedo_bay_one_door"; an
// open right door does the same with "torpedo_bay_two_door".
INSTANTIATE_TEST_SUITE_P(
    Records, LowerDeckRestores,
    ::testing::Values(
        Deck{"dark", Power::Dark, {}, {}, "submarineLowerLevel_bg", {}},
        Deck{"dark_whatever_the_tubes_say", Power::Dark, {{"Lights", "On"}}, {{"DoorLeft", "open"}},
             "submarineLowerLevel_bg", {}},
        Deck{"lit_no_torpedo_record", Power::Lights, {{"Lights", "On"}}, {}, "submarineLowerLevel_lit_bg",
             {"torpedo_bay_one_door", "torpedo_bay_two_door", "torpedo_closed_left", "torpedo_closed_right"}},
        Deck{"lit_left_open", Power::Lights, {{"Lights", "On"}}, {{"DoorLeft", "open"}, {"DoorRight", "closed"}},
             "submarineLowerLevel_lit_bg", {"torpedo_bay_two_door", "torpedo_open_left", "torpedo_closed_right"}},
        Deck{"lit_both_open", Power::Lights, {{"Lights", "On"}}, {{"DoorLeft", "open"}, {"DoorRight", "open"}},
             "submarineLowerLevel_lit_bg", {"torpedo_open_left", "torpedo_open_right"}}),
    [](const auto& info) { return std::string(info.param.what); });

// No "Lights" entry is seeded, so this is the first powered entry. The left tube is recorded as
// open, yet no tube may be drawn until the light comes, and a tap on the torpedo room's hotspot
// goes nowhere.
TEST_F(LowerDeck, TheFirstEntryWithPowerStaysDarkAndDeafThenLightsUp) {
    enterQuietly(Power::Lights, {}, {{"DoorLeft", "open"}});
    EXPECT_EQ(text("Lights"), "On") << "written before the wait";
    EXPECT_TRUE(busy());
    EXPECT_TRUE(tubesShown().empty());
    EXPECT_TRUE(shows("submarineLowerLevel_bg"));
    tapOn("hit_Torpedos");
    EXPECT_EQ(sceneName(), "SubmarineLowerLevel");
}

TEST_F(LowerDeck, TheLightsComeOnTwoSecondsAfterTheBuildWithTheGroansAndThenTheHum) {
    seedPower(Power::Lights);
    seedRecord("SubmarineLowerLevel", {{"FirstTime", "Yes"}});
    // The way down works only with the hatch open and the rope tied; the marks in both records
    // keep the song out.
    seedRecord("SubmarineInterior", {{"FirstTime", "Yes"}, {"Hatch", "Open"}, {"Rope", "Attached"}});
    walkIn("SubmarineInterior", "hit_SubmarineLowerLevel", "submarineLowerLevel_bg");
    // The control room starts these groans itself, so they are stopped here; what sounds later
    // must come from the deck.
    ambient().soundManager.stopSound("ShipGroansOne");
    // Dark at 1.9 seconds, lit at 2.05. The groans are in by 2.55 with no hum yet, and the hum by
    // 3.15.
    game->wait(1.9);
    EXPECT_TRUE(busy());
    EXPECT_FALSE(sounds("sfx", "BigLights"));
    game->wait(0.15);
    EXPECT_TRUE(sounds("sfx", "BigLights"));
    EXPECT_FALSE(busy());
    EXPECT_TRUE(shows("submarineLowerLevel_lit_bg"));
    EXPECT_EQ(tubesShown(), (std::vector<std::string>{"torpedo_bay_one_door", "torpedo_bay_two_door",
                                                      "torpedo_closed_left", "torpedo_closed_right"}));
    game->wait(0.5);
    EXPECT_TRUE(sounds("ambient", "ShipGroansOne"));
    EXPECT_FALSE(sounds("ambient", "ElectricHum"));
    game->wait(0.6);
    EXPECT_TRUE(sounds("ambient", "ElectricHum"));

    game->quit();  // later entries are lit at once, in silence
    enter("SubmarineLowerLevel");
    EXPECT_TRUE(shows("submarineLowerLevel_lit_bg"));
    EXPECT_FALSE(busy());
    EXPECT_FALSE(sounds("sfx", "BigLights"));
}

TEST_F(LowerDeck, AFirstVisitInSilenceAsksForTheSongAndOneOverASongDoesNot) {
    // The control room is marked as visited; otherwise, entered in silence, it would ask for the
    // song itself and the second descent would not be silent.
    seedRecord("SubmarineInterior", {{"FirstTime", "Yes"}, {"Hatch", "Open"}, {"Rope", "Attached"}});
    enter("SubmarineInterior");
    music().currentSong = "SubBop";
    tapOn("hit_SubmarineLowerLevel");
    untilBuilt("submarineLowerLevel_bg");
    game->wait(1.6);
    EXPECT_FALSE(recordOf("SubmarineLowerLevel"));

    music().Null_CurrentSong();
    tapOn("hit_SubmarineInterior");
    game->wait(1.6);
    tapOn("hit_SubmarineLowerLevel");
    untilBuilt("submarineLowerLevel_bg");
    // The descent over a song wrote nothing, so this second one still counts as the first.
    EXPECT_EQ(text("FirstTime"), "Yes");
    game->wait(0.45);
    EXPECT_FALSE(music().currentSong);
    game->wait(0.1);
    EXPECT_EQ(music().currentSong.value_or(""), "SubBop");
}

TEST_F(LowerDeck, TheRopeTheTorpedoRoomAndThePowerMainLeadOnDarkOrLit) {
    for (Power p : {Power::Dark, Power::Lights}) {
        SCOPED_TRACE(p == Power::Dark ? "dark" : "lit");
        freshGame();
        // "Lights" is given so that the lit pass is not caught in the two deaf seconds. Each way
        // out then needs a new game, as the one before has left the deck.
        enterQuietly(p, {{"Lights", "On"}});
        expectWayOut(at("hit_SubmarineInterior"), "SubmarineInterior");
        EXPECT_TRUE(sounds("sfx", "RopeClimb"));
        freshGame();
        enterQuietly(p, {{"Lights", "On"}});
        expectWayOut(at("hit_Torpedos"), "SubmarineTorpedos");
        freshGame();
        enterQuietly(p, {{"Lights", "On"}});
        expectWayOut(at("hit_PowerMain"), "SubmarinePowerMain");
    }
}

// The ladder has a look of its own, so the climbing sound is what shows that the rope takes the
// tap.
TEST_F(LowerDeck, TheFootOfTheRopeClimbsWhereItMeetsTheLadder) {
    enterQuietly(Power::Dark);
    game->tap({60, 340});  // in both polygons
    EXPECT_TRUE(sounds("sfx", "RopeClimb"));
}

TEST_F(LowerDeck, TheRoofTheLoaderAndTheLadderHaveLooks) {
    enterQuietly(Power::Dark);
    const auto lines = linesOf({"hit_roof", "hit_loader", "hit_ladder"});
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
}

}  // namespace
}  // namespace vellorin
