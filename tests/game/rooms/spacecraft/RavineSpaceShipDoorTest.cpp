// The craft's hatch: its four states from the panel's record, the opening on the first entry after
// the panel is solved (5 s, busy, stored at once), the ways to the panel and into the craft, the look
// lines, the hums fading as the player comes out and the first visit's song.
#include "CraftPlay.hpp"

namespace vellorin {
namespace {

using testing::Record;

class Hatch : public testing::CraftPlay {
protected:
    float alphaOf(const char* key) { return pictureNamed(key).alpha; }
};

// One row: the records of the panel and the hatch going in, then the expected alphas, the busy
// state and whether the walkway's hit area is live.
struct HatchCase {
    const char* name;
    Record panel, door;
    float panelAlpha, doorAlpha;
    bool busy, plank;
};
// GoogleTest finds this by the argument's type and prints the row's name on a failure instead of
// its raw bytes.
void PrintTo(const HatchCase& c, std::ostream* os) { *os << c.name; }

class HatchRestores : public Hatch, public ::testing::WithParamInterface<HatchCase> {};

TEST_P(HatchRestores, FromThePanelsRecord) {
    const HatchCase& c = GetParam();
    seedRecord("SpaceShipDoorPuzzle", c.panel);
    Record door = c.door;
    // Each row gets the first-visit mark, so no row counts as a first visit and the rows differ
    // only in the panel's and the door's state.
    door.emplace_back("FirstTime", "Yes");
    seedRecord("RavineSpaceShipDoor", door);
    enter("RavineSpaceShipDoor");
    // Checked with no wait after the entry, so the row "opening" is seen at its start: the panel
    // still shown, the open door not yet, the room busy.
    EXPECT_EQ(alphaOf("panel"), c.panelAlpha);
    EXPECT_EQ(alphaOf("door_open"), c.doorAlpha);
    EXPECT_EQ(busy(), c.busy);
    EXPECT_EQ(live("hit_plank"), c.plank);
}

// The rows "open" and "opening" have the same panel record. Only the missing Door entry makes the
// room play the opening, so that entry is what keeps it from running twice.
INSTANTIATE_TEST_SUITE_P(
    Records, HatchRestores,
    ::testing::Values(HatchCase{"dark", {}, {}, 0, 0, false, false},
                      HatchCase{"hand_on_the_panel", {{"HandAttached", "Yes"}}, {}, 1, 0, false, false},
                      HatchCase{"open", {{"HandAttached", "Yes"}, {"Solved", "Yes"}}, {{"Door", "Open"}}, 0, 1, false, true},
                      HatchCase{"opening", {{"HandAttached", "Yes"}, {"Solved", "Yes"}}, {}, 1, 0, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hatch, TheFirstEntryAfterTheSolveOpensTheHatchAndItsRecordIsMadeAtOnce) {
    seedRecord("SpaceShipDoorPuzzle", {{"Solved", "Yes"}});
    enter("RavineSpaceShip");
    // The crows are started before the crossing so that their fade at the end of the opening can
    // be seen.
    ambient().LoadCrows(true, 999);
    tapOn("hit_spaceshipDoor");
    ASSERT_EQ(sceneName(), "RavineSpaceShipDoor");
    untilBuilt("ravineSpaceShipDoor_bg");
    EXPECT_EQ(text("Door"), "Open");
    EXPECT_EQ(text("FirstTime"), "Yes") << "the first-visit test sees the record the opening made";
    EXPECT_TRUE(busy());
    // The waits reach 1.9, 2.1, 4.9, 5.1 and 6.2 s. AirRelease falls between the first two, the
    // hatch opens between 4.9 and 5.1, and the crows are gone by 6.2.
    game->wait(1.9);
    EXPECT_FALSE(sounds("sfx", "AirRelease"));
    game->wait(0.2);
    EXPECT_TRUE(sounds("sfx", "AirRelease"));
    // A tap on the back button during the opening must be ignored.
    game->tap(*game->backButtonPoint());
    EXPECT_EQ(sceneName(), "RavineSpaceShipDoor");
    game->wait(2.8);
    EXPECT_TRUE(busy());
    // At 4.9 s the open door is still fully hidden: the picture changes at the end of the opening
    // and does not fade in along the way.
    EXPECT_EQ(alphaOf("door_open"), 0);
    game->wait(0.2);
    EXPECT_TRUE(sounds("sfx", "CosmicDoor"));
    EXPECT_TRUE(sounds("sfx", "EnergyPulse"));
    EXPECT_EQ(alphaOf("door_open"), 1);
    EXPECT_EQ(alphaOf("panel"), 0);
    EXPECT_FALSE(busy());
    game->wait(1.1);
    EXPECT_FALSE(sounds("ambient", "Crows"));
}

TEST_F(Hatch, AGameLeftDuringTheOpeningShowsTheOpenHatchAtOnce) {
    seedRecord("SpaceShipDoorPuzzle", {{"Solved", "Yes"}});
    enter("RavineSpaceShipDoor");
    // Left straight after the entry, with no wait: the Door entry must already be stored by then,
    // or the next entry would play the opening again.
    game->quit();
    enter("RavineSpaceShipDoor");
    EXPECT_FALSE(busy());
    EXPECT_EQ(alphaOf("door_open"), 1);
    // Longer than the whole 5 s opening, so an opening started again by mistake would have sounded
    // CosmicDoor by now.
    game->wait(5.5);
    EXPECT_FALSE(sounds("sfx", "CosmicDoor"));
    EXPECT_TRUE(sounds("ambient", "Crows"));
}

TEST_F(Hatch, ShutTheHatchLeadsToThePanelAndTheHullAnswers) {
    seedRecord("RavineSpaceShipDoor", {{"FirstTime", "Yes"}});
    enter("RavineSpaceShipDoor");
    std::vector<std::string> hull;
    for (int i = 0; i < 3; ++i) {
        tapOn("hit_ship");
        hull.push_back(line());
        hushLine();
    }
    EXPECT_EQ(std::set<std::string>(hull.begin(), hull.end()).size(), 3u);
    const auto lines = linesOf({"hit_rock", "hit_stone"});
    EXPECT_NE(lines[0], lines[1]);
    // The same hit area leads to the panel while the hatch is shut and into the craft once it is
    // open.
    expectWayOut(at("hit_door"), "SpaceShipDoorPuzzle");
    EXPECT_TRUE(sounding("sfx").empty());
}

TEST_F(Hatch, OpenTheHatchLeadsInByABlackCutAndOnlyTheWalkwaySpeaks) {
    seedRecord("SpaceShipDoorPuzzle", {{"Solved", "Yes"}});
    seedRecord("RavineSpaceShipDoor", {{"Door", "Open"}, {"FirstTime", "Yes"}});
    enter("RavineSpaceShipDoor");
    // With the hatch open these three places must stay silent, though each of them speaks while it
    // is shut.
    for (const char* h : {"hit_ship", "hit_rock", "hit_stone"}) {
        game->tap(at(h));
        EXPECT_EQ(line(), "") << h;
    }
    std::vector<std::string> walkway;
    // The walkway has three lines, so the fourth tap must give the first one again.
    for (int i = 0; i < 4; ++i) {
        tapOn("hit_plank");
        walkway.push_back(line());
        hushLine();
    }
    EXPECT_EQ(std::set<std::string>(walkway.begin(), walkway.begin() + 3).size(), 3u);
    EXPECT_EQ(walkway[3], walkway[0]);
    tapOn("hit_door");
    EXPECT_EQ(sceneName(), "SpaceShipInterior");
    // A cross fade would leave its snapshot on the stage; finding none shows that the way in is a
    // cut.
    EXPECT_FALSE(game->find("crossFadeSnapshot"));
    EXPECT_TRUE(sounding("sfx").empty());
    game->wait(1.1);
    // After the cut the black cover must be off the stage again, which its missing parent shows.
    EXPECT_FALSE(manager().BlackOutRect->parent());
}

TEST_F(Hatch, ComingOutOfTheCraftTheHumsFadeAndTheCrowsStart) {
    seedPowered();
    seedRecord("SpaceShipDoorPuzzle", {{"Solved", "Yes"}});
    seedRecord("RavineSpaceShipDoor", {{"Door", "Open"}, {"FirstTime", "Yes"}});
    // The first-visit marks in this record and the hatch's keep both rooms from treating the entry
    // as a first visit.
    seedRecord("SpaceShipInterior", {{"FirstTime", "Yes"}});
    enter("SpaceShipInterior");
    game->wait(0.5);
    // The powered hum must be heard first, or its absence after the way out would prove nothing.
    ASSERT_TRUE(sounds("ambient", "SpaceHumPower"));
    tapBack();
    game->wait(1.2);
    EXPECT_EQ(sceneName(), "RavineSpaceShipDoor");
    EXPECT_FALSE(sounds("ambient", "SpaceHumPower"));
    EXPECT_TRUE(sounds("ambient", "Crows"));
}

TEST_F(Hatch, TheFirstQuietVisitPlaysItsSong) {
    enter("RavineSpaceShipDoor");
    // The mark is stored on the entry itself, without waiting for the song to end.
    EXPECT_EQ(text("FirstTime"), "Yes");
    EXPECT_TRUE(sounds("music", "SunShine"));
    expectBackArrowTo("RavineSpaceShip");
}

}  // namespace
}  // namespace vellorin
