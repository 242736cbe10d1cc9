// The chamber hub: a light for each colour the prism lights, the portal's first opening and every
// later one, the ways out, the look lines on their one counter, and the portal tap into the ending.
#include <set>

#include "ChambersFixture.hpp"

namespace vellorin {
namespace {

class Hub : public testing::ChamberPlay {
protected:
    // All three lights are matched exactly: a false argument demands that the light is absent, so
    // one lit by mistake fails as surely as one missing.
    bool lightsShow(bool r, bool g, bool b) { return shows("red") == r && shows("green") == g && shows("blue") == b; }
    bool portalShows() { return shows("vortex"); }
};

// An empty pos means that no MirrorPos entry is written at all, which is a different case from 0,
// the mirror's first position. The portal flag stands for the light beam and the vortex together.
struct HubCase {
    const char* what;
    std::vector<const char*> seated;
    std::optional<int> pos;
    bool red, green, blue, portal;
};
void PrintTo(const HubCase& c, std::ostream* os) { *os << c.what; }

class HubLights : public Hub, public ::testing::WithParamInterface<HubCase> {};

TEST_P(HubLights, ShowTheColoursThePrismLights) {
    const HubCase& c = GetParam();
    // With nothing seated and no position the prism gets no record whatever. The other rows have
    // the mirror written as attached too, so no_position keeps its mirror and three crystals and
    // lacks the position alone.
    if (c.seated.size() || c.pos) {
        testing::Record r{{"Mirror", "Attached"}};
        for (const char* k : c.seated) r.emplace_back(k, "Attached");
        if (c.pos) r.emplace_back("MirrorPos", *c.pos);
        seedRecord("ChamberPrism", r);
    }
    // The portal is stored as open in every row, so the full-light row takes the path of a later
    // entry. Without this it would play the first opening, when the hub is busy and the vortex
    // still hidden, and the checks below would fail.
    seedRecord("Chamber", {{"Portal", "Open"}});
    enter("Chamber");
    EXPECT_TRUE(lightsShow(c.red, c.green, c.blue));
    EXPECT_EQ(shows("lightbeam"), c.portal);
    EXPECT_EQ(portalShows(), c.portal);
    EXPECT_FALSE(busy());
}

// Position 0 lights green alone, position 1 red and green, position 4 blue. White in the middle
// lights all three with no colour crystal seated, while white at 3 adds nothing to the red.
INSTANTIATE_TEST_SUITE_P(Records, HubLights,
                         ::testing::Values(HubCase{"no_record", {}, {}, false, false, false, false},
                                           HubCase{"red_and_green_at_1", {"Red", "Green"}, 1, true, true, false, false},
                                           HubCase{"everything_at_0", {"Red", "Green", "Blue"}, 0, false, true, false, false},
                                           HubCase{"blue_at_4", {"Blue"}, 4, false, false, true, false},
                                           HubCase{"no_position", {"Red", "Green", "Blue"}, {}, false, false, false, false},
                                           HubCase{"full_light_without_colour_crystals", {"White"}, 2, true, true, true, true},
                                           HubCase{"white_away_from_the_middle", {"White", "Red"}, 3, true, false, false,
                                                   false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Hub, TheFirstEntryInFullLightOpensThePortalOnceWhileDeaf) {
    seedFullLight();
    walkInto("ChamberRed", "chamber_bg");
    // The opening is stored on entry, before its animation has run, so the record already counts
    // it as done while the vortex is still hidden.
    EXPECT_TRUE(recorded("Chamber", "Portal", "Open"));
    EXPECT_TRUE(lightsShow(true, true, true));
    EXPECT_TRUE(shows("lightbeam"));
    EXPECT_FALSE(portalShows());
    EXPECT_TRUE(busy());
    EXPECT_TRUE(sounds("ambient", "Darkness"));
    tapBack();  // ignored
    EXPECT_EQ(sceneName(), "Chamber");
    // The waits add up on one clock: silent at 1.0 seconds, sound and vortex there by 1.6, still
    // busy at 2.1, free again by 4.2, and the heartbeat somewhere between 4.2 and 5.7.
    game->wait(1.0);
    EXPECT_FALSE(sounds("sfx", "CosmicWaffle"));
    game->wait(0.6);
    EXPECT_TRUE(sounds("sfx", "CosmicWaffle"));
    EXPECT_TRUE(sounds("ambient", "SpaceHumPower"));
    ASSERT_TRUE(pictureOf("vortex"));
    const float turned = pictureOf("vortex")->rotation;
    game->wait(0.5);
    EXPECT_LT(pictureOf("vortex")->rotation, turned);  // turning anticlockwise
    EXPECT_TRUE(busy());
    game->wait(2.1);
    EXPECT_FALSE(busy());
    EXPECT_FLOAT_EQ(pictureOf("vortex")->alpha, 1);
    EXPECT_FALSE(sounds("sfx", "HeartBeat"));
    game->wait(1.5);
    EXPECT_TRUE(sounds("sfx", "HeartBeat"));
}

TEST_F(Hub, ALaterEntryShowsThePortalTurningAtOnceInSilence) {
    seedFullLight();
    seedRecord("Chamber", {{"Portal", "Open"}});
    enter("Chamber");
    EXPECT_TRUE(portalShows());
    EXPECT_FALSE(busy());
    ASSERT_TRUE(pictureOf("vortex"));
    // A vortex standing still would pass portalShows() as well, so its rotation is kept here and
    // compared two seconds later.
    const float turned = pictureOf("vortex")->rotation;
    game->wait(2);
    EXPECT_LT(pictureOf("vortex")->rotation, turned);
    game->wait(4);
    EXPECT_FALSE(sounds("sfx", "CosmicWaffle"));
    EXPECT_FALSE(sounds("sfx", "HeartBeat"));
    EXPECT_FALSE(sounds("ambient", "SpaceHumPower"));
}

// The stored Open is not enough to show the portal: white is seated, but with the mirror at 3
// there is no full light. The hotspot then leads to the prism, where in full light the same one
// leads into the ending.
TEST_F(Hub, APortalOnceOpenedIsGoneWhenTheMirrorLeftTheMiddle) {
    seedPrism({"Red", "Green", "Blue", "White"}, 3);
    seedRecord("Chamber", {{"Portal", "Open"}});
    enter("Chamber");
    EXPECT_FALSE(portalShows());
    EXPECT_FALSE(shows("lightbeam"));
    expectWayOut(first("hit_ChamberPrism"), "ChamberPrism");
}

TEST_F(Hub, TheWaysOutAreSilentCrossFades) {
    const std::pair<const char*, const char*> ways[] = {
        {"hit_ChamberPrism", "ChamberPrism"}, {"hit_Red", "ChamberRed"}, {"hit_Green", "ChamberGreen"}, {"hit_Blue", "ChamberBlue"}};
    for (const auto& [hotspot, target] : ways) {
        SCOPED_TRACE(hotspot);
        // Taking a way out leaves the hub, so it is entered afresh for each hotspot, and once more
        // for the back arrow.
        enter("Chamber");
        expectWayOut(first(hotspot), target);
        EXPECT_FALSE(sounds("sfx", "Powm"));
    }
    enter("Chamber");
    expectBackArrowTo("TemplePascal");
}

TEST_F(Hub, TheThreeLookAreasShareOneCounter) {
    enter("Chamber");
    // The digit in each name is the counter's value at that tap. Three taps on three areas use up
    // 0, 1 and 2, so the fourth wraps round to 0 and must give the first line again.
    const std::string steps0 = lineOf("hit_steps");
    const std::string slabs1 = lineOf("hit_wallOne");
    const std::string stage2 = lineOf("hit_wallTwo");
    const std::string steps0again = lineOf("hit_steps");
    EXPECT_EQ(steps0, steps0again);
    EXPECT_NE(slabs1, "");
    EXPECT_NE(stage2, "");
    // The fourth tap left the counter at 1, so the steps now give their lines for 1 and 2, which
    // completes their set of three.
    const std::string steps1 = lineOf("hit_steps");
    const std::string steps2 = lineOf("hit_steps");
    EXPECT_EQ(std::set<std::string>({steps0, steps1, steps2}).size(), 3u);
    EXPECT_EQ(std::set<std::string>({steps0, slabs1, stage2}).size(), 3u);
}

TEST_F(Hub, WithThePortalOpenTheStepsAndSlabsSayTheirPortalLineAndTheCounterStays) {
    seedFullLight();
    seedRecord("Chamber", {{"Portal", "Open"}});
    enter("Chamber");
    const std::string steps = lineOf("hit_steps");
    EXPECT_EQ(lineOf("hit_steps"), steps);
    const std::string slabs = lineOf("hit_wallOne");
    EXPECT_NE(slabs, steps);
    EXPECT_EQ(lineOf("hit_wallOne"), slabs);
    // Had the four taps above moved the counter through its three values, the stage would start at
    // 1 here, and its line after the next entry, at 0, would not match stage0.
    const std::string stage0 = lineOf("hit_wallTwo");
    const std::string stage1 = lineOf("hit_wallTwo");
    EXPECT_NE(stage0, stage1);
    enter("Chamber");
    EXPECT_EQ(lineOf("hit_wallTwo"), stage0);  // the counter starts again on every entry
}

TEST_F(Hub, ThePortalLeadsIntoTheEndingWithItsSoundsAndWritesNothing) {
    seedFullLight();
    seedRecord("Chamber", {{"Portal", "Open"}});
    enter("Chamber");
    // This music is started so that the portal has something to silence. Asserting that it plays
    // keeps the later check from passing merely because it had not begun.
    music().LoadTenseOut(true, 1);
    game->wait(0.5);
    ASSERT_TRUE(sounds("music", "TenseOut"));
    tapFirst("hit_ChamberPrism");
    EXPECT_EQ(sceneName(), "OuttroStars");
    EXPECT_TRUE(game->find("crossFadeSnapshot"));
    EXPECT_TRUE(sounds("sfx", "CosmicWaffle"));
    EXPECT_TRUE(sounds("music", "LightBeam"));
    game->wait(1.1);
    EXPECT_FALSE(sounds("ambient", "Darkness"));
    EXPECT_FALSE(sounds("music", "TenseOut"));
    // The one entry is the seeded Portal: the way into the ending adds nothing to the hub's
    // record.
    EXPECT_TRUE(recordOf("Chamber") && recordOf("Chamber")->size() == 1);
    EXPECT_EQ(stored("CurrentRoomClass").asString(), "Chamber");  // the ending stores the hub
}

}  // namespace
}  // namespace vellorin
