/*
 * Tests the sound manager, which maps ids to sounds and keeps one tracked play for each id that
 * sounds. Starting a play puts a channel on the audio engine; level changes, fades and stops then
 * act on the tracked play, and a natural end runs the callback given to playMusic. Fades and
 * delayed stops advance with the frames of the system scheduler, so tests step time before
 * checking them. Many checks look at both the manager's own record and the real channels, because
 * a play can sound on without being tracked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Log.hpp"
#include "game/sounds/SoundWorld.hpp"
#include "screens/sounds/SoundManager.hpp"

namespace vellorin {
namespace {

const std::string kUnknownGhost =
    "The sound you are trying to play (Ghost) is not in the Sound Manager. Try adding it to the Sound Manager first.";

class SoundManagerTest : public ::testing::Test {
protected:
    // The sound is named after its id, which is why channelsOf can be asked for the id in these
    // tests.
    void add(const std::string& id, int ms) { sm.addSound(id, world.sound(id, ms)); }
    double trackedLevel(const std::string& id) const { return test::trackedLevel(sm, id); }
    vel::audio::ChannelPtr onlyChannel(const std::string& id) {
        auto cs = world.channelsOf(id);
        EXPECT_EQ(cs.size(), 1u) << id;
        return cs.empty() ? nullptr : cs.front();
    }

    test::SoundWorld world;
    // Given the system scheduler and not the root one, so a purge of the root scheduler leaves its
    // fades running.
    SoundManager sm{world.engine.audio(), world.engine.systemScheduler()};
};

// ---------------------------------------------------------------------------------------------
// Play counts and positions

TEST_F(SoundManagerTest, PlayCountsDecideHowLongAPlayLasts) {
    struct Case {
        const char* id;
        int count;
        double lastsSeconds;  // infinity: endless
    };
    const double endless = std::numeric_limits<double>::infinity();
    // Each file lasts 500 ms, so three passes give 1.5 s. A count of 0 plays once, like 1, and 999
    // means endless.
    const Case cases[] = {{"zero", 0, 0.5}, {"one", 1, 0.5}, {"three", 3, 1.5}, {"loop", 999, endless}};
    for (const auto& c : cases) {
        add(c.id, 500);
        sm.playSound(c.id, 1, c.count);
    }
    double t = 0;
    // Checkpoints are times since the start and lie 50 ms either side of the ends at 0.5 and 1.5
    // s; the loop advances by the difference to the last one.
    for (double checkpoint : {0.45, 0.55, 1.45, 1.55, 12.0}) {
        world.seconds(checkpoint - t);
        t = checkpoint;
        for (const auto& c : cases) {
            const bool expected = t < c.lastsSeconds;
            EXPECT_EQ(sm.soundIsPlaying(c.id), expected) << c.id << " at " << t;
            EXPECT_EQ(world.channelsOf(c.id).size(), expected ? 1u : 0u) << c.id << " at " << t;
        }
    }
}

TEST_F(SoundManagerTest, EveryPassStartsAgainAtThePositionAskedFor) {
    add("drip", 1000);
    // Starting at 300 of 1000 ms makes each pass 700 ms long, so the two passes take 1.4 s.
    sm.playSound("drip", 1, 2, 0, 300);
    world.seconds(0.5);
    EXPECT_NEAR(sm.getPausePos("drip"), 800, 20);
    world.seconds(0.3);  // 800 ms in: the first pass of 700 ms is over
    // 800 ms in, the second pass is 100 ms old and began at 300, hence 400; a restart from 0 would
    // give 100.
    EXPECT_NEAR(sm.getPausePos("drip"), 400, 20);
    // Total 1.35 s, just short of the end at 1.4 s; the next step goes to 1.45 s.
    world.seconds(0.55);
    EXPECT_TRUE(sm.soundIsPlaying("drip"));
    world.seconds(0.1);
    EXPECT_FALSE(sm.soundIsPlaying("drip"));
    // An id that does not play has position 0.
    EXPECT_EQ(sm.getPausePos("drip"), 0);
}

TEST_F(SoundManagerTest, PlayingViewShowsIdLevelAndPosition) {
    add("waves", 2000);
    add("birds", 2000);
    sm.playSound("waves", 0.4, 999);
    sm.playSound("birds", 0.7, 999, 0, 500);
    world.seconds(0.25);
    const auto view = sm.playing();
    ASSERT_EQ(view.size(), 2u);
    // The view is ordered by id, not by start: birds was started second and comes first.
    EXPECT_EQ(view[0].id, "birds");
    EXPECT_DOUBLE_EQ(view[0].volume, 0.7);
    EXPECT_NEAR(view[0].positionMs, 750, 20);
    EXPECT_EQ(view[1].id, "waves");
    EXPECT_DOUBLE_EQ(view[1].volume, 0.4);
    EXPECT_NEAR(view[1].positionMs, 250, 20);
}

// ---------------------------------------------------------------------------------------------
// Unknown ids

TEST_F(SoundManagerTest, PlayingAnUnknownIdPrintsOneLineAndChangesNothing) {
    add("waves", 2000);
    sm.playSound("waves", 0.5, 999);
    // Adding a null sound registers nothing, so this id must behave like one that was never added.
    sm.addSound("Empty", nullptr);
    EXPECT_FALSE(sm.soundIsAdded("Empty"));

    bool called = false;
    using Call = std::function<void(const std::string&)>;
    // The three ways to start a play, each of which must fail alike. The last two carry a callback
    // that must not run, since nothing was started that could end.
    const Call calls[] = {
        [&](const std::string& id) { sm.playSound(id, 1, 999); },
        [&](const std::string& id) { sm.playMusic(id, 1, 1, 0, 0, [&] { called = true; }); },
        [&](const std::string& id) { sm.ResumeMusic(id, 1, 999, 0, 2000, [&] { called = true; }); },
    };
    for (const std::string id : {"Ghost", "Empty"}) {
        for (const auto& call : calls) {
            vel::LogCapture log;
            EXPECT_NO_THROW(call(id));
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_EQ(log.lines()[0], "The sound you are trying to play (" + id +
                                          ") is not in the Sound Manager. Try adding it to the Sound Manager first.");
            EXPECT_FALSE(sm.soundIsPlaying(id));
            EXPECT_FALSE(sm.soundIsAdded(id));
        }
    }
    // Long enough for a play started by mistake to reach its end and run its callback.
    world.seconds(3);
    EXPECT_FALSE(called);
    ASSERT_EQ(sm.playing().size(), 1u);
    EXPECT_EQ(sm.playing()[0].id, "waves");
    EXPECT_EQ(world.engine.audio().channels().size(), 1u);
}

TEST_F(SoundManagerTest, IdsAreMatchedExactlyCaseIncluded) {
    add("Waves", 500);
    vel::LogCapture log;
    sm.playSound("waves");
    EXPECT_TRUE(log.contains("(waves)"));
    EXPECT_FALSE(sm.soundIsPlaying("Waves"));
}

TEST_F(SoundManagerTest, OperationsOnIdsThatDoNotPlayDoNothing) {
    add("waves", 500);
    vel::LogCapture log;
    sm.stopSound("waves");
    sm.tweenVolume("waves", 1, 0);
    // A fade of no length with a stop would act by the next frame, so the frames stepped below
    // would show a leftover from it.
    sm.tweenVolumeComplex("waves", 0, 0, "stop");
    EXPECT_EQ(sm.getPausePos("waves"), 0);
    world.frames(2);
    // A fade asked for before the play has no effect on the play that follows.
    sm.playSound("waves", 0.3, 999);
    world.frames(2);
    EXPECT_DOUBLE_EQ(trackedLevel("waves"), 0.3);
    EXPECT_TRUE(log.lines().empty());
}

// ---------------------------------------------------------------------------------------------
// Levels

TEST_F(SoundManagerTest, LevelsAreClampedToZeroAndOne) {
    struct Case {
        const char* what;
        std::function<void()> act;
        double expected;
    };
    // NaN fails every ordered comparison, so a plain range check can let it through; the manager
    // has to turn it into silence.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"play below 0", [&] { sm.playSound("s", 0.2 - 0.3, 999); }, 0.0},
        {"play above 1", [&] { sm.playSound("s", 1.7, 999); }, 1.0},
        {"play NaN", [&] { sm.playSound("s", nan, 999); }, 0.0},
        {"fade below 0", [&] {
             sm.playSound("s", 0.5, 999);
             sm.tweenVolume("s", -0.25, 0);
         }, 0.0},
        {"fade above 1", [&] {
             sm.playSound("s", 0.5, 999);
             sm.tweenVolume("s", 3, 0);
         }, 1.0},
        {"all below 0", [&] {
             sm.playSound("s", 0.5, 999);
             sm.setGlobalVolume(-1);
         }, 0.0},
        {"all above 1", [&] {
             sm.playSound("s", 0.5, 999);
             sm.setGlobalVolume(1.5);
         }, 1.0},
    };
    add("s", 1000);
    for (const auto& c : cases) {
        c.act();
        // A fade of zero seconds lands at the next frame; without this step the fade cases would
        // still read 0.5.
        world.frames(1);
        EXPECT_DOUBLE_EQ(trackedLevel("s"), c.expected) << c.what;
        EXPECT_DOUBLE_EQ(onlyChannel("s")->volume(), c.expected) << c.what;
        sm.stopSound("s");
    }
}

// setGlobalVolume overwrites the level of running plays and is not a factor on later ones: b
// starts at its own 0.9.
TEST_F(SoundManagerTest, SetGlobalVolumeRelevelsOnlyWhatPlaysNow) {
    add("a", 2000);
    add("b", 2000);
    sm.playSound("a", 0.8, 999);
    sm.setGlobalVolume(0.3);
    sm.playSound("b", 0.9, 999);
    EXPECT_DOUBLE_EQ(trackedLevel("a"), 0.3);
    EXPECT_DOUBLE_EQ(onlyChannel("a")->volume(), 0.3);
    EXPECT_DOUBLE_EQ(trackedLevel("b"), 0.9);
}

// ---------------------------------------------------------------------------------------------
// Fades

TEST_F(SoundManagerTest, FadeIsLinearFromTheLevelAtTheNextFrame) {
    add("s", 5000);
    sm.playSound("s", 0.2, 999);
    sm.tweenVolume("s", 1.0, 1.0);
    sm.setGlobalVolume(0.6);  // same frame: only moves where the fade starts from
    EXPECT_DOUBLE_EQ(trackedLevel("s"), 0.6);
    world.frames(30);  // half the fade
    // Starting from 0.6, half of the way to 1.0 is 0.8; a fade that had fixed its start at 0.2
    // when asked for would be at 0.6.
    EXPECT_NEAR(trackedLevel("s"), 0.8, 0.01);
    EXPECT_NEAR(onlyChannel("s")->volume(), 0.8, 0.01);
    world.seconds(0.6);
    EXPECT_DOUBLE_EQ(trackedLevel("s"), 1.0);
}

TEST_F(SoundManagerTest, FadeOfZeroSecondsLandsAtTheNextFrame) {
    add("s", 5000);
    sm.playSound("s", 0.9, 999);
    sm.tweenVolume("s", 0.1, 0);
    // The request itself changes nothing; the level moves when the frame runs.
    EXPECT_DOUBLE_EQ(trackedLevel("s"), 0.9);
    world.frames(1);
    EXPECT_DOUBLE_EQ(trackedLevel("s"), 0.1);
}

TEST_F(SoundManagerTest, RunningFadeEndsAtItsOwnTargetAfterSetGlobalVolume) {
    add("s", 5000);
    sm.playSound("s", 1.0, 999);
    sm.tweenVolume("s", 0.0, 1.0);
    world.seconds(0.5);
    // The 0.9 does not outlast the running fade, which still brings the play to 0 when its second
    // is over.
    sm.setGlobalVolume(0.9);
    world.seconds(0.6);
    EXPECT_DOUBLE_EQ(trackedLevel("s"), 0.0);
}

TEST_F(SoundManagerTest, FadeWithStopStopsThePlayWhenItsTimeIsUp) {
    add("s", 5000);
    bool ended = false;
    sm.playMusic("s", 0.8, 999, 0, 0, [&] { ended = true; });
    sm.tweenVolumeComplex("s", 0, 0.5, "stop");
    world.seconds(0.45);
    EXPECT_TRUE(sm.soundIsPlaying("s"));  // still playing, down to silence
    // At 0.45 of 0.5 s a tenth of the fade is left, about 0.8 * 0.1 = 0.08.
    EXPECT_LT(trackedLevel("s"), 0.15);
    world.seconds(0.1);
    EXPECT_FALSE(sm.soundIsPlaying("s"));
    EXPECT_TRUE(world.channelsOf("s").empty());
    world.seconds(1);
    EXPECT_FALSE(ended);  // a stopped play reports no end
}

TEST_F(SoundManagerTest, FadeWithAnyOtherWordOnlyFades) {
    add("s", 5000);
    // The word is compared exactly, so a capital letter or a trailing space turns the call into a
    // plain fade that leaves the sound playing.
    for (const char* word : {"", "Stop", "stop "}) {
        sm.playSound("s", 0.8, 999);
        sm.tweenVolumeComplex("s", 0.2, 0.5, word);
        world.seconds(1);
        EXPECT_TRUE(sm.soundIsPlaying("s")) << '"' << word << '"';
        EXPECT_DOUBLE_EQ(trackedLevel("s"), 0.2) << '"' << word << '"';
        sm.stopSound("s");
    }
}

// A fade with stop belongs to the play that was tracked when it was asked for, not to the id, so a
// replay under the same id keeps its level and goes on.
TEST_F(SoundManagerTest, FadeWithStopSparesANewPlayAskedForAfterItBegan) {
    // The older play ran on a finite count (it would play on untracked) or an endless one.
    for (int olderCount : {1, 999}) {
        add("s", 5000);
        sm.playSound("s", 0.8, olderCount);
        auto older = onlyChannel("s");
        sm.tweenVolumeComplex("s", 0, 0.5, "stop");
        world.seconds(0.2);
        // An endless older play is stopped by this call. A finite one runs on beside the new play
        // until the stop of its fade reaches it.
        sm.playSound("s", 0.6, 999);
        // 0.6 s after the fade began, so its stop, due at 0.5 s, has passed.
        world.seconds(0.4);
        EXPECT_FALSE(older->playing()) << olderCount;
        ASSERT_TRUE(sm.soundIsPlaying("s")) << olderCount;
        EXPECT_DOUBLE_EQ(trackedLevel("s"), 0.6) << olderCount;  // the old fade moved only the old play
        ASSERT_EQ(world.channelsOf("s").size(), 1u);
        // Makes sure that the channel left is the new play and not the older one.
        EXPECT_NE(world.channelsOf("s").front(), older);
        sm.stopSound("s");
        EXPECT_TRUE(world.engine.audio().channels().empty());
    }
}

TEST_F(SoundManagerTest, FadeWithStopAfterAStopAndNoReplayDoesNothingMore) {
    add("s", 5000);
    add("t", 5000);
    sm.playSound("s", 0.8, 999);
    sm.playSound("t", 0.8, 999);
    sm.tweenVolumeComplex("s", 0, 0.5, "stop");
    sm.stopSound("s");
    world.seconds(1);
    EXPECT_FALSE(sm.soundIsPlaying("s"));
    // The stop that comes due after s has gone must not fall on another sound.
    EXPECT_TRUE(sm.soundIsPlaying("t"));
}

TEST_F(SoundManagerTest, FadesSurviveAPurgeOfTheScreensAndDieWithTheManager) {
    add("s", 5000);
    sm.playSound("s", 1.0, 999);
    sm.tweenVolume("s", 0.0, 1.0);
    world.frames(2);
    // Empties the root scheduler while the fade is under way; the fade sits on the system
    // scheduler and must still reach 0.
    world.engine.rootScheduler().purge();
    world.seconds(1.1);
    EXPECT_DOUBLE_EQ(trackedLevel("s"), 0.0);

    // A second manager on the same audio engine and scheduler, so its destruction can be watched
    // while the first one lives.
    auto other = std::make_unique<SoundManager>(world.engine.audio(), world.engine.systemScheduler());
    other->addSound("o", world.sound("o", 5000));
    other->playSound("o", 1.0, 999);
    other->tweenVolumeComplex("o", 0.0, 1.0, "stop");
    world.frames(5);
    other.reset();
    EXPECT_TRUE(world.channelsOf("o").empty());  // what it tracked stops with it
    // Runs past the 1 s at which the fade and stop of the destroyed manager would have come due,
    // when they would have acted on an object that no longer exists.
    world.seconds(1.5);                         // and its fade and stop are gone
    EXPECT_TRUE(sm.soundIsPlaying("s"));
}

// ---------------------------------------------------------------------------------------------
// Replays, stops and natural ends

TEST_F(SoundManagerTest, ReplayOfAnEndlessPlayLeavesNothingBeyondStopSound) {
    add("wind", 1000);
    sm.playSound("wind", 0.5, 999);
    // An endless play has no end of its own and would be out of reach once the id tracks the new
    // one, so the replay stops it.
    sm.playSound("wind", 0.5, 999);
    EXPECT_EQ(world.channelsOf("wind").size(), 1u);
    sm.stopSound("wind");
    world.seconds(3);
    EXPECT_TRUE(world.channelsOf("wind").empty());
}

// A finite play ends by itself, so a replay lets it finish and only moves the tracking to the
// newer play.
TEST_F(SoundManagerTest, ReplayOfAFinitePlayOverlapsAndTracksOnlyTheNewer) {
    add("gong", 1000);
    int ends = 0;
    sm.playMusic("gong", 0.5, 1, 0, 0, [&] { ++ends; });
    world.seconds(0.5);
    sm.playMusic("gong", 0.5, 1, 0, 0, [&] { ++ends; });
    EXPECT_EQ(world.channelsOf("gong").size(), 2u);
    // Now at 1.1 s: the first play ended at 1.0 s, and the second, begun at 0.5 s, would last
    // until 1.5 s. The end of the first must not remove the tracking of the second.
    world.seconds(0.6);  // the first ends by itself: its callback runs, the id still plays
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(sm.soundIsPlaying("gong"));
    sm.stopSound("gong");
    world.seconds(1);
    // The second was stopped before its end, so its callback did not run.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(world.channelsOf("gong").empty());
}

TEST_F(SoundManagerTest, EndCallbackRunsWhileTheIdStillCountsAsPlaying) {
    add("song", 500);
    // Empty until the callback runs, which tells a callback that never ran from one that saw
    // false.
    std::optional<bool> playingDuringCallback;
    sm.playMusic("song", 1, 1, 0, 0, [&] { playingDuringCallback = sm.soundIsPlaying("song"); });
    world.seconds(0.6);
    ASSERT_TRUE(playingDuringCallback.has_value());
    // The tracking is removed after the callback, so code called from there still finds the id
    // playing.
    EXPECT_TRUE(*playingDuringCallback);
    EXPECT_FALSE(sm.soundIsPlaying("song"));
}

TEST_F(SoundManagerTest, StopAllSoundsStopsEveryTrackedPlayWithoutCallbacks) {
    add("a", 1000);
    add("b", 1000);
    int ends = 0;
    sm.playMusic("a", 1, 999, 0, 0, [&] { ++ends; });
    sm.playMusic("b", 1, 1, 0, 0, [&] { ++ends; });
    sm.stopAllSounds();
    // Goes past the 1 s at which b would have ended by itself and run its callback.
    world.seconds(2);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(sm.playing().empty());
    EXPECT_TRUE(world.engine.audio().channels().empty());
}

TEST_F(SoundManagerTest, ReRegisteringLeavesTheRunningPlayAlone) {
    add("s", 1000);
    sm.playSound("s", 1, 999);
    auto running = onlyChannel("s");
    // Replaces the sound held for the id. The running channel keeps the one it was started with,
    // and the longer sound is used from the next play on.
    sm.addSound("s", world.sound("s", 3000));
    world.frames(1);
    EXPECT_TRUE(running->playing());
    EXPECT_NEAR(running->sound()->lengthMs(), 1000, 1);
    // The older play was endless, so this replay stops it and a single channel is left to measure.
    sm.playSound("s", 1, 1);
    EXPECT_NEAR(onlyChannel("s")->sound()->lengthMs(), 3000, 1);
}

}  // namespace
}  // namespace vellorin
