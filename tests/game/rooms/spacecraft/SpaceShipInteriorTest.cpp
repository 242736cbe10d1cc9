// Inside the craft: the console's glow and the oven's power from the console's and the control
// screen's records, the oven's power-up on the first entry after the unlock (4 s, busy, stored at
// once), the oven's contents, the walls' five lines, the hums, the song and the ways out.
#include "CraftPlay.hpp"

namespace vellorin {
namespace {

using testing::Record;

class Interior : public testing::CraftPlay {
protected:
    // Gives -1 for a picture that isn't there. No expected alpha has that value, so the check
    // fails with a message instead of crashing on a null pointer.
    float alphaOf(const std::string& key) {
        const vel::DisplayObject* o = pictureOf(key);
        return o ? o->alpha : -1;
    }
    // Replaces only this room's record before entering, so the first visit counts as done and the
    // entry starts the walls' lines afresh.
    void enterQuietly() {
        game->quit();
        seedRecord("SpaceShipInterior", {{"FirstTime", "Yes"}});
        enter("SpaceShipInterior");
    }
};

// One row: the records of the console, the control screen and this room, then the expected glows,
// the key of the lid picture that must show and the hum that must play.
struct PowerCase {
    const char* name;
    Record console, puzzle, interior;
    bool consoleGlow, ovenGlow;
    const char* lid;
    const char* hum;
};
void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.name; }

class InteriorPower : public Interior, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(InteriorPower, FromTheConsoleAndTheControlScreen) {
    const PowerCase& c = GetParam();
    seedRecord("SpaceShipConsole", c.console);
    seedRecord("SpaceShipPuzzle", c.puzzle);
    // The row is constant, so its record is copied before the first-visit mark is added.
    Record own = c.interior;
    own.emplace_back("FirstTime", "Yes");
    seedRecord("SpaceShipInterior", own);
    enter("SpaceShipInterior");
    // The power-up lasts 4 s, so after 4.2 s the dials have their final alpha whether or not one
    // was played.
    game->wait(4.2);  // past any power-up
    EXPECT_EQ(alphaOf("console_blue"), c.consoleGlow ? 1 : 0);
    EXPECT_EQ(alphaOf("oven_blue"), c.ovenGlow ? 1 : 0);
    EXPECT_EQ(alphaOf("oven_dials"), c.ovenGlow ? 1 : 0);
    EXPECT_TRUE(shows(c.lid));
    EXPECT_TRUE(sounds("ambient", c.hum));
}

// The oven needs both records: the row "unlocked_without_the_sensor" has the unlock alone and
// stays dark with the plain hum, and "console_only" lights just the console.
INSTANTIATE_TEST_SUITE_P(
    Records, InteriorPower,
    ::testing::Values(PowerCase{"nothing", {}, {}, {}, false, false, "oven_lid_off", "SpaceHum"},
                      PowerCase{"console_only", {{"Tricorder", "Attached"}}, {}, {}, true, false, "oven_lid_off", "SpaceHumPower"},
                      PowerCase{"unlocked_without_the_sensor", {}, {{"Unlocked", "Yes"}}, {}, false, false, "oven_lid_off", "SpaceHum"},
                      PowerCase{"powered_before", {{"Tricorder", "Attached"}}, {{"Unlocked", "Yes"}}, {{"OvenOn", "Yes"}},
                                true, true, "oven_lid_on", "SpaceHumPower"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Interior, BackFromTheUnlockTheOvenPowersUpOnceWithDeafSeconds) {
    seedPowered();
    seedRecord("SpaceShipPuzzle", {{"Solved", "Yes"}, {"Unlocked", "Yes"}, {"FirstTime", "Yes"}});
    seedRecord("SpaceShipConsole", {{"Tricorder", "Attached"}, {"FirstTime", "Yes"}});
    // The room is entered from the console by the back button, as a player would come from the
    // unlock.
    enter("SpaceShipConsole");
    tapBack();
    ASSERT_EQ(sceneName(), "SpaceShipInterior");
    untilBuilt("spaceShipInterior_bg");
    EXPECT_EQ(text("OvenOn"), "Yes");
    // Both marks must end up in the one record, so storing the second must not wipe the first.
    EXPECT_EQ(text("FirstTime"), "Yes") << "the record made by the power-up, then the first-visit mark";
    EXPECT_EQ(alphaOf("oven_blue"), 1);
    EXPECT_TRUE(shows("oven_lid_on"));
    // The blue glow and the powered lid show at once, but the dials stay dark until the power-up
    // ends.
    EXPECT_EQ(alphaOf("oven_dials"), 0);
    EXPECT_TRUE(busy());
    // The waits reach 1.9, 2.1, 3.9 and 4.1 s. The two sounds of the middle step come between the
    // first two, and the end of the power-up between the last two.
    game->wait(1.9);
    EXPECT_FALSE(sounds("sfx", "CosmicDoor"));
    game->wait(0.2);
    EXPECT_TRUE(sounds("sfx", "OhmTwo"));
    EXPECT_TRUE(sounds("sfx", "CosmicDoor"));
    game->wait(1.8);
    EXPECT_TRUE(busy());
    game->wait(0.2);
    EXPECT_TRUE(sounds("sfx", "EnergyPulse"));
    EXPECT_FALSE(busy());
    EXPECT_EQ(alphaOf("oven_dials"), 1);

    // With OvenOn stored, a second entry shows the dials at once and isn't busy.
    enter("SpaceShipInterior");
    EXPECT_FALSE(busy());
    EXPECT_EQ(alphaOf("oven_dials"), 1);
}

TEST_F(Interior, AGameQuitDuringThePowerUpComesBackPowered) {
    seedPowered(true);
    enter("SpaceShipInterior");
    // Nothing is waited for between the entry and the quit, so OvenOn has to be stored at the very
    // start of the power-up.
    game->quit();
    enter("SpaceShipInterior");
    EXPECT_FALSE(busy());
    EXPECT_EQ(alphaOf("oven_dials"), 1);
}

// One row: whether the oven has power, its record, the alpha of the lid (1 shut, 0 open) and the
// only bar or plasma picture that may show.
struct OvenCase {
    const char* name;
    bool powered;
    Record oven;
    float lid;
    const char* bar;     // nullptr: hidden
    const char* plasma;  // nullptr: hidden
};
void PrintTo(const OvenCase& c, std::ostream* os) { *os << c.name; }

class InteriorOven : public Interior, public ::testing::WithParamInterface<OvenCase> {};

TEST_P(InteriorOven, ShowsTheOvenAsItWasLeft) {
    const OvenCase& c = GetParam();
    if (c.powered) {
        seedPowered(true);
        // OvenOn is seeded so that the oven counts as powered before and no power-up runs during
        // the check.
        seedRecord("SpaceShipInterior", {{"OvenOn", "Yes"}, {"FirstTime", "Yes"}});
    } else {
        seedRecord("SpaceShipInterior", {{"FirstTime", "Yes"}});
    }
    seedRecord("SpaceShipOven", c.oven);
    enter("SpaceShipInterior");
    EXPECT_EQ(alphaOf(c.powered ? "oven_lid_on" : "oven_lid_off"), c.lid);
    bool barShown = false, plasmaShown = false;
    // Each picture that shows must be the expected one. The flag then catches the opposite case,
    // where one is expected and none shows.
    for (const char* k : {"oven_off_bar", "oven_on_bar", "oven_off_bar_closed", "oven_on_bar_closed"})
        if (shows(k)) {
            barShown = true;
            // The null check has to come first, because a string can't be built from a null
            // pointer.
            EXPECT_TRUE(c.bar && std::string(c.bar) == k) << k;
        }
    for (const char* k : {"oven_on_plasma", "oven_on_plasma_closed"})
        if (shows(k)) {
            plasmaShown = true;
            EXPECT_TRUE(c.plasma && std::string(c.plasma) == k) << k;
        }
    EXPECT_EQ(barShown, c.bar != nullptr);
    EXPECT_EQ(plasmaShown, c.plasma != nullptr);
}

// A record without a Lid entry counts as shut, as in "bar_in_powered_shut". Once the bar or the
// plasma is picked up, no picture of it shows; in "plasma_taken" the Bar entry still says
// Processed, so the Plasma entry decides.
INSTANTIATE_TEST_SUITE_P(
    Records, InteriorOven,
    ::testing::Values(OvenCase{"no_record", false, {}, 1, nullptr, nullptr},
                      OvenCase{"bar_in_dark_open", false, {{"Lid", "Open"}, {"Bar", "Attached"}}, 0, "oven_off_bar", nullptr},
                      OvenCase{"bar_in_dark_shut", false, {{"Lid", "Closed"}, {"Bar", "Attached"}}, 1, "oven_off_bar_closed", nullptr},
                      OvenCase{"bar_in_powered_shut", true, {{"Bar", "Attached"}}, 1, "oven_on_bar_closed", nullptr},
                      OvenCase{"plasma_open", true, {{"Lid", "Open"}, {"Bar", "Processed"}}, 0, nullptr, "oven_on_plasma"},
                      OvenCase{"plasma_shut", true, {{"Lid", "Closed"}, {"Bar", "Processed"}}, 1, nullptr, "oven_on_plasma_closed"},
                      OvenCase{"plasma_taken", true, {{"Bar", "Processed"}, {"Plasma", "PickedUp"}}, 1, nullptr, nullptr},
                      OvenCase{"bar_taken_back", true, {{"Lid", "Open"}, {"Bar", "PickedUp"}}, 0, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Interior, TheWallsFiveLinesStartOverOnEveryEntry) {
    enterQuietly();
    std::vector<std::string> lines;
    // Six taps for five lines: the sixth must be the first again.
    for (int i = 0; i < 6; ++i) {
        tapOn("hit_pipes");
        lines.push_back(line());
        hushLine();
    }
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.begin() + 5).size(), 5u);
    EXPECT_EQ(lines[5], lines[0]);
    enterQuietly();
    tapOn("hit_pipes");
    EXPECT_EQ(line(), lines[0]);
    const auto others = linesOf({"hit_bulkhead", "hit_floor"});
    EXPECT_NE(others[0], others[1]);
}

TEST_F(Interior, TheConsoleAndTheOvenAreEnteredByCrossFadeAndTheBackButtonCutsToBlack) {
    seedRecord("SpaceShipInterior", {{"FirstTime", "Yes"}});
    const std::pair<const char*, const char*> ways[] = {{"hit_console", "SpaceShipConsole"}, {"hit_oven", "SpaceShipOven"}};
    expectSilentWaysOut("SpaceShipInterior", ways);
    enter("SpaceShipInterior");
    tapBack();
    // The way out by the back button has its own sound, while the ways to the console and the oven
    // are silent.
    EXPECT_TRUE(sounds("sfx", "Powm"));
    EXPECT_EQ(sceneName(), "RavineSpaceShipDoor");
    EXPECT_FALSE(game->find("crossFadeSnapshot"));
}

TEST_F(Interior, TheFirstQuietEntryPlaysItsSongThreeTimes) {
    enter("RavineSpaceShipDoor");
    // The first entry to the hatch started SunShine. It is cleared here, because a song still
    // playing would keep this room's own song from starting.
    music().Null_CurrentSong();
    music().soundManager.stopSound("SunShine");
    ambient().LoadCrows(true, 999);
    game->quit();
    seedRecord("SpaceShipDoorPuzzle", {{"Solved", "Yes"}});
    // The hatch is seeded as open and already visited, so it plays neither its opening nor its
    // song on the way in.
    seedRecord("RavineSpaceShipDoor", {{"Door", "Open"}, {"FirstTime", "Yes"}});
    enter("RavineSpaceShipDoor");
    tapOn("hit_door");
    ASSERT_EQ(sceneName(), "SpaceShipInterior");
    untilBuilt("spaceShipInterior_bg");
    EXPECT_EQ(text("FirstTime"), "Yes");
    game->wait(0.6);
    ASSERT_TRUE(sounds("music", "SpeedDial"));
    // The count of passes is part of the check: the song must be set to play three times, not once
    // or without end.
    EXPECT_EQ(passesOf("SpeedDial"), 3);
}

}  // namespace
}  // namespace vellorin
