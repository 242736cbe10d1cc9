// The crash site: the message and the open door seen from afar, the craft's three lines, the look
// lines of the ravine, the ways to the rock face and the door, and the birds giving way to the crows.
#include "CraftPlay.hpp"

namespace vellorin {
namespace {

using testing::Record;

class CrashSite : public testing::CraftPlay {};

// One row: the records of the rock face and the hatch going in, then whether the message and the
// open door are seen from here.
struct SiteCase {
    const char* name;
    Record rock, door;
    bool message, open;
};
void PrintTo(const SiteCase& c, std::ostream* os) { *os << c.name; }

class CrashSiteRestores : public CrashSite, public ::testing::WithParamInterface<SiteCase> {};

TEST_P(CrashSiteRestores, WhatItSeesOfTheRockAndTheDoor) {
    const SiteCase& c = GetParam();
    seedRecord("RavineRockFace", c.rock);
    seedRecord("RavineSpaceShipDoor", c.door);
    enter("RavineSpaceShip");
    EXPECT_EQ(shows("rockFace_message"), c.message);
    EXPECT_EQ(shows("spaceShip_door"), c.open);
    // The room draws its view from the other two rooms' records and makes none of its own just by
    // being entered.
    EXPECT_FALSE(recordOf("RavineSpaceShip"));
}

// The row "words_exact" holds the right keys with lower-case values, "yes" and "open". Neither
// picture may show, so the values are compared letter for letter and a change in their spelling
// would break saved games.
INSTANTIATE_TEST_SUITE_P(Records, CrashSiteRestores,
                         ::testing::Values(SiteCase{"nothing", {}, {}, false, false},
                                           SiteCase{"message", {{"MessageOpen", "Yes"}}, {}, true, false},
                                           SiteCase{"door_open", {}, {{"Door", "Open"}, {"FirstTime", "Yes"}}, false, true},
                                           SiteCase{"words_exact", {{"MessageOpen", "yes"}}, {{"Door", "open"}}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrashSite, TheCraftsThreeLinesStartAgainOnEveryEntry) {
    enter("RavineSpaceShip");
    std::vector<std::string> lines;
    for (int i = 0; i < 4; ++i) {
        tapOn("hit_ship");
        lines.push_back(line());
        hushLine();
    }
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.begin() + 3).size(), 3u);
    EXPECT_EQ(lines[3], lines[0]);
    // The counter stood at 1 after four taps; a new entry must put it back to 0, so the next tap
    // gives the first line and not the second.
    enter("RavineSpaceShip");
    tapOn("hit_ship");
    EXPECT_EQ(line(), lines[0]);
}

TEST_F(CrashSite, LookLinesWaysOutAndTheBackButton) {
    enter("RavineSpaceShip");
    const auto lines = linesOf({"hit_sky", "hit_root", "hit_ground", "hit_stone"});
    // Four places and four different strings: a set of size 4 fails if two places share a line.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 4u);
    const std::pair<const char*, const char*> ways[] = {{"hit_rockface", "RavineRockFace"},
                                                        {"hit_spaceshipDoor", "RavineSpaceShipDoor"}};
    expectSilentWaysOut("RavineSpaceShip", ways);
    // The checks of the ways out leave the room, so it is entered again before the back arrow is
    // tried.
    enter("RavineSpaceShip");
    expectBackArrowTo("JungleRavine");
}

TEST_F(CrashSite, TheBirdsFadeAndTheCrowsPlayOn) {
    enter("RavineRockFace");
    // The birds are started by hand beside the rock face's own crows, so both sounds are playing
    // when the player steps back.
    ambient().LoadBirdsOne(true, 999);
    game->wait(0.5);
    const double crows = positionOf("ambient", "Crows");
    // The crows must already have run a little, otherwise the later position would have nothing to
    // be compared with.
    ASSERT_GT(crows, 0);
    tapBack();
    game->wait(0.6);
    EXPECT_EQ(sceneName(), "RavineSpaceShip");
    EXPECT_FALSE(sounds("ambient", "BirdsOne"));
    // The position must have moved on from the one read before the crossing.
    EXPECT_GT(positionOf("ambient", "Crows"), crows);
    EXPECT_TRUE(sounding("music").empty());
}

}  // namespace
}  // namespace vellorin
