/*
 * Drives the music player by writing track files, asking for tracks and stepping frames, in which
 * files arrive, fades move and plays end. A Load call reads the file and, if asked to play, starts
 * the track on arrival; a Play call starts what is already registered, and the main theme can also
 * wait for a load under way. The tests follow currentSong above all: a start sets it, a natural
 * end clears it, and a stop leaves it. After PauseAll it decides which track resumeCurrentSong
 * brings back, so a pause must come before a resume.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.hpp"
#include "game/sounds/SoundWorld.hpp"
#include "screens/sounds/Music.hpp"

namespace vellorin {
namespace {

#define TRACK_FILE(id, file) {#id, file},
// Built from the same track list the player uses, so tests name a track by its id and need not
// repeat its file name.
const std::map<std::string, std::string> kTrackFiles = {VELLORIN_MUSIC_TRACKS(TRACK_FILE, TRACK_FILE)};
#undef TRACK_FILE

// The line the sound manager logs when asked to play an id it does not hold. Tests compare it
// whole, so a change of wording there must be made here too.
std::string unknown(const std::string& id) {
    return "The sound you are trying to play (" + id +
           ") is not in the Sound Manager. Try adding it to the Sound Manager first.";
}

class MusicTest : public ::testing::Test {
protected:
    // Writes the track's file; returns the name the device knows its sound by.
    std::string track(const std::string& id, int ms) {
        // An id that is not in the track list makes at() throw, which fails the test at once
        // instead of writing a wrongly named file.
        const std::string& file = kTrackFiles.at(id);
        world.writeSound("audio/music/" + file, ms);
        // Cuts the four characters of the extension: MainTheme.mp3 becomes MainTheme.
        return file.substr(0, file.size() - 4);
    }
    vel::audio::ChannelPtr onlyChannel(const std::string& stem) {
        auto cs = world.channelsOf(stem);
        // A fatal ASSERT needs a function that returns void, so the count is checked with EXPECT.
        // With no channel the result is null; with several it is the first.
        EXPECT_EQ(cs.size(), 1u) << stem;
        return cs.empty() ? nullptr : cs.front();
    }
    // The level the manager tracks for the id, which fades move from frame to frame.
    double level(const std::string& id) const { return test::trackedLevel(music.soundManager, id); }

    test::SoundWorld world;
    Music music{world.engine};
};

// ---------------------------------------------------------------------------------------------
// Requests

TEST_F(MusicTest, ARequestToPlayStartsTheTrackWhenItsFileArrivesAndFadesItIn) {
    const auto stem = track("BeachStrings", 3000);
    music.globalVol = 0.6;
    music.LoadBeachStrings(true, 2, 1.0);
    EXPECT_FALSE(music.currentSong);  // nothing starts before the file is in
    EXPECT_FALSE(music.soundManager.soundIsPlaying("BeachStrings"));

    // One frame delivers the file and starts the play. The level is still 0 because the fade takes
    // its first step in a later frame.
    world.frames(1);
    EXPECT_EQ(music.currentSong, "BeachStrings");
    EXPECT_EQ(onlyChannel(stem)->loops(), 2);
    EXPECT_DOUBLE_EQ(level("BeachStrings"), 0.0);
    // 30 frames are 0.5 s, half of the 1 s fade towards 0.6, hence 0.3.
    world.frames(30);
    EXPECT_NEAR(level("BeachStrings"), 0.3, 0.01);
    music.globalVol = 0.1;  // a fade under way keeps its target
    // Now 1.1 s into the play, past the end of the fade, and the level is the 0.6 in force at the
    // start, not the new 0.1.
    world.seconds(0.6);
    EXPECT_DOUBLE_EQ(level("BeachStrings"), 0.6);

    // This brings the play to 5.9 s of its 6 s; the further 0.3 s takes it past the end.
    world.seconds(4.8);  // two passes of 3 s
    EXPECT_TRUE(music.soundManager.soundIsPlaying("BeachStrings"));
    world.seconds(0.3);
    EXPECT_FALSE(music.soundManager.soundIsPlaying("BeachStrings"));
    EXPECT_FALSE(music.currentSong);
}

TEST_F(MusicTest, ARequestWithoutPlayOnlyRegistersTheTrack) {
    track("Doom", 1000);
    track("PianoOne", 5000);
    music.LoadPianoOne(true, 1);
    world.frames(1);
    // Without the play flag the arrival of Doom registers it and leaves both the running song and
    // currentSong as they were.
    music.LoadDoom();
    world.frames(2);
    EXPECT_TRUE(music.soundManager.soundIsAdded("Doom"));
    EXPECT_FALSE(music.soundManager.soundIsPlaying("Doom"));
    EXPECT_EQ(music.currentSong, "PianoOne");
}

// The refusal goes by whether the track itself is playing, not by currentSong, which is already
// empty here while MoonBeams still sounds.
TEST_F(MusicTest, ARequestForAPlayingTrackChangesNothing) {
    const auto moon = track("MoonBeams", 2000);
    track("BeatUpOne", 500);
    music.LoadMoonBeams(true, 1);
    world.frames(1);
    music.LoadBeatUpOne(true, 1);
    world.seconds(0.8);  // BeatUpOne ended: its end clears the current song, though MoonBeams plays
    EXPECT_FALSE(music.currentSong);
    auto playing = onlyChannel(moon);
    const double before = level("MoonBeams");

    // Had this been accepted, a new channel, 999 loops or a fade from 0 would show in the checks
    // below. About 0.9 s of the 2 s track has passed by then, so it has not ended by itself.
    music.LoadMoonBeams(true, 999, 3);
    world.frames(5);
    EXPECT_EQ(onlyChannel(moon), playing);
    EXPECT_EQ(playing->loops(), 1);
    EXPECT_DOUBLE_EQ(level("MoonBeams"), before);
    EXPECT_FALSE(music.currentSong);
}

TEST_F(MusicTest, RequestsWhileTheFileIsOnItsWayStartOnePlayAtMost) {
    struct Case {
        const char* what;
        std::function<void(Music&)> requests;
        int loops;  // 0: nothing plays
    };
    // The two mixed cases show that a play request counts wherever it stands: a plain load before
    // it does not block it, and one after it does not cancel it.
    const Case cases[] = {
        {"play, play", [](Music& m) {
             m.LoadTenseOut(true, 3);
             m.LoadTenseOut(true, 3);
         }, 3},
        {"load, play", [](Music& m) {
             m.LoadTenseOut();
             m.LoadTenseOut(true, 4);
         }, 4},
        {"play, load", [](Music& m) {
             m.LoadTenseOut(true, 2);
             m.LoadTenseOut();
         }, 2},
        {"load, load", [](Music& m) {
             m.LoadTenseOut();
             m.LoadTenseOut();
         }, 0},
    };
    // Written once for the four cases, since each round of requests reads the file afresh.
    const auto stem = track("TenseOut", 1000);
    for (const auto& c : cases) {
        c.requests(music);
        world.frames(3);
        const auto channels = world.channelsOf(stem);
        ASSERT_EQ(channels.size(), c.loops ? 1u : 0u) << c.what;
        if (c.loops) {
            EXPECT_EQ(channels[0]->loops(), c.loops) << c.what;
        }
        // Ends the play so the next case begins with nothing sounding; in the last case nothing
        // plays and the stop does nothing. The 5 s that follow would reveal a second play started
        // late.
        music.soundManager.stopSound("TenseOut");
        world.seconds(5);
        EXPECT_TRUE(world.channelsOf(stem).empty()) << c.what;
    }
}

TEST_F(MusicTest, EveryRequestReadsTheFileAgain) {
    const auto stem = track("XFiles", 500);
    music.LoadXFiles(true, 1);
    // Lets the 500 ms play end first, because a request for a track still playing is refused and
    // the new file would not be read.
    world.seconds(1);
    // Overwrites the same file with a longer one; a length of 1500 ms then proves that the sound
    // registered earlier was not reused.
    track("XFiles", 1500);
    music.LoadXFiles(true, 1);
    world.frames(1);
    EXPECT_NEAR(onlyChannel(stem)->sound()->lengthMs(), 1500, 1);
}

TEST_F(MusicTest, AMissingFileIsReportedOnceAndPlaysNothing) {
    vel::LogCapture log;
    music.LoadSunShine(true, 1);
    // Extra frames give a second report or a late start the time to show up.
    world.frames(3);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"missing file ./media/audio/music/SunShine.mp3"});
    EXPECT_FALSE(music.soundManager.soundIsAdded("SunShine"));
    EXPECT_FALSE(music.currentSong);
}

// ---------------------------------------------------------------------------------------------
// Fades, stops and the current song

TEST_F(MusicTest, AFadeWithStopEndsTheTrackAndLeavesItCurrent) {
    const auto stem = track("TenseOut", 5000);
    music.LoadTenseOut(true, 1);
    world.frames(2);
    // The word "stop" ends the play when the 1 s fade is over. A stopped play reports no end, and
    // it is that report which clears currentSong, so the track stays current.
    music.soundManager.tweenVolumeComplex("TenseOut", 0, 1, "stop");
    world.seconds(0.5);
    music.LoadTenseOut(true, 1);  // still playing while it fades: the request is refused
    // 1.1 s after the fade began: the stop was not put off by the refused request.
    world.seconds(0.6);
    EXPECT_TRUE(world.channelsOf(stem).empty());
    EXPECT_FALSE(music.soundManager.soundIsPlaying("TenseOut"));
    EXPECT_EQ(music.currentSong, "TenseOut");
}

TEST_F(MusicTest, MountainFluteHandsItsWordToTheFadeIn) {
    const auto stem = track("MountainFluteOne", 5000);
    // The last argument goes on to the fade-in, so here the track rises for 0.5 s and is then
    // stopped on reaching its level.
    music.LoadMountainFluteOne(true, 999, 0.5, "stop");
    world.frames(1);
    EXPECT_TRUE(music.soundManager.soundIsPlaying("MountainFluteOne"));
    world.seconds(0.6);
    EXPECT_TRUE(world.channelsOf(stem).empty());
    EXPECT_EQ(music.currentSong, "MountainFluteOne");

    // The track is still current but no longer playing, so this request is accepted. Without the
    // word the fade-in leaves it sounding at globalVol.
    music.LoadMountainFluteOne(true, 999, 0.5);
    world.seconds(1);
    EXPECT_DOUBLE_EQ(level("MountainFluteOne"), music.globalVol);
}

// The song is marked as current even though the play fails, so a later resume will look for it and
// report it again.
TEST_F(MusicTest, PlayingAnUnregisteredTrackReportsItAndStillMarksItCurrent) {
    vel::LogCapture log;
    EXPECT_NO_THROW(music.Play_MoonBeams(1));
    EXPECT_EQ(log.lines(), std::vector<std::string>{unknown("MoonBeams")});
    EXPECT_EQ(music.currentSong, "MoonBeams");
    EXPECT_TRUE(world.engine.audio().channels().empty());
}

// ---------------------------------------------------------------------------------------------
// The main theme

TEST_F(MusicTest, ThemeAskedForBeforeItsFileIsInStartsOnArrival) {
    const auto stem = track("MainTheme", 4000);
    music.globalVol = 0.7;
    vel::LogCapture log;
    music.LoadMainTheme();
    music.Play_MainTheme(999);
    // The theme becomes current at the request, unlike a track started by a Load call, which
    // becomes current when its file arrives.
    EXPECT_EQ(music.currentSong, "MainTheme");
    world.frames(3);
    // A load was under way, so the early request is kept for the arrival and not reported as an
    // unknown sound.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(onlyChannel(stem)->loops(), 999);
    // The theme starts at the full music level, with no fade-in.
    EXPECT_DOUBLE_EQ(level("MainTheme"), 0.7);
}

// With no load under way there is nothing to wait for, so the request goes straight to the
// manager, which reports it.
TEST_F(MusicTest, ThemeAskedForWithNoFileOnItsWayIsReported) {
    vel::LogCapture log;
    music.Play_MainTheme(999);
    EXPECT_EQ(log.lines(), std::vector<std::string>{unknown("MainTheme")});
    EXPECT_EQ(music.currentSong, "MainTheme");
}

TEST_F(MusicTest, ThemeReplayedWhilePlayingKeepsOneLoop) {
    const auto stem = track("MainTheme", 4000);
    music.LoadMainTheme();
    world.frames(1);
    music.Play_MainTheme(999);
    world.frames(10);
    music.Play_MainTheme(999);
    world.frames(1);
    EXPECT_EQ(world.channelsOf(stem).size(), 1u);
    // A single fade with stop must end all sound of the theme; a loop left over from the first
    // play would go on past the 2 s.
    music.soundManager.tweenVolumeComplex("MainTheme", 0, 2, "stop");
    world.seconds(2.1);
    EXPECT_TRUE(world.channelsOf(stem).empty());
}

// ---------------------------------------------------------------------------------------------
// Going to the background

TEST_F(MusicTest, PauseRemembersPositionsAndResumeBringsBackOnlyTheCurrentSong) {
    const auto moon = track("MoonBeams", 6000);
    const auto doom = track("Doom", 4000);
    music.globalVol = 0.8;
    music.LoadMoonBeams(true, 3);
    world.frames(1);
    music.LoadDoom(true, 2, 1);
    world.seconds(1.5);
    // Silence before the pause lets the resume show that it takes its level from globalVol, 0.8,
    // and not from the last level of the play.
    music.soundManager.tweenVolume("Doom", 0, 0);  // faded to silence, not stopped
    world.frames(1);
    ASSERT_EQ(music.currentSong, "Doom");

    music.PauseAll();
    EXPECT_TRUE(world.engine.audio().channels().empty());
    EXPECT_EQ(music.currentSong, "Doom");
    // The 3 s spent paused must not count towards the position.
    world.seconds(3);

    music.resumeCurrentSong();
    EXPECT_TRUE(world.channelsOf(moon).empty());
    auto resumed = onlyChannel(doom);
    // The 40 ms of tolerance leave room for the frames stepped around the 1.5 s wait.
    EXPECT_NEAR(resumed->positionMs(), 1500, 40);
    EXPECT_EQ(resumed->loops(), 1);                  // one pass to its end, whatever it was started with
    EXPECT_DOUBLE_EQ(level("Doom"), 0.8);            // at the music level at once
    // Resumed at about 1500 of 4000 ms, the track has 2.5 s left: it is still current after 2.4 s
    // and gone after 2.6 s.
    world.seconds(2.4);
    EXPECT_EQ(music.currentSong, "Doom");
    world.seconds(0.2);
    EXPECT_FALSE(music.currentSong);                  // its end clears the current song
}

TEST_F(MusicTest, ThemeResumesLoopingAndAStoppedCurrentSongStartsOver) {
    const auto theme = track("MainTheme", 4000);
    music.LoadMainTheme();
    world.frames(1);
    music.Play_MainTheme(999);
    world.seconds(2.5);
    music.PauseAll();
    music.resumeCurrentSong();
    // The theme comes back endless, where another track gets a single pass to its end.
    EXPECT_EQ(onlyChannel(theme)->loops(), 999);
    EXPECT_NEAR(onlyChannel(theme)->positionMs(), 2500, 40);

    // After this stop the theme is silent but still current, so the resume picks it up.
    music.soundManager.tweenVolumeComplex("MainTheme", 0, 0.5, "stop");
    world.seconds(1);
    music.PauseAll();  // not playing: its position is taken as the start
    music.resumeCurrentSong();
    EXPECT_NEAR(onlyChannel(theme)->positionMs(), 0, 1);
}

// PauseAll takes effect even with nothing playing: from then on a request for the theme only marks
// it, and the resume starts it from 0.
TEST_F(MusicTest, ThemeAskedForWhilePausedOnlyBecomesCurrentUntilTheResume) {
    const auto theme = track("MainTheme", 4000);
    music.LoadMainTheme();
    world.frames(1);
    music.PauseAll();
    music.Play_MainTheme(999);
    world.frames(5);
    EXPECT_TRUE(world.channelsOf(theme).empty());
    EXPECT_EQ(music.currentSong, "MainTheme");
    music.resumeCurrentSong();
    EXPECT_EQ(onlyChannel(theme)->loops(), 999);
    EXPECT_NEAR(onlyChannel(theme)->positionMs(), 0, 1);
}

// The hold during a pause applies to the main theme; a track asked for through its Load call
// starts when its file arrives.
TEST_F(MusicTest, AnotherTrackArrivingWhilePausedPlaysAsUsual) {
    const auto moon = track("MoonBeams", 3000);
    music.PauseAll();
    music.LoadMoonBeams(true, 1);
    world.frames(2);
    EXPECT_EQ(world.channelsOf(moon).size(), 1u);
}

TEST_F(MusicTest, ResumingACurrentSongThatNeverLoadedIsReportedAndTheCallerGoesOn) {
    vel::LogCapture log;
    // Makes an unregistered track current and logs one line, which is cleared below so that only
    // the report of the resume is compared.
    music.Play_PianoOne(1);
    music.PauseAll();
    log.clear();
    EXPECT_NO_THROW(music.resumeCurrentSong());
    EXPECT_EQ(log.lines(), std::vector<std::string>{unknown("PianoOne")});
    // The failed resume leaves currentSong in place.
    EXPECT_EQ(music.currentSong, "PianoOne");
}

}  // namespace
}  // namespace vellorin
