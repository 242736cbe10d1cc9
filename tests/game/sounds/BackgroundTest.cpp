// The three players through the application going to the background and coming back, wired to the
// engine's life-cycle events the way the root object wires them.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "game/sounds/SoundWorld.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {
namespace {

class BackgroundTest : public ::testing::Test {
protected:
    BackgroundTest() {
        // PauseAll runs before the stops because it notes where the song is; a sound already
        // stopped reports position 0, and the song would then come back from its beginning. The
        // effects player is left out, so its sounds play on.
        world.engine.onDeactivate([this] {
            music.PauseAll();
            ambient.PauseAll();
            music.soundManager.stopAllSounds();
            ambient.soundManager.stopAllSounds();
        });
        // The order shows in the channel list: the ambience takes its channel ahead of the song.
        world.engine.onActivate([this] {
            ambient.resumeCurrentSong();
            music.resumeCurrentSong();
        });
    }
    void goToBackground() {
        world.platform.lifecycle(vel::PlatformEventKind::Deactivated);
        world.frames(1);
    }
    void comeBack() {
        world.platform.lifecycle(vel::PlatformEventKind::Activated);
        world.frames(1);
    }

    // Declared first so that it outlives the players, which are built on its engine.
    test::SoundWorld world;
    SoundFX fx{world.engine};
    Music music{world.engine};
    Ambient ambient{world.engine};
};

TEST_F(BackgroundTest, SongAndAmbienceStopAndComeBackWhileEffectsPlayOn) {
// Passed for both row kinds of the list, so an effect gets its 500 ms file whichever kind its row
// is.
#define EFFECT_FILE(id, folder, file) world.writeSound(std::string("audio/SoundFX/") + folder + file + ".mp3", 500);
    VELLORIN_SOUND_FX(EFFECT_FILE, EFFECT_FILE)
#undef EFFECT_FILE
    world.writeSound("audio/music/PianoOne.mp3", 6000);
    world.writeSound("audio/music/Waves_01.mp3", 3000);
    world.writeSound("audio/music/BirdsOne.mp3", 3000);
    fx.LoadGlobalGamePlaySoundFX();
    world.seconds(2.5);
    music.globalVol = 0.7;
    ambient.globalVol = 0.3;
    // Waves_01 is asked for second, which makes it the current ambience; BirdsOne sounds beneath
    // it and is the layer that does not come back.
    ambient.LoadBirdsOne(true, 999);
    ambient.LoadWaves_01(true, 999);
    music.LoadPianoOne(true, 2, 1);
    world.frames(3);
    // No count is given, so this loops and its 500 ms file still sounds when the background is
    // reached.
    fx.PlaySFX_WindUp();
    ambient.soundManager.tweenVolume("Waves_01", 0.1, 0);  // ducked under a close-up
    world.seconds(2);
    ASSERT_EQ(music.currentSong, "PianoOne");
    ASSERT_EQ(ambient.currentAmbient, "Waves_01");
    const double songAt = world.channelsOf("PianoOne").at(0)->positionMs();

    goToBackground();
    EXPECT_TRUE(world.channelsOf("PianoOne").empty());
    EXPECT_TRUE(world.channelsOf("Waves_01").empty());
    EXPECT_TRUE(world.channelsOf("BirdsOne").empty());
    EXPECT_EQ(world.channelsOf("windUp_One_v001a001").size(), 1u);
    // Time spent in the background must not move the position the song resumes from.
    world.seconds(10);
    EXPECT_EQ(music.currentSong, "PianoOne");
    EXPECT_EQ(ambient.currentAmbient, "Waves_01");

    comeBack();
    // The ambience comes back first, then the song.
    const auto channels = world.engine.audio().channels();
    // The wind-up effect that never stopped holds index 0, so the resumed sounds are at 1 and 2.
    ASSERT_EQ(channels.size(), 3u);
    EXPECT_EQ(channels[1]->sound()->name(), "Waves_01");
    EXPECT_EQ(channels[2]->sound()->name(), "PianoOne");
    // comeBack steps one frame after the resume, 1000 / 60 or about 16.7 ms, so both resumed
    // sounds are that far past their starting points.
    EXPECT_NEAR(channels[1]->positionMs(), 1000.0 / 60, 1);          // from its beginning
    EXPECT_DOUBLE_EQ(channels[1]->volume(), 0.3);                     // unducked
    EXPECT_NEAR(channels[2]->positionMs(), songAt + 1000.0 / 60, 1);  // where it stopped
    EXPECT_DOUBLE_EQ(channels[2]->volume(), 0.7);
    EXPECT_TRUE(world.channelsOf("BirdsOne").empty());  // a second layer waits for its room
}

TEST_F(BackgroundTest, CurrentSoundsThatNeverLoadedAreReportedAndTheResumeGoesOn) {
    world.writeSound("audio/music/MainTheme.mp3", 4000);
    ambient.currentAmbient = "Waterfall";
    vel::LogCapture log;
    // SubBop was not loaded, yet asking for it makes it the current song, and the resume goes by
    // that.
    music.Play_SubBop(1);
    goToBackground();
    // Drops the line logged by Play_SubBop, so the two lines compared below come from the resume.
    log.clear();
    comeBack();
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"The sound you are trying to play (Waterfall) is not in the Sound Manager. "
                                        "Try adding it to the Sound Manager first.",
                                        "The sound you are trying to play (SubBop) is not in the Sound Manager. "
                                        "Try adding it to the Sound Manager first."}));
    // The game goes on: the menu's theme still loads and plays.
    music.LoadMainTheme();
    music.Play_MainTheme(999);
    world.frames(2);
    EXPECT_EQ(world.channelsOf("MainTheme").size(), 1u);
}

TEST_F(BackgroundTest, ThemeAskedForInTheBackgroundStartsOnComingBack) {
    world.writeSound("audio/music/MainTheme.mp3", 4000);
    goToBackground();
    music.LoadMainTheme();
    music.Play_MainTheme(999);
    world.frames(3);
    EXPECT_TRUE(world.channelsOf("MainTheme").empty());
    // The request made in the background had already marked the theme as current, so the resume
    // finds it and starts it looping.
    comeBack();
    ASSERT_EQ(world.channelsOf("MainTheme").size(), 1u);
    EXPECT_EQ(world.channelsOf("MainTheme")[0]->loops(), 999);
}

}  // namespace
}  // namespace vellorin
