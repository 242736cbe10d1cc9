// The corner under the waterfall: its falling water, the ways to the ancient ship and the cliff, the
// looks, and the waterfall bed that comes back at once or fades in by the current bed's name.
#include "../RoomFixture.hpp"
#include "engine/display/MovieClip.hpp"

namespace vellorin {
namespace {

class Corner : public testing::RoomPlay {};

TEST_F(Corner, TheWaterfallFallsStretchedOverTheCliffAndTakesNoTouches) {
    enter("FarCoastCorner");
    auto* fall = dynamic_cast<vel::MovieClip*>(pictureOf("waterfall_"));
    ASSERT_TRUE(fall);
    EXPECT_FLOAT_EQ(fall->x, 142);
    EXPECT_FLOAT_EQ(fall->y, 120);
    EXPECT_FLOAT_EQ(fall->width(), 420);
    EXPECT_FLOAT_EQ(fall->height(), 304);
    EXPECT_FLOAT_EQ(fall->alpha, 0.8f);
    EXPECT_FALSE(fall->touchable);
    EXPECT_DOUBLE_EQ(fall->fps(), 3);
    const int first = fall->currentFrame();
    game->wait(0.7);
    EXPECT_NE(fall->currentFrame(), first);
    EXPECT_FALSE(recordOf("FarCoastCorner"));
}

TEST_F(Corner, TheShipLeadsOnWithASplashTheCliffInSilence) {
    enter("FarCoastCorner");
    expectWayOut(at("hit_TriremeDeck"), "TriremeDeck");
    EXPECT_TRUE(sounds("sfx", "SplashOut"));
    enter("FarCoastCorner");  // the ship may have led away
    expectWayOut(at("hit_FarCoastCliff"), "FarCoastCliff");
}

TEST_F(Corner, TheBackButtonLeadsToTheFarCoast) {
    enter("FarCoastCorner");
    expectBackArrowTo("FarCoast");
}

TEST_F(Corner, EachLookHasItsLineAndTheSameAgain) {
    seedItems({"item_Rope"});
    enter("FarCoastCorner");
    const auto lines = linesOf({"hit_waterfall", "hit_cave", "hit_water", "hit_sand", "hit_sky"});
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(lines[i], lines[j]);
    arm("item_Rope");
    hushLine();
    EXPECT_EQ(linesOf({"hit_waterfall"})[0], lines[0]) << "no hotspot takes an item";
}

TEST_F(Corner, WhereTheyOverlapTheEarlierTestWins) {
    enter("FarCoastCorner");
    game->tap({210, 160});  // the waterfall's top over the opening's foot
    const std::string fall = line();
    hushLine();
    tapOn("hit_waterfall");
    EXPECT_EQ(line(), fall);
}

// Named the current bed, the waterfall comes back at once at full level; otherwise it fades in 0.7 s
// after the build. The surf plays either way.
TEST_F(Corner, TheWaterfallBedComesBackAtOnceWhenItIsTheCurrentName) {
    seed("CurrentRoomClass", vel::Value("FarCoastCorner"));
    startPlay();
    ambient().currentAmbient = "Waterfall";  // as after a visit to the far coast, which stopped it
    untilBuilt("farCoastCorner_bg");
    game->wait(0.3);
    EXPECT_TRUE(sounds("ambient", "Waterfall"));
    EXPECT_TRUE(sounds("ambient", "Waves_01"));
    EXPECT_DOUBLE_EQ(volumeOf("ambient", "Waterfall"), ambient().globalVol) << "no fade-in";
}

TEST_F(Corner, OtherwiseTheWaterfallFadesInAMomentLater) {
    seed("CurrentRoomClass", vel::Value("FarCoastCorner"));
    startPlay();
    untilBuilt("farCoastCorner_bg");
    game->wait(0.6);
    EXPECT_FALSE(sounds("ambient", "Waterfall"));
    EXPECT_TRUE(sounds("ambient", "Waves_01"));
    game->wait(0.5);
    EXPECT_TRUE(sounds("ambient", "Waterfall"));
    const double level = volumeOf("ambient", "Waterfall");
    EXPECT_GT(level, 0);
    EXPECT_LT(level, ambient().globalVol) << "still fading in";
}

TEST_F(Corner, FromTheCliffTheBirdsDieAwayFastAndTheWaterfallPlaysOnWithoutAGap) {
    enter("FarCoastCliff");
    game->wait(1);
    ASSERT_TRUE(sounds("ambient", "BirdsOne"));
    ASSERT_TRUE(sounds("ambient", "Waterfall"));
    tapOn("hit_FarCoastCorner");
    untilBuilt("farCoastCorner_bg");
    double last = positionOf("ambient", "Waterfall");
    for (int i = 0; i < 60; ++i) {
        game->frame();
        const double now = positionOf("ambient", "Waterfall");
        ASSERT_GE(now, 0) << "never stopped";
        if (now >= last) last = now;  // a loop wraps, it does not restart
    }
    EXPECT_FALSE(sounds("ambient", "BirdsOne"));
}

}  // namespace
}  // namespace vellorin
