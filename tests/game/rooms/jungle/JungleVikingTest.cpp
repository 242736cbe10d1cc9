// The longboat: its deck mirroring the trunk and the television; the trunk unlocked by the pirate key,
// its lid, the brass pointer and the cycling lines; the television powered by the potato battery, its
// fade-in, its panel and ball; and the static screen's four pages.
#include <set>

#include "JunglePlay.hpp"
#include "engine/display/MovieClip.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"

namespace vellorin {
namespace {

using Rows = std::vector<std::pair<const char*, const char*>>;

class Viking : public testing::JunglePlay {
protected:
    // Gives null when the picture is not a movie clip, or when pictureOf gives null, so callers
    // assert the result before using it.
    vel::MovieClip* clipOf(const std::string& prefix) { return dynamic_cast<vel::MovieClip*>(pictureOf(prefix)); }
};

// --- the deck

struct DeckCase {
    // Names the case in test output and in the test's own name, so it must be unique and free of
    // spaces.
    const char* what;
    Rows trunk, tv;
    bool lid;
    const char* tvPicture;  // the potatoes' picture that shows, or nullptr
    // Screen and running are separate because the deck can show the set's screen standing still:
    // it is visible without power but runs only with it.
    bool panel, ball, screen, running;
};
void PrintTo(const DeckCase& c, std::ostream* os) { *os << c.what; }

class DeckRestores : public Viking, public ::testing::WithParamInterface<DeckCase> {};

TEST_P(DeckRestores, TheTrunksLidAndTheTelevisionAsLeft) {
    const DeckCase& c = GetParam();
    seedRecord("JungleVikingTrunk", c.trunk);
    seedRecord("JungleVikingTV", c.tv);
    enter("JungleVikingDeck");
    // The deck keeps no state of its own. The trunk's and the television's records decide
    // everything it shows, and entering it must not create a record.
    EXPECT_EQ(shows("trunk_lid"), c.lid);
    EXPECT_EQ(form("hit_trunk"), c.lid ? "open" : "closed");
    // Exactly one potato picture may show, or neither. With tv_potato_wires the plain picture must
    // be hidden, and with nullptr both comparisons are false.
    for (const char* key : {"tv_potato", "tv_potato_wires"})
        EXPECT_EQ(shows(key), c.tvPicture && std::string(c.tvPicture) == key) << key;
    EXPECT_EQ(shows("tv_lid"), c.panel);
    EXPECT_EQ(shows("tv_ball"), c.ball);
    vel::MovieClip* screen = clipOf("tv_screen");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->visible, c.screen);
    EXPECT_EQ(screen->isPlaying(), c.running);
    // A screen that is not running must rest on its first frame, not wherever it happened to stop.
    if (!c.running) { EXPECT_EQ(screen->currentFrame(), 0); }
    EXPECT_FALSE(recordOf("JungleVikingDeck"));
}

// The trunk stores its lid in lower case, open and closed, while the television uses Open and
// Closed, so rows must be written to match their room. Any television record makes the screen
// visible, even one without potatoes. The last case shows that an Open panel is not drawn until
// the wires are attached too.
INSTANTIATE_TEST_SUITE_P(
    Records, DeckRestores,
    ::testing::Values(
        DeckCase{"nothing_yet", {}, {}, false, nullptr, false, false, false, false},
        DeckCase{"trunk_open", {{"Lid", "open"}}, {}, true, nullptr, false, false, false, false},
        DeckCase{"trunk_closed_again", {{"Lid", "closed"}}, {}, false, nullptr, false, false, false, false},
        DeckCase{"a_record_without_potatoes", {}, {{"Ball", "PickedUp"}}, false, nullptr, false, false, true, false},
        DeckCase{"potatoes_only", {}, {{"Potatoes", "Attached"}}, false, "tv_potato", false, false, true, false},
        DeckCase{"powered_panel_shut", {}, {{"Potatoes", "Attached"}, {"Wires", "Attached"}, {"Lid", "Closed"}}, false,
                 "tv_potato_wires", false, false, true, true},
        DeckCase{"powered_no_panel_key", {}, {{"Potatoes", "Attached"}, {"Wires", "Attached"}}, false,
                 "tv_potato_wires", false, false, true, true},
        DeckCase{"powered_panel_open", {}, {{"Potatoes", "Attached"}, {"Wires", "Attached"}, {"Lid", "Open"}}, false,
                 "tv_potato_wires", true, true, true, true},
        DeckCase{"powered_ball_taken", {},
                 {{"Potatoes", "Attached"}, {"Wires", "Attached"}, {"Lid", "Open"}, {"Ball", "PickedUp"}}, false,
                 "tv_potato_wires", true, false, true, true},
        DeckCase{"panel_open_without_power", {}, {{"Potatoes", "Attached"}, {"Lid", "Open"}}, false, "tv_potato", false,
                 false, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Viking, TheDecksPolygonsTakeTheRearsTapsWhereTheyReachIntoIt) {
    enter("JungleVikingDeck");
    // The same point answers differently by the lid's state. With the trunk closed, (100, 230)
    // belongs to the rear and only speaks; with the lid recorded as open, the trunk's outline
    // reaches it and the tap leaves for the trunk.
    game->tap({100, 230});
    EXPECT_NE(said(), "");  // the closed trunk leaves this to the rear
    EXPECT_EQ(sceneName(), "JungleVikingDeck");
    expectWayOut({380, 160}, "JungleVikingSheild");
    seedRecord("JungleVikingTrunk", {{"Lid", "open"}});
    enter("JungleVikingDeck");
    expectWayOut({100, 230}, "JungleVikingTrunk");
}

TEST_F(Viking, TheDecksWaysLinesAndBeds) {
    const std::pair<const char*, const char*> ways[] = {
        {"hit_trunk", "JungleVikingTrunk"}, {"hit_sheild", "JungleVikingSheild"}, {"hit_tv", "JungleVikingTV"}};
    // Each pair is a hotspot and the room it must lead to.
    expectSilentWaysOut("JungleVikingDeck", ways);
    enter("JungleVikingDeck");
    const auto lines = linesOf({"hit_rear", "hit_floor"});
    EXPECT_NE(lines[0], lines[1]);
    expectBackArrowTo("JungleViking");
}

TEST_F(Viking, FromThePoweredTelevisionTheStaticFadesTheJungleGoesOnAndTheCreaksComeLater) {
    seedRecord("JungleVikingTV", {{"Potatoes", "Attached"}, {"Wires", "Attached"}});
    enter("JungleVikingTV");
    game->wait(1.5);
    ASSERT_TRUE(sounds("ambient", "TVStatic"));
    ASSERT_FALSE(sounds("ambient", "ShipCreaks"));
    tapBack();
    // The static has to be gone before the creaks begin: at 0.6 seconds neither sounds and only
    // the jungle carries on, and by 1.2 the creaks have joined it.
    game->wait(0.6);
    EXPECT_FALSE(sounds("ambient", "TVStatic"));
    EXPECT_TRUE(sounds("ambient", "Jungle_01"));
    EXPECT_FALSE(sounds("ambient", "ShipCreaks"));
    game->wait(0.6);
    EXPECT_TRUE(sounds("ambient", "ShipCreaks"));
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "ShipCreaks");  // named by hand, then started last
}

// --- the trunk

struct TrunkCase {
    const char* what;
    Rows record;
    bool lid, pointer;
    const char* lidForm;
};
void PrintTo(const TrunkCase& c, std::ostream* os) { *os << c.what; }

class TrunkRestores : public Viking, public ::testing::WithParamInterface<TrunkCase> {};

TEST_P(TrunkRestores, TheLidAndThePointerAsLeft) {
    const TrunkCase& c = GetParam();
    seedRecord("JungleVikingTrunk", c.record);
    enter("JungleVikingTrunk");
    EXPECT_EQ(shows("t_lid"), c.lid);
    EXPECT_EQ(shows("handle"), c.pointer);
    EXPECT_EQ(form("hit_lid"), c.lidForm);
    // The pointer's hotspot follows the lid, not the pointer. It stays live after the pointer is
    // taken, which is what keeps its empty place from passing taps on to the bear.
    EXPECT_EQ(live("hit_handle"), !c.lid);
}

// A trunk unlocked and then closed looks the same as a locked one. Only the Unlocked key tells
// them apart, and this test cannot see that difference.
INSTANTIATE_TEST_SUITE_P(
    Records, TrunkRestores,
    ::testing::Values(TrunkCase{"locked", {}, true, false, "closed"},
                      TrunkCase{"unlocked_closed", {{"Unlocked", "Yes"}, {"Lid", "closed"}}, true, false, "closed"},
                      TrunkCase{"open", {{"Unlocked", "Yes"}, {"Lid", "open"}}, false, true, "open"},
                      TrunkCase{"open_pointer_taken", {{"Unlocked", "Yes"}, {"Lid", "open"}, {"Handle", "PickedUp"}},
                                false, false, "open"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Viking, TheLockedTrunkRefusesEveryKeyButThePirateKey) {
    seedItems({"item_SlenderKey"});
    enter("JungleVikingTrunk");
    tapOn("hit_lid");
    EXPECT_TRUE(sounds("sfx", "LockedDoor"));
    const std::string locked = said();
    game->wait(1);
    // The wrong key gets the same sound as an empty hand but a different line. It is kept, and
    // neither attempt may write a record.
    armQuietly("item_SlenderKey");
    tapOn("hit_lid");
    EXPECT_TRUE(sounds("sfx", "LockedDoor"));
    EXPECT_NE(said(), locked);
    EXPECT_TRUE(holds("item_SlenderKey"));
    EXPECT_FALSE(recordOf("JungleVikingTrunk"));
    EXPECT_TRUE(shows("t_lid"));
}

TEST_F(Viking, ThePirateKeyUnlocksAtOnceTheLidGoesASecondLaterAndThePointerIsTakenOnce) {
    seedItems({"item_PirateKey"});
    enter("JungleVikingTrunk");
    armQuietly("item_PirateKey");
    tapOn("hit_lid");
    EXPECT_TRUE(sounds("sfx", "Unlock"));
    // The record is complete at the tap, while the picture lags a second behind. Leaving in
    // between therefore loses nothing, as the test of leaving play relies on.
    EXPECT_EQ(text("Unlocked"), "Yes");
    EXPECT_EQ(text("Lid"), "open");
    EXPECT_FALSE(holds("item_PirateKey"));
    EXPECT_TRUE(busy());
    EXPECT_TRUE(shows("t_lid"));
    // The room is busy, so the back arrow must do nothing. Were it to work, the scene would have
    // changed by the next check.
    tapBack();
    game->wait(0.5);
    EXPECT_EQ(sceneName(), "JungleVikingTrunk");
    // 0.5 + 0.55 = 1.05 seconds, just past the one-second step that removes the lid, reveals the
    // pointer and frees the room again.
    game->wait(0.55);
    EXPECT_TRUE(sounds("sfx", "ChestOpen"));
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_FALSE(shows("t_lid"));
    EXPECT_TRUE(shows("handle"));
    EXPECT_FALSE(busy());

    game->tap({300, 200});  // where the pointer overlaps the bear: the pointer
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(shows("handle"));
    EXPECT_EQ(text("Handle"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_ArmSun");
    // With the close-up shut and the line hushed, the second tap starts from silence. An empty
    // line then shows that neither the pointer nor the bear under it answered.
    closeCloseUp();
    hushLine();
    game->tap({300, 200});
    EXPECT_EQ(line(), "");
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Viking, TheUnlockedLidOpensAndShutsAndThePointerHidesWithIt) {
    seedRecord("JungleVikingTrunk", {{"Unlocked", "Yes"}, {"Lid", "open"}});
    enter("JungleVikingTrunk");
    // The lid's outline changes with its form, so the two taps differ: (400, 50) meets the open
    // lid and (400, 250) the closed one.
    game->tap({400, 50});
    EXPECT_TRUE(sounds("sfx", "DrawerClose"));
    EXPECT_TRUE(shows("t_lid"));
    EXPECT_FALSE(shows("handle"));
    // A hidden pointer must not be takeable through the closed lid, so its hotspot goes dead along
    // with its picture.
    EXPECT_FALSE(live("hit_handle"));
    EXPECT_EQ(text("Lid"), "closed");
    game->tap({400, 250});
    EXPECT_TRUE(sounds("sfx", "DrawerOpen"));
    EXPECT_FALSE(shows("t_lid"));
    EXPECT_TRUE(shows("handle"));
    EXPECT_EQ(text("Lid"), "open");
    game->quit();
    // The deck is entered afresh to show that the last toggle reached the record and not just the
    // trunk's own pictures.
    enter("JungleVikingDeck");
    EXPECT_TRUE(shows("trunk_lid"));
}

TEST_F(Viking, TheBearAndTheDollCycleThreeLinesEachFromTheFirstOnEveryEntry) {
    seedRecord("JungleVikingTrunk", {{"Unlocked", "Yes"}, {"Lid", "open"}, {"Handle", "PickedUp"}});
    enter("JungleVikingTrunk");
    // Four taps on three lines: the first three differ and the fourth comes round to the first.
    const auto bear = linesOf({"hit_bear", "hit_bear", "hit_bear", "hit_bear"});
    EXPECT_EQ(std::set<std::string>(bear.begin(), bear.begin() + 3).size(), 3u);
    EXPECT_EQ(bear[3], bear[0]);
    const auto doll = linesOf({"hit_doll", "hit_doll", "hit_doll"});
    EXPECT_EQ(std::set<std::string>(doll.begin(), doll.end()).size(), 3u);
    enter("JungleVikingTrunk");
    // The bear had been tapped four times, so a cycle kept between visits would continue with the
    // second line. Getting the first shows that the count starts anew with each entry.
    EXPECT_EQ(linesOf({"hit_bear"})[0], bear[0]);
}

TEST_F(Viking, TheTrunksSheetStaysHeldSoALaterVisitQueuesOnlyTheBackground) {
    enter("JungleVikingTrunk");
    game->wait(1);
    tapBack();
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "JungleVikingDeck");
    Game& g = game->game();
    // After leaving, only the first of the three assets reads as not there. The other two are
    // still held.
    EXPECT_FALSE(g.CheckAsset("jungleVikingTrunk_01"));
    EXPECT_TRUE(g.CheckAsset("jungleVikingTrunk_02"));
    EXPECT_TRUE(g.CheckAsset("jungleVikingTrunk_03"));
    // Kept to compare with the texture after the second visit. The same pointer means the same
    // texture object, where a new load would have produced another.
    const vel::TexturePtr sheet = g.assets->getTexture("JungleVikingTrunk_Sprite");
    ASSERT_TRUE(sheet);
    tapOn("hit_trunk");
    untilBuilt("jungleVikingTrunk_bg");
    EXPECT_EQ(g.assets->getTexture("JungleVikingTrunk_Sprite"), sheet);  // taken as it was, not loaded again
    EXPECT_TRUE(shows("t_lid"));
}

TEST_F(Viking, TheTrunksBedsAndTheWayBack) {
    enter("JungleVikingTrunk");
    EXPECT_TRUE(sounds("ambient", "Jungle_01"));
    game->wait(0.5);
    EXPECT_TRUE(sounds("ambient", "ShipCreaks"));
    // No song belongs to this room. The jungle bed is there on entry, and the creaks must have
    // joined it within half a second.
    EXPECT_TRUE(sounding("music").empty());
    expectBackArrowTo("JungleVikingDeck");
}

// The step a second after unlocking falls due once the menu has taken the room down: nothing acts on
// the room, and the record shows the trunk open with the pointer in it.
TEST_F(Viking, LeavingPlayDuringTheUnlockingLeavesTheTrunkOpenNextTime) {
    seedItems({"item_PirateKey"});
    enter("JungleVikingTrunk");
    armQuietly("item_PirateKey");
    tapOn("hit_lid");
    // The menu is used while the lid's one-second step is still pending. Waiting 2.5 seconds lets
    // that step fall due with no room left, so it must not touch the pictures that are gone.
    tapMenuButton();
    game->wait(2.5);
    EXPECT_FALSE(game->game().screenGamePlayHandler);
    game->quit();
    enter("JungleVikingTrunk");
    // Unlocked and Lid were written at the tap, so the new visit restores the finished state
    // without the missed step.
    EXPECT_FALSE(shows("t_lid"));
    EXPECT_TRUE(shows("handle"));
}

// --- the television

struct TVCase {
    const char* what;
    Rows record;
    const char* potatoes;  // the potatoes' picture that shows, or nullptr
    // Screen means lit here, not merely present: the close-up keeps its screen clip in place and
    // changes only its alpha.
    bool screen, panel, ball;
};
void PrintTo(const TVCase& c, std::ostream* os) { *os << c.what; }

class TVRestores : public Viking, public ::testing::WithParamInterface<TVCase> {};

TEST_P(TVRestores, TheSetAsLeft) {
    const TVCase& c = GetParam();
    seedRecord("JungleVikingTV", c.record);
    enter("JungleVikingTV");
    for (const char* key : {"potatos", "potatos_wires"})
        EXPECT_EQ(shows(key), c.potatoes && std::string(c.potatoes) == key) << key;
    vel::MovieClip* screen = clipOf("screen_");
    ASSERT_TRUE(screen);
    // The clip runs even while the set is dark, hidden by an alpha of 0. The deck differs: there
    // an unpowered screen stands still.
    EXPECT_TRUE(screen->isPlaying());
    EXPECT_EQ(screen->alpha, c.screen ? 1.0f : 0.0f);
    EXPECT_EQ(shows("tv_t_lid"), c.panel);
    EXPECT_EQ(shows("ball"), c.ball);
    EXPECT_EQ(form("hit_lid"), c.panel ? "open" : "closed");
    // As with the trunk's pointer, the ball's hotspot follows the panel and stays live after the
    // ball is taken.
    EXPECT_EQ(live("hit_ball"), c.panel);
    // A restored powered set is at full alpha at once. The fade and its deaf time belong to the
    // moment of connecting, not to later entries.
    EXPECT_FALSE(busy());
}

// The panel opens only by an Open value: a powered set with no Lid key looks just like one
// recorded as Closed. The ball needs an open panel and no PickedUp value.
INSTANTIATE_TEST_SUITE_P(
    Records, TVRestores,
    ::testing::Values(TVCase{"dark", {}, nullptr, false, false, false},
                      TVCase{"potatoes", {{"Potatoes", "Attached"}}, "potatos", false, false, false},
                      TVCase{"powered", {{"Potatoes", "Attached"}, {"Wires", "Attached"}}, "potatos_wires", true, false,
                             false},
                      TVCase{"powered_panel_open", {{"Potatoes", "Attached"}, {"Wires", "Attached"}, {"Lid", "Open"}},
                             "potatos_wires", true, true, true},
                      TVCase{"powered_ball_taken",
                             {{"Potatoes", "Attached"}, {"Wires", "Attached"}, {"Lid", "Open"}, {"Ball", "PickedUp"}},
                             "potatos_wires", true, true, false},
                      TVCase{"powered_panel_closed", {{"Potatoes", "Attached"}, {"Wires", "Attached"}, {"Lid", "Closed"}},
                             "potatos_wires", true, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

// The order matters. Wires offered before the potatoes give a line, stay in the bag and leave the
// television without any record.
TEST_F(Viking, TheWiresAloneAchieveNothing) {
    seedItems({"item_Wires"});
    enter("JungleVikingTV");
    armQuietly("item_Wires");
    tapOn("hit_plug");
    EXPECT_NE(line(), "");
    EXPECT_FALSE(recordOf("JungleVikingTV"));
    EXPECT_TRUE(holds("item_Wires"));
}

TEST_F(Viking, PotatoesThenWiresPowerTheSetTheFadeIsDeafThenThePanelOpensOnTheBall) {
    seedItems({"item_Potatoes", "item_Wires"});
    enter("JungleVikingTV");
    armQuietly("item_Potatoes");
    tapOn("hit_table");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(shows("potatos"));
    EXPECT_EQ(text("Potatoes"), "Attached");
    // Potatoes alone give no power, so the screen must still be fully transparent.
    ASSERT_TRUE(clipOf("screen_"));
    EXPECT_EQ(clipOf("screen_")->alpha, 0.0f);
    // The pause lets the potatoes' Thump end. If it were still sounding, the check that the wires
    // make no Thump would fail.
    game->wait(1);
    armQuietly("item_Wires");
    tapOn("hit_plug");
    EXPECT_FALSE(sounds("sfx", "Thump"));
    EXPECT_TRUE(sounds("sfx", "TVBlop"));
    EXPECT_EQ(text("Wires"), "Attached");
    EXPECT_TRUE(shows("potatos_wires"));
    EXPECT_FALSE(shows("potatos"));
    EXPECT_FALSE(holds("item_Wires"));
    EXPECT_TRUE(busy());
    // Tried during the fade on purpose: a working back arrow would have changed the scene by the
    // next check.
    tapBack();
    game->wait(1);
    EXPECT_EQ(sceneName(), "JungleVikingTV");
    ASSERT_TRUE(clipOf("screen_"));
    // Halfway through the two-second fade the alpha should be near 0.5. The bounds of 0.3 and 0.7
    // leave room for frame timing.
    EXPECT_GT(clipOf("screen_")->alpha, 0.3f);
    EXPECT_LT(clipOf("screen_")->alpha, 0.7f);
    // 1 + 1.05 = 2.05 seconds, just past the fade's end. Only then does the panel open by itself,
    // show the ball and write Lid as Open.
    game->wait(1.05);
    EXPECT_FALSE(busy());
    EXPECT_EQ(clipOf("screen_")->alpha, 1.0f);
    EXPECT_TRUE(sounds("sfx", "TVBlip"));
    EXPECT_TRUE(shows("tv_t_lid"));
    EXPECT_TRUE(shows("ball"));
    EXPECT_EQ(text("Lid"), "Open");
    // The static bed comes in after the fade, within half a second of it.
    game->wait(0.5);
    EXPECT_TRUE(sounds("ambient", "TVStatic"));
}

TEST_F(Viking, TheBatteryPowersTheSetInOneGo) {
    seedItems({"item_PotatoesWired"});
    enter("JungleVikingTV");
    armQuietly("item_PotatoesWired");
    tapOn("hit_plug");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(sounds("sfx", "TVBlop"));
    // One item fills both keys, so later visits cannot tell the battery from potatoes and wires
    // attached separately. It also makes both sounds, Thump and TVBlop.
    EXPECT_EQ(text("Potatoes"), "Attached");
    EXPECT_EQ(text("Wires"), "Attached");
    EXPECT_FALSE(holds("item_PotatoesWired"));
    // Just over the two-second fade, after which the panel stands open with the ball in it.
    game->wait(2.1);
    EXPECT_TRUE(shows("ball"));
}

TEST_F(Viking, ThePanelTogglesTheBallHidesWithItAndIsTakenOnce) {
    // Powered but without a Lid key, so the panel starts shut and the first tap opens it.
    seedRecord("JungleVikingTV", {{"Potatoes", "Attached"}, {"Wires", "Attached"}});
    enter("JungleVikingTV");
    tapOn("hit_lid");
    EXPECT_TRUE(sounds("sfx", "TVBlip"));
    EXPECT_TRUE(shows("ball"));
    EXPECT_EQ(text("Lid"), "Open");
    game->wait(1);
    tapOn("hit_lid");
    EXPECT_FALSE(shows("ball"));
    EXPECT_FALSE(shows("tv_t_lid"));
    // The closed panel must cover the ball for taps as well as for the eye.
    EXPECT_FALSE(live("hit_ball"));
    EXPECT_EQ(text("Lid"), "Closed");
    // Open for the third time of toggling, because the ball can be taken only while the panel is
    // open.
    tapOn("hit_lid");
    tapOn("hit_ball");
    EXPECT_FALSE(shows("ball"));
    EXPECT_EQ(text("Ball"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Ball");
    // Taking the ball opens its close-up and may leave a line. Both are cleared, so the silence
    // checked next belongs to the second tap on the empty place.
    closeCloseUp();
    hushLine();
    tapOn("hit_ball");
    EXPECT_EQ(line(), "");
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Viking, ADarkSetsScreenNeverLeavesAndItsLinesFollowThePower) {
    seedItems({"item_Shell"});
    enter("JungleVikingTV");
    // The answers keep this order in each list: screen, table, lid, switch. Index 1 is therefore
    // the table.
    const auto dark = linesOf({"hit_screen", "hit_table", "hit_lid", "hit_switch"});
    armQuietly("item_Shell");
    const auto darkArmed = linesOf({"hit_table"});
    EXPECT_EQ(darkArmed[0], dark[1]);  // any item is no use here
    EXPECT_EQ(sceneName(), "JungleVikingTV");
    seedRecord("JungleVikingTV", {{"Potatoes", "Attached"}});
    enter("JungleVikingTV");
    const auto potatoes = linesOf({"hit_screen", "hit_table", "hit_lid", "hit_switch"});
    // The potatoes change what the screen and the table say, while the lid and the switch keep
    // their dark lines until there is power.
    EXPECT_NE(potatoes[0], dark[0]);
    EXPECT_NE(potatoes[1], dark[1]);
    EXPECT_EQ(potatoes[2], dark[2]);
    EXPECT_EQ(potatoes[3], dark[3]);
    EXPECT_EQ(sceneName(), "JungleVikingTV");
    seedRecord("JungleVikingTV", {{"Potatoes", "Attached"}, {"Wires", "Attached"}});
    enter("JungleVikingTV");
    // This list is shorter, so the indices shift: 0 is the table and 1 the switch. The screen and
    // the lid are left out because with power they act instead of speaking.
    const auto powered = linesOf({"hit_table", "hit_switch"});
    EXPECT_NE(powered[0], potatoes[1]);
    EXPECT_NE(powered[1], dark[3]);
    expectWayOut(at("hit_screen"), "JungleVikingTVStatic");
}

TEST_F(Viking, ADarkSetAsksForTheCreaksAPoweredOneForTheStatic) {
    enter("JungleVikingTV");
    // By 1.2 seconds the bed has settled. The power decides which one it is, and the two must not
    // sound together.
    game->wait(1.2);
    EXPECT_TRUE(sounds("ambient", "ShipCreaks"));
    EXPECT_FALSE(sounds("ambient", "TVStatic"));
    seedRecord("JungleVikingTV", {{"Potatoes", "Attached"}, {"Wires", "Attached"}});
    enter("JungleVikingTV");
    game->wait(1.2);
    EXPECT_TRUE(sounds("ambient", "TVStatic"));
    EXPECT_FALSE(sounds("ambient", "ShipCreaks"));
    expectBackArrowTo("JungleVikingDeck");
}

// The end of the fade falls due after the menu has taken the room down: the next entry shows the set
// powered with its panel shut, and a tap opens it.
TEST_F(Viking, LeavingPlayDuringTheFadeLeavesThePanelShut) {
    seedItems({"item_PotatoesWired"});
    enter("JungleVikingTV");
    armQuietly("item_PotatoesWired");
    tapOn("hit_table");
    // Leaves the room while the two-second fade is running. The 2.5 seconds that follow carry the
    // clock past its end with no room to act on.
    tapMenuButton();
    game->wait(2.5);
    EXPECT_FALSE(game->game().screenGamePlayHandler);
    // The room is named because play has ended. Unlike the trunk's, this lid is recorded only when
    // the delayed step runs, so here the key is still absent.
    EXPECT_EQ(text("Lid", "JungleVikingTV"), "");
    game->quit();
    enter("JungleVikingTV");
    // Potatoes and Wires were written at the tap and survive; only the automatic opening was
    // missed, and the player can make up for it by hand.
    EXPECT_TRUE(shows("potatos_wires"));
    EXPECT_FALSE(shows("tv_t_lid"));
    tapOn("hit_lid");
    EXPECT_TRUE(shows("ball"));
}

// --- the static screen

TEST_F(Viking, TheStaticShowsTheFirstPageAndWritesNothingUntilATap) {
    enter("JungleVikingTVStatic");
    EXPECT_TRUE(shows("page_01"));
    vel::MovieClip* noise = clipOf("static_");
    ASSERT_TRUE(noise);
    EXPECT_TRUE(noise->isPlaying());
    // The noise has to cover the whole screen area, whatever the size of its own frames.
    EXPECT_EQ(noise->width(), 800);
    EXPECT_EQ(noise->height(), 512);
    EXPECT_TRUE(shows("left"));
    EXPECT_TRUE(shows("right"));
    game->tap({60, 300});  // the hood: nothing
    game->tap({400, 495});  // below the screen: nothing
    EXPECT_FALSE(recordOf("JungleVikingTVStatic"));
    expectBackArrowTo("JungleVikingTV");
    // Checked again after leaving, since the way out must not store the page either.
    EXPECT_FALSE(recordOf("JungleVikingTVStatic"));
}

TEST_F(Viking, EachTapTurnsAPageWithTheBlopAndFourComeBackToTheFirst) {
    enter("JungleVikingTVStatic");
    const char* pages[] = {"page_02", "page_03", "page_04", "page_01"};
    // Stored numbers count from 0 and pages from 1: page_02 is kept as curPageIs_01, and the
    // fourth tap wraps from page_04 to page_01, stored as curPageIs_00.
    const char* stored[] = {"curPageIs_01", "curPageIs_02", "curPageIs_03", "curPageIs_00"};
    for (int i = 0; i < 4; ++i) {
        tapOn("hit_screen");
        EXPECT_TRUE(shows(pages[i]));
        EXPECT_TRUE(sounds("sfx", "TVBlop"));
        EXPECT_EQ(text("currentPage"), stored[i]);
    }
    ASSERT_TRUE(recordOf("JungleVikingTVStatic"));
    // The four turns overwrite one key and do not add one each.
    EXPECT_EQ(recordOf("JungleVikingTVStatic")->size(), 1u);
}

struct PageCase {
    const char* stored;
    const char* shown;
    const char* next;
};
// Streaming a null character pointer is undefined, hence the stand-by word.
void PrintTo(const PageCase& c, std::ostream* os) { *os << (c.stored ? c.stored : "none"); }

class StaticRestores : public Viking, public ::testing::WithParamInterface<PageCase> {};

TEST_P(StaticRestores, ThePageKeptAndTheNextTurn) {
    const PageCase& c = GetParam();
    // The page is restored from the record on entry, and the next tap goes on from there. For
    // example, curPageIs_02 shows page_03 and turns to page_04.
    seedRecord("JungleVikingTVStatic", {{"currentPage", c.stored}});
    enter("JungleVikingTVStatic");
    EXPECT_TRUE(shows(c.shown));
    tapOn("hit_screen");
    EXPECT_TRUE(shows(c.next));
}

// The last value matches no page: the room falls back to page_01 and turns on to page_02 as if
// nothing were stored. No name function is given, so GoogleTest numbers these cases.
INSTANTIATE_TEST_SUITE_P(Pages, StaticRestores,
                         ::testing::Values(PageCase{"curPageIs_00", "page_01", "page_02"},
                                           PageCase{"curPageIs_02", "page_03", "page_04"},
                                           PageCase{"curPageIs_03", "page_04", "page_01"},
                                           PageCase{"curPageIs_9", "page_01", "page_02"}));

TEST_F(Viking, TheStaticBedGoesOnFromThePoweredSetWhileTheJungleAndTheCreaksFade) {
    seedRecord("JungleVikingTV", {{"Potatoes", "Attached"}, {"Wires", "Attached"}});
    enter("JungleVikingTV");
    // A powered set does not ask for the creaks, so they are started by hand to have something
    // that must fade on the way to the static screen.
    ambient().LoadShipCreaks(true, 999);
    game->wait(1.5);
    const double staticAt = positionOf("ambient", "TVStatic");
    // A position above zero proves that the static was already running. Without it, the later
    // comparison could be met by a bed that had only just started.
    ASSERT_GT(staticAt, 0);
    tapOn("hit_screen");
    game->wait(0.6);
    EXPECT_FALSE(sounds("ambient", "Jungle_01"));
    EXPECT_FALSE(sounds("ambient", "ShipCreaks"));
    // The same bed plays on across the change of room, where a restart would have fallen back
    // below the noted position.
    EXPECT_GT(positionOf("ambient", "TVStatic"), staticAt);
}

// The pages carry the strangers' five symbols, each with its letter, as the shared table gives them.
TEST(TelevisionPages, CarryEverySymbolWithItsLetter) {
    // No play is started: the text is read straight from the registered plan, so this checks what
    // the pages contain and not how they are drawn.
    const MediaPlan* plan = PlanRegistry::find("JungleVikingTVStatic");
    ASSERT_TRUE(plan);
    std::string all;
    for (const char* page : {"page_01", "page_02", "page_03", "page_04"}) {
        const PlanPicture* p = plan->picture(page);
        ASSERT_TRUE(p) << page;
        EXPECT_FALSE(p->text.empty());
        // The pages are joined so that a symbol may stand on any of them. Moving one to another
        // page keeps the test valid, but dropping it does not.
        all += p->text;
    }
    // The match covers the spacing too: symbol, two spaces, an equals sign, two spaces, letter. A
    // change to the pages' layout has to be made here as well.
    for (const auto& g : craftDoorGlyphs()) EXPECT_NE(all.find(g.symbol + "  =  " + g.letter), std::string::npos) << g.letter;
}

}  // namespace
}  // namespace vellorin
