// The submarine's console: its three power stages, the panel and the screwdriver shared with the
// jungle's rock, the wiring that leads to the wire puzzle, the one-time power-up, the lever that
// switches the screens on once, and the screens that lead to the sonar.
#include "SubmarineFixture.hpp"

namespace vellorin {
namespace {

using testing::Power;
using testing::Record;

// Takes the submarine's console through its power stages and checks the panel, wiring, buttons,
// lever and screens at each. enterAt() seeds a stage together with the console's own keys and
// enters the room; the tests then tap, and read back lines, pictures and saved keys. The stages
// are ordered, so a later one carries the records of those before it. Tests that go through
// several stages call freshGame() between them, so that each starts anew. Much of the rest is
// timing, measured from the build or from the lever.
class Console : public testing::SubmarinePlay {
protected:
    // At full power the room is entered past its power-up unless the test is about it.
    void enterAt(Power p, Record console = {}) {
        // Without this key, entry at Wires would start the power-up and leave the room deaf for
        // its first two seconds.
        if (p >= Power::Wires) console.emplace_back("Power", "On");
        seedPower(p, std::move(console));
        enter("SubmarineConsole");
    }
};

struct Stage {
    const char* what;
    Power power;
    Record console;
    const char* bg;
    const char* panel;  // its picture, shown or not
    // screens is checked against the lever's picture too, and wires against the panel's open form,
    // since these go together.
    bool panelShown, screens, wires;
};
void PrintTo(const Stage& c, std::ostream* os) { *os << c.what; }

class ConsoleRestores : public Console, public ::testing::WithParamInterface<Stage> {};

TEST_P(ConsoleRestores, FromTheRecords) {
    const Stage& c = GetParam();
    enterAt(c.power, c.console);
    EXPECT_TRUE(shows(c.bg));
    // The picture has to exist even when it is hidden; otherwise a false from shows() could simply
    // mean a wrong name.
    ASSERT_TRUE(pictureOf(c.panel));
    EXPECT_EQ(shows(c.panel), c.panelShown);
    EXPECT_EQ(shows("screens"), c.screens);
    EXPECT_EQ(shows("lever"), c.screens);
    EXPECT_EQ(live("hit_wires"), c.wires);
    // The wiring can be reached only through the open panel, so one flag answers for both checks.
    EXPECT_EQ(form("hit_panel"), c.wires ? "open" : "closed");
    EXPECT_FALSE(busy());
}

// Panel "open" counts only together with PanelUnlocked "yes"; alone it leaves the panel shut. The
// background follows the power: red when dark, lit with the lights, and the power picture for both
// Wires and Screens.
INSTANTIATE_TEST_SUITE_P(
    Records, ConsoleRestores,
    ::testing::Values(
        Stage{"red", Power::Dark, {}, "SubmarineConsole_red_bg", "panel_red", true, false, false},
        Stage{"red_panel_open", Power::Dark, {{"PanelUnlocked", "yes"}, {"Panel", "open"}}, "SubmarineConsole_red_bg",
              "panel_red", false, false, true},
        Stage{"open_without_unlocking_counts_as_shut", Power::Dark, {{"Panel", "open"}}, "SubmarineConsole_red_bg",
              "panel_red", true, false, false},
        Stage{"lit_panel_closed_again", Power::Lights, {{"PanelUnlocked", "yes"}, {"Panel", "closed"}},
              "SubmarineConsole_lit_bg", "panel_lit", true, false, false},
        Stage{"full_power", Power::Wires, {{"PanelUnlocked", "yes"}, {"Panel", "open"}}, "SubmarineConsole_power_bg",
              "panel_power", false, false, true},
        Stage{"screens_on", Power::Screens, {}, "SubmarineConsole_power_bg", "panel_power", true, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

// The screwdriver leaves at whichever place is used second: here, or at the jungle's rock.
class ConsoleScrewdriver : public Console, public ::testing::WithParamInterface<bool> {};

TEST_P(ConsoleScrewdriver, OpensThePanelAndStaysUnlessTheRockWasOpenedFirst) {
    const bool rockFirst = GetParam();
    // This record marks the rock as already opened, which makes the console the second and last
    // place to use the screwdriver.
    if (rockFirst) seedRecord("JungleEnclaveRock", {{"Unlocked", "Yes"}});
    seedItems({"item_Screwdriver"});
    enterAt(Power::Lights);
    arm("item_Screwdriver");
    tapOn("hit_panel");
    EXPECT_TRUE(sounds("sfx", "FridgeOpen"));
    EXPECT_FALSE(shows("panel_lit"));
    EXPECT_EQ(form("hit_panel"), "open");
    EXPECT_TRUE(live("hit_wires"));
    EXPECT_EQ(text("PanelUnlocked"), "yes");
    EXPECT_EQ(text("Panel"), "open");
    // Before the rock the screwdriver stays in the bag and armed; after it, it leaves the bag and
    // nothing is armed.
    EXPECT_EQ(holds("item_Screwdriver"), !rockFirst);
    EXPECT_EQ(armedItem(), rockFirst ? "" : "item_Screwdriver");
}

INSTANTIATE_TEST_SUITE_P(Rock, ConsoleScrewdriver, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "after_the_rock" : "before_the_rock"); });

TEST_F(Console, WithoutTheScrewdriverThePanelStaysOn) {
    seedItems({"item_Wrench"});
    enterAt(Power::Lights);
    tapOn("hit_panel");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    const std::string screwed = line();
    EXPECT_NE(screwed, "");
    hushLine();
    arm("item_Wrench");
    tapOn("hit_panel");
    // The wrong tool gets the same answer as an empty hand.
    EXPECT_EQ(line(), screwed);
    EXPECT_TRUE(shows("panel_lit"));
    // Neither failed try may leave a trace in the console's record.
    EXPECT_FALSE(recordOf("SubmarineConsole"));
}

TEST_F(Console, OnceUnlockedThePanelOpensAndShutsOnPlainTaps) {
    seedItems({"item_Wrench"});
    enterAt(Power::Lights, {{"PanelUnlocked", "yes"}, {"Panel", "closed"}});
    // Once the panel is unlocked, the armed item no longer matters: the wrench neither blocks the
    // tap nor is used up.
    arm("item_Wrench");
    tapOn("hit_panel");
    EXPECT_TRUE(sounds("sfx", "FridgeOpen"));
    EXPECT_EQ(text("Panel"), "open");
    EXPECT_TRUE(holds("item_Wrench"));
    game->wait(1.2);
    tapOn("hit_panel");
    EXPECT_TRUE(sounds("sfx", "FridgeClose"));
    EXPECT_TRUE(shows("panel_lit"));
    EXPECT_FALSE(live("hit_wires"));
    EXPECT_EQ(form("hit_panel"), "closed");
    EXPECT_EQ(text("Panel"), "closed");
    // Shutting the panel keeps it unlocked, so the screwdriver is not needed a second time.
    EXPECT_EQ(text("PanelUnlocked"), "yes");
}

TEST_F(Console, TheWiringLeadsToTheWirePuzzleOnlyWithLightAndWithoutFullPower) {
    const Record open = {{"PanelUnlocked", "yes"}, {"Panel", "open"}};
    enterAt(Power::Dark, open);
    tapOn("hit_wires");
    // Kept to compare with the line at full power: both stages refuse, but for different reasons
    // and in different words.
    const std::string dark = line();
    EXPECT_NE(dark, "");
    EXPECT_EQ(sceneName(), "SubmarineConsole");

    freshGame();
    enterAt(Power::Wires, open);
    tapOn("hit_wires");
    EXPECT_NE(line(), "");
    EXPECT_NE(line(), dark);
    EXPECT_EQ(sceneName(), "SubmarineConsole");

    freshGame();
    enterAt(Power::Lights, open);
    expectWayOut(at("hit_wires"), "SubmarineWirePuzzle");
    // The way into the puzzle is silent.
    EXPECT_TRUE(sounding("sfx").empty());
}

TEST_F(Console, TheButtonsAnswerByStageOnlyWhileThePanelIsOpen) {
    std::vector<std::string> open, shut;
    for (Power p : {Power::Dark, Power::Lights, Power::Wires}) {
        freshGame();
        enterAt(p, {{"PanelUnlocked", "yes"}, {"Panel", "open"}});
        tapOn("hit_buttons");
        open.push_back(line());
        hushLine();
        tapOn("hit_panel");
        // Time for the sound of the shutting panel to end, so that the silence checked below
        // belongs to the buttons.
        game->wait(1.2);
        tapOn("hit_buttons");
        shut.push_back(line());
        EXPECT_TRUE(sounding("sfx").empty());
    }
    EXPECT_NE(open[0], open[1]);
    EXPECT_NE(open[1], open[2]);
    // Comparing neighbours alone would let the first and third lines be equal, so this pair is
    // checked as well.
    EXPECT_NE(open[0], open[2]);
    for (const auto& l : shut) EXPECT_EQ(l, open[0]) << "random buttons, whatever the power";
}

TEST_F(Console, TheFirstEntryAtFullPowerPowersUpOnceAfterTwoDeafSeconds) {
    // Seeded without the Power key, unlike in enterAt(), so that the power-up is still due.
    seedPower(Power::Wires);
    // walkIn() stops at the frame the lit background appears, so the waits below count from the
    // build.
    walkIn("SubmarineInterior", "hit_console", "SubmarineConsole_lit_bg");
    EXPECT_EQ(text("Power"), "On") << "written before the wait";
    EXPECT_TRUE(busy());
    game->wait(1.9);
    // The room is deaf until two seconds are up, so this tap at 1.9 must not lead out.
    tapBack();
    EXPECT_EQ(sceneName(), "SubmarineConsole");
    EXPECT_FALSE(shows("SubmarineConsole_power_bg"));
    // Now 2.05 seconds in, just past the moment the lights come on and taps count again.
    game->wait(0.15);
    EXPECT_TRUE(sounds("sfx", "BigLights"));
    EXPECT_TRUE(shows("SubmarineConsole_power_bg"));
    EXPECT_TRUE(pictureOf("panel_power"));
    EXPECT_FALSE(busy());
    game->wait(0.5);
    EXPECT_TRUE(sounds("ambient", "ShipGroansOne"));
    game->wait(1);
    EXPECT_TRUE(sounds("ambient", "ElectricHum"));

    // Later entries, and a game quit during the wait, show full power at once in silence.
    game->quit();
    enter("SubmarineConsole");
    EXPECT_TRUE(shows("SubmarineConsole_power_bg"));
    EXPECT_FALSE(busy());
    // Longer than the two-second wait, so a power-up that had merely been started again would be
    // heard by now.
    game->wait(2.5);
    EXPECT_FALSE(sounds("sfx", "BigLights"));
    EXPECT_FALSE(sounds("ambient", "ElectricHum"));
}

TEST_F(Console, TheLeverIsLockedBeforeFullPowerAndWorksExactlyOnce) {
    enterAt(Power::Lights);
    tapOn("hit_lever");
    EXPECT_TRUE(sounds("sfx", "ThakOne"));
    const std::string locked = line();
    EXPECT_NE(locked, "");
    // The lever's picture shows it thrown, so it stays hidden after a locked try.
    EXPECT_FALSE(shows("lever"));

    freshGame();
    enterAt(Power::Wires);
    tapOn("hit_lever");
    EXPECT_TRUE(sounds("sfx", "MetalBoxOpen"));
    EXPECT_TRUE(sounds("sfx", "PowerUp"));
    EXPECT_TRUE(shows("lever"));
    EXPECT_EQ(text("ScreensOn"), "yes");
    EXPECT_TRUE(busy());
    // The steps after the lever are checked on a running clock: half-faded screens at 1.2 seconds,
    // the boot sound and taps allowed by 2.55, the song between 2.55 and 3.65, and the sonar by
    // 5.75.
    game->wait(1.2);
    ASSERT_TRUE(pictureOf("screens"));
    EXPECT_GT(pictureOf("screens")->alpha, 0.3f);
    EXPECT_LT(pictureOf("screens")->alpha, 0.7f);
    game->wait(1.35);
    EXPECT_TRUE(sounds("sfx", "BootUp"));
    EXPECT_FALSE(busy());
    EXPECT_FALSE(music().currentSong);
    game->wait(1.1);
    EXPECT_EQ(music().currentSong.value_or(""), "MoonBeams");
    game->wait(2.1);
    EXPECT_TRUE(sounds("ambient", "Sonar"));

    hushLine();
    // A thrown lever only talks, and its line differs from the one for a lever that is still
    // locked.
    tapOn("hit_lever");
    EXPECT_NE(line(), "");
    EXPECT_NE(line(), locked);
}

TEST_F(Console, ScreensBootingOverASongAskForNoSongAndNoSonar) {
    enterAt(Power::Wires);
    music().currentSong = "SubBop";
    tapOn("hit_lever");
    // In a quiet room the song and the sonar would both have come by 5.75 seconds, so six are
    // enough to show that neither does.
    game->wait(6);
    EXPECT_FALSE(sounds("music", "MoonBeams"));
    EXPECT_FALSE(sounds("ambient", "Sonar"));
}

TEST_F(Console, TheScreensLeadToTheSonarOnlyWhenOn) {
    std::vector<std::string> lines;
    for (Power p : {Power::Lights, Power::Wires}) {
        freshGame();
        enterAt(p);
        tapFirst("hit_screens", {});
        EXPECT_TRUE(sounds("sfx", "ThakOne"));
        lines.push_back(line());
        EXPECT_EQ(sceneName(), "SubmarineConsole");
    }
    // Unlit screens answer differently with and without full power, though both stay in the room
    // with the same sound.
    EXPECT_NE(lines[0], lines[1]);
    freshGame();
    enterAt(Power::Screens);
    expectWayOut(atFirst("hit_screens", {}), "SubmarineSonar");
}

TEST_F(Console, WithTheScreensOnTheSonarBedPlaysOnEntry) {
    enterAt(Power::Screens);
    game->wait(0.3);
    EXPECT_TRUE(sounds("ambient", "Sonar"));
}

TEST_F(Console, TheDripsComeAMomentAfterTheBuild) {
    seedPower(Power::Lights);
    seedRecord("SubmarineInterior", {{"FirstTime", "Yes"}});
    enter("SubmarineInterior");
    // The beds started by the interior are stopped, so that drips heard later can only have been
    // started by the console. walkIn() leaves no room for this step between entering and tapping.
    ambient().soundManager.stopSound("CaveDrips");
    ambient().soundManager.stopSound("ShipGroansOne");
    tapOn("hit_console");
    untilBuilt("SubmarineConsole_lit_bg");
    // The drips are due about a second and a half after the build: still absent at 1.4 seconds,
    // there at 1.7.
    game->wait(1.4);
    EXPECT_FALSE(sounds("ambient", "CaveDrips"));
    game->wait(0.3);
    EXPECT_TRUE(sounds("ambient", "CaveDrips"));
}

TEST_F(Console, TheBackButtonLeadsToTheControlRoom) {
    enterAt(Power::Dark);
    expectBackArrowTo("SubmarineInterior");
}

}  // namespace
}  // namespace vellorin
