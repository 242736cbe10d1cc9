/*
 * Exercises the ambience beds by writing sound files of known length, asking the loaders to play
 * them, and stepping the clock by hand. A request starts nothing until frames have run, so each
 * test has to step the world between asking and looking. Results are read from three places: the
 * engine's channels, the level tracked by the sound manager, and the name held as the current
 * ambience. That name changes when a bed starts or runs out, as well as by direct assignment, so
 * the order of naming and stepping decides many outcomes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.hpp"
#include "game/sounds/SoundWorld.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {
namespace {

class AmbientTest : public ::testing::Test {
protected:
    void bed(const std::string& id, int ms) { world.writeSound("audio/music/" + id + ".mp3", ms); }
    // Any count but one is recorded as a failure without ending the test; the result is then null
    // for none, or the first of several.
    vel::audio::ChannelPtr onlyChannel(const std::string& id) {
        auto cs = world.channelsOf(id);
        EXPECT_EQ(cs.size(), 1u) << id;
        return cs.empty() ? nullptr : cs.front();
    }
    double level(const std::string& id) const { return test::trackedLevel(ambient.soundManager, id); }

    test::SoundWorld world;
    // Built from the world's engine, so it has to stay declared after `world`.
    Ambient ambient{world.engine};
};

TEST_F(AmbientTest, TheBedThatStartsLastIsCurrentUnlessTheRoomNamesOneLater) {
    bed("Waves_01", 3000);
    bed("BirdsOne", 3000);
    ambient.globalVol = 0.4;
    ambient.LoadWaves_01(true, 999);
    ambient.LoadBirdsOne(true, 999, 2);
    ambient.currentAmbient = "Waves_01";  // the room names its main bed at once
    world.frames(3);                      // the files come one a frame: BirdsOne starts last
    EXPECT_EQ(ambient.currentAmbient, "BirdsOne");
    EXPECT_EQ(onlyChannel("Waves_01")->loops(), 999);
    EXPECT_DOUBLE_EQ(level("Waves_01"), 0.4);
    EXPECT_LT(level("BirdsOne"), 0.1);  // still fading in over 2 s
    world.seconds(2);
    EXPECT_DOUBLE_EQ(level("BirdsOne"), 0.4);

    // Entering again while both play: nothing restarts, and the room's naming stands.
    auto waves = onlyChannel("Waves_01");
    ambient.LoadWaves_01(true, 999);
    ambient.LoadBirdsOne(true, 999, 2);
    ambient.currentAmbient = "Waves_01";
    world.frames(3);
    EXPECT_EQ(ambient.currentAmbient, "Waves_01");
    // The same channel object as before, so the bed played on rather than being stopped and
    // started anew.
    EXPECT_EQ(onlyChannel("Waves_01"), waves);
    EXPECT_EQ(world.channelsOf("BirdsOne").size(), 1u);
}

TEST_F(AmbientTest, AOneOffBedClearsTheCurrentAmbienceWhenItEnds) {
    bed("Crickets_01", 3000);
    bed("ShipGroansOne", 1000);
    ambient.LoadCrickets_01(true, 999);
    world.frames(1);
    ambient.LoadShipGroansOne(true, 2);
    world.frames(1);
    EXPECT_EQ(ambient.currentAmbient, "ShipGroansOne");
    // Two plays of the 1000 ms file take 2 s, so 2.1 s lands just past the end.
    world.seconds(2.1);
    EXPECT_FALSE(ambient.currentAmbient);
    EXPECT_TRUE(ambient.soundManager.soundIsPlaying("Crickets_01"));
}

TEST_F(AmbientTest, ADuckReachesOnlyABedThatPlaysAndNeverGoesBelowSilence) {
    bed("Jungle_01", 3000);
    ambient.globalVol = 0.5;
    ambient.LoadJungle_01(true, 999);
    // No frame has run yet, so there is no playing bed to duck: the level ends at 0.5, not 0.25.
    ambient.soundManager.tweenVolume("Jungle_01", 0.5 * 0.5, 1);  // asked for while the file loads
    world.seconds(1.5);
    EXPECT_DOUBLE_EQ(level("Jungle_01"), 0.5);

    const double musicVol = 0.2;
    // The target works out as 0.2 - 0.3 = -0.1, yet the level must settle at 0.
    ambient.soundManager.tweenVolume("Jungle_01", musicVol - 0.3, 1);
    world.seconds(1.1);
    EXPECT_DOUBLE_EQ(level("Jungle_01"), 0.0);
    EXPECT_DOUBLE_EQ(onlyChannel("Jungle_01")->volume(), 0.0);
}

TEST_F(AmbientTest, RequestsWhileTheFileIsOnItsWayStartOnePlay) {
    bed("Sonar", 1000);
    ambient.LoadSonar(true, 3);
    ambient.LoadSonar(true, 3);
    world.frames(2);
    ASSERT_EQ(world.channelsOf("Sonar").size(), 1u);
    ambient.soundManager.stopSound("Sonar");
    EXPECT_TRUE(world.channelsOf("Sonar").empty());

    ambient.LoadSonar();
    ambient.LoadSonar(true, 999);
    world.frames(2);
    ASSERT_EQ(world.channelsOf("Sonar").size(), 1u);
    EXPECT_EQ(world.channelsOf("Sonar")[0]->loops(), 999);
}

// The second request comes 0.2 s into a 0.5 s fade and doesn't rescue the bed. The name stays,
// unlike when a bed plays to its end.
TEST_F(AmbientTest, ARequestDuringAFadeWithStopIsRefusedAndTheBedGoes) {
    bed("WindOne", 3000);
    ambient.LoadWindOne(true, 999);
    world.frames(2);
    ambient.soundManager.tweenVolumeComplex("WindOne", 0, 0.5, "stop");
    world.seconds(0.2);
    ambient.LoadWindOne(true, 999);
    world.seconds(1);
    EXPECT_TRUE(world.channelsOf("WindOne").empty());
    EXPECT_EQ(ambient.currentAmbient, "WindOne");
}

TEST_F(AmbientTest, ResumeRestartsOnlyTheCurrentBedFromItsBeginningLoopingAndUnducked) {
    bed("CaveDrips", 3000);
    bed("Darkness", 1000);
    ambient.globalVol = 0.6;
    ambient.LoadCaveDrips(true, 999);
    world.frames(1);
    ambient.LoadDarkness(true, 0);  // a one-off that a room then names as its main bed
    world.frames(1);
    ambient.soundManager.tweenVolume("Darkness", 0.1, 0);
    // Moves Darkness off its beginning, so a position near 0 later proves a restart, but stays
    // within its 1000 ms, since running out would clear the name.
    world.seconds(0.5);

    ambient.PauseAll();
    EXPECT_TRUE(world.engine.audio().channels().empty());
    EXPECT_EQ(ambient.currentAmbient, "Darkness");

    ambient.resumeCurrentSong();
    EXPECT_TRUE(world.channelsOf("CaveDrips").empty());
    auto back = onlyChannel("Darkness");
    EXPECT_NEAR(back->positionMs(), 0, 1);
    // The bed was first asked for with 0 loops; resuming gives it 999.
    EXPECT_EQ(back->loops(), 999);
    EXPECT_DOUBLE_EQ(level("Darkness"), 0.6);
}

TEST_F(AmbientTest, ResumingANamedBedThatNeverLoadedIsReportedAndTheCallerGoesOn) {
    ambient.currentAmbient = "Waterfall";
    vel::LogCapture log;
    EXPECT_NO_THROW(ambient.resumeCurrentSong());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"The sound you are trying to play (Waterfall) is not in the "
                                                    "Sound Manager. Try adding it to the Sound Manager first."});
    EXPECT_EQ(ambient.currentAmbient, "Waterfall");
}

}  // namespace
}  // namespace vellorin
