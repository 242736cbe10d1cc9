// The landing beach: its theme on the first visit (even over a song, even when left at once), its
// beds, its look lines and its three ways out, with no back button.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

class CoastBeach : public testing::RoomPlay {
protected:
    // Enters the beach from the corner's back arrow and stops at the frame that builds it.
    void walkInFromTheCorner() {
        // The corner comes first so that the beach is reached by a room change and the test's
        // waits count from the frame that builds it.
        enter("CoastCorner");
        tapBack();
        // A failed ASSERT returns from this helper alone; the calling test runs on with its own
        // checks.
        ASSERT_EQ(sceneName(), "Coast");
        untilBuilt("coast_bg");
    }
};

TEST_F(CoastBeach, TheFirstVisitMarksItselfAtOnceAndStartsTheThemeAfterOneAndAHalfSeconds) {
    walkInFromTheCorner();
    EXPECT_EQ(text("FirstTime", "Coast"), "Yes");
    // At 1.2 s the theme is still due; 1.2 + 0.5 = 1.7 s lies past the second and a half.
    game->wait(1.2);
    EXPECT_FALSE(sounds("music", "BeachStrings"));
    game->wait(0.5);
    EXPECT_TRUE(sounds("music", "BeachStrings"));
    EXPECT_EQ(music().currentSong.value_or(""), "BeachStrings");
}

TEST_F(CoastBeach, TheThemeStartsEvenOverTheSongTheOpeningLeftCurrent) {
    enter("CoastCorner");
    music().currentSong = "MainTheme";  // faded to silence but never stopped
    tapBack();
    game->wait(2);
    EXPECT_TRUE(sounds("music", "BeachStrings"));
}

TEST_F(CoastBeach, LeavingAtOnceStillStartsTheThemeInTheNextRoom) {
    play("Coast");
    untilTheBlackIsGone();
    // No song is current at the moment of leaving, so the theme heard below was started after this
    // point.
    ASSERT_FALSE(music().currentSong);
    tapOn("hit_CoastJungle");
    game->wait(2);
    EXPECT_EQ(sceneName(), "CoastJungle");
    EXPECT_TRUE(sounds("music", "BeachStrings"));
}

TEST_F(CoastBeach, ALaterVisitAsksForNoMusic) {
    seedRecord("Coast", {{"FirstTime", "Yes"}});
    enter("Coast");
    game->wait(2);
    EXPECT_TRUE(sounding("music").empty());
    EXPECT_FALSE(music().currentSong);
}

TEST_F(CoastBeach, AFirstVisitWhileTheThemePlaysChangesNothingOfIt) {
    enter("CoastCorner");
    music().LoadBeachStrings(true, 4);
    game->wait(1);
    // Positions run in milliseconds while wait takes seconds: 2 s more of play carries an unbroken
    // song past before + 1500, where a restart would have thrown it back to zero.
    const double before = positionOf("music", "BeachStrings");
    ASSERT_GT(before, 0);
    tapBack();
    game->wait(2);
    EXPECT_EQ(text("FirstTime", "Coast"), "Yes");
    EXPECT_GT(positionOf("music", "BeachStrings"), before + 1500);  // not started again
}

TEST_F(CoastBeach, TheCricketsOfTheJungleSideFadeOutAndTheSurfStarts) {
    enter("CoastJungle");
    ASSERT_TRUE(sounds("ambient", "Crickets_01"));
    tapBack();
    // 0.3 s falls inside the fade of the crickets and 0.3 + 0.4 = 0.7 s after its end; in between
    // both beds sound together.
    game->wait(0.3);
    EXPECT_TRUE(sounds("ambient", "Crickets_01"));  // still fading
    EXPECT_TRUE(sounds("ambient", "Waves_01"));
    game->wait(0.4);
    EXPECT_FALSE(sounds("ambient", "Crickets_01"));
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "Waves_01");
}

TEST_F(CoastBeach, TheSurfFromTheCornerGoesOnUnbroken) {
    enter("CoastCorner");
    game->wait(0.5);
    const double before = positionOf("ambient", "Waves_01");
    // With more than 500 ms already played, the bound below lies above 900, out of reach for a
    // surf begun anew in the last half second.
    ASSERT_GT(before, 500);
    tapBack();
    game->wait(0.5);
    EXPECT_GT(positionOf("ambient", "Waves_01"), before + 400);
}

TEST_F(CoastBeach, TheSurfAndTheSkyEachHaveALineAndTheTopRightCornerIsSky) {
    seedRecord("Coast", {{"FirstTime", "Yes"}});
    enter("Coast");
    EXPECT_FALSE(game->backButtonPoint());
    tapOn("hit_CoastSurf");
    const std::string surf = line();
    // The line is hushed between taps so that what is read next belongs to the next tap.
    hushLine();
    tapOn("hit_Sky");
    const std::string sky = line();
    hushLine();
    game->tap({795, 5});
    EXPECT_FALSE(surf.empty());
    EXPECT_FALSE(sky.empty());
    EXPECT_NE(surf, sky);
    EXPECT_EQ(line(), sky);
    EXPECT_EQ(sceneName(), "Coast");
}

TEST_F(CoastBeach, EachWayOutIsASilentCrossFade) {
    const std::pair<const char*, const char*> ways[] = {
        {"hit_CoastJungle", "CoastJungle"}, {"hit_CoastCorner", "CoastCorner"}, {"hit_Raft", "Raft"}};
    // Marking the visit keeps the first-visit theme out of a check for silence.
    seedRecord("Coast", {{"FirstTime", "Yes"}});
    expectSilentWaysOut("Coast", ways);
}

TEST_F(CoastBeach, ATapOnNoHotspotDoesNothing) {
    seedRecord("Coast", {{"FirstTime", "Yes"}});
    enter("Coast");
    game->tap({20, 450});
    game->tap({240, 30});
    EXPECT_EQ(sceneName(), "Coast");
    EXPECT_EQ(line(), "");
}

}  // namespace
}  // namespace vellorin
