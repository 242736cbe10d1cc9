/*
 * Tests the effects player, which loads its whole set in one batch and then plays each effect
 * through a method of its own. The effect files must be written before LoadGlobalGamePlaySoundFX
 * is called, and frames must pass before a play can succeed, because the set is registered
 * together once the last file has been dealt with. Plays take their level from globalVol at the
 * moment of the call and then live in the sound manager, where they are checked and stopped by id,
 * while channels are found by file name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.hpp"
#include "game/sounds/SoundWorld.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {
namespace {

struct EffectFile {
    const char* id;
    std::string path;  // under the media folder
    // The file name without its extension, by which the world finds the channels of the effect; it
    // often differs from the id.
    const char* stem;
};
// The leading std::string makes each + a string concatenation. The folder brings its own slash:
// Gong gives audio/SoundFX/Gong/gong_v001a001.mp3.
#define EFFECT_FILE(id, folder, file) {#id, std::string("audio/SoundFX/") + folder + file + ".mp3", file},
const EffectFile kEffectFiles[] = {VELLORIN_SOUND_FX(EFFECT_FILE, EFFECT_FILE)};
#undef EFFECT_FILE

class SoundFXTest : public ::testing::Test {
protected:
    // Writes a 300 ms file for each effect except the one with the given id, whose load will then
    // fail.
    void writeEffects(std::string_view leaveOut = {}) {
        for (const auto& e : kEffectFiles)
            if (e.id != leaveOut) world.writeSound(e.path, 300);
    }
    void loadAll() {
        fx.LoadGlobalGamePlaySoundFX();
        // 2.5 s are 150 frames, more than the 130 within which the batch test sees the whole set
        // registered.
        world.seconds(2.5);  // one file a frame
    }

    test::SoundWorld world;
    SoundFX fx{world.engine};
};

TEST_F(SoundFXTest, EveryEffectIsRegisteredTogetherOnceTheLastFileIsIn) {
    writeEffects();
    {
        vel::LogCapture log;
        fx.PlaySFX_Powm();
        EXPECT_EQ(log.lines(), std::vector<std::string>{"The sound you are trying to play (Powm) is not in the Sound "
                                                        "Manager. Try adding it to the Sound Manager first."});
        EXPECT_TRUE(world.engine.audio().channels().empty());
    }
    fx.LoadGlobalGamePlaySoundFX();
    // By now files have been arriving for 60 frames, yet none counts as added: a play in the
    // middle of loading is still reported as unknown.
    world.frames(60);
    for (const auto& e : kEffectFiles) EXPECT_FALSE(fx.soundManager.soundIsAdded(e.id)) << e.id;
    vel::LogCapture log;
    world.frames(70);
    for (const auto& e : kEffectFiles) EXPECT_TRUE(fx.soundManager.soundIsAdded(e.id)) << e.id;
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SoundFXTest, EachMethodPlaysItsEffectWithItsCountAtTheEffectsLevel) {
    struct Case {
        const char* call;
        std::function<void(SoundFX&)> play;
        const char* id;
        const char* stem;
        int loops;  // as the channel holds it: 0 plays once, like 1
    };
    // Ids and stems are spelled out because they do not follow the method names:
    // PlaySFX_SciFiTransPorter plays the id Transporter. Calls without an argument pin the default
    // count, 1 for GearsTwo and 999 for WindUp.
    const Case cases[] = {
        {"Powm()", [](SoundFX& f) { f.PlaySFX_Powm(); }, "Powm", "powm_v011a002", 1},
        {"CosmicRays()", [](SoundFX& f) { f.PlaySFX_CosmicRays(); }, "CosmicRays", "cosmic_rays_02", 1},
        {"SciFiTransPorter()", [](SoundFX& f) { f.PlaySFX_SciFiTransPorter(); }, "Transporter", "Transporter_02", 1},
        {"WindUp()", [](SoundFX& f) { f.PlaySFX_WindUp(); }, "WindUp", "windUp_One_v001a001", 999},
        {"WindUp(4)", [](SoundFX& f) { f.PlaySFX_WindUp(4); }, "WindUp", "windUp_One_v001a001", 4},
        {"CosmicWindUp()", [](SoundFX& f) { f.PlaySFX_CosmicWindUp(); }, "CosmicWindUp", "CosmicWindUp", 999},
        {"Spark()", [](SoundFX& f) { f.PlaySFX_Spark(); }, "Spark", "Spark", 999},
        {"HeartBeat()", [](SoundFX& f) { f.PlaySFX_HeartBeat(); }, "HeartBeat", "HeartBeat", 999},
        {"HeartBeat(10)", [](SoundFX& f) { f.PlaySFX_HeartBeat(10); }, "HeartBeat", "HeartBeat", 10},
        {"GearsTwo()", [](SoundFX& f) { f.PlaySFX_GearsTwo(); }, "GearsTwo", "Gears_v002a001", 1},
        {"GearsTwo(3)", [](SoundFX& f) { f.PlaySFX_GearsTwo(3); }, "GearsTwo", "Gears_v002a001", 3},
        {"LockPick()", [](SoundFX& f) { f.PlaySFX_LockPick(); }, "LockPick", "LockPick_v001a001", 999},
    };
    writeEffects();
    loadAll();
    fx.globalVol = 0.35;
    for (const auto& c : cases) {
        c.play(fx);
        EXPECT_TRUE(fx.soundManager.soundIsPlaying(c.id)) << c.call;
        const auto channels = world.channelsOf(c.stem);
        ASSERT_EQ(channels.size(), 1u) << c.call;
        EXPECT_EQ(channels[0]->loops(), c.loops) << c.call;
        EXPECT_DOUBLE_EQ(channels[0]->volume(), 0.35) << c.call;
        // Clears the way for the next case. GearsTwo() has a finite count and would run on beside
        // GearsTwo(3), giving two channels where one is expected.
        fx.soundManager.stopAllSounds();
    }
}

TEST_F(SoundFXTest, TheEffectsLevelIsReadAtEachCall) {
    writeEffects();
    loadAll();
    fx.globalVol = 0.2;
    fx.PlaySFX_WindUp();
    // Changing globalVol leaves the running wind-up at 0.2; only setGlobalVolume on the manager,
    // further down, moves sounds that already play.
    fx.globalVol = 0.9;
    fx.PlaySFX_Spark();
    EXPECT_DOUBLE_EQ(world.channelsOf("windUp_One_v001a001")[0]->volume(), 0.2);
    EXPECT_DOUBLE_EQ(world.channelsOf("Spark")[0]->volume(), 0.9);
    fx.soundManager.setGlobalVolume(0.4);
    EXPECT_DOUBLE_EQ(world.channelsOf("windUp_One_v001a001")[0]->volume(), 0.4);
    EXPECT_DOUBLE_EQ(world.channelsOf("Spark")[0]->volume(), 0.4);
}

TEST_F(SoundFXTest, AWindUpStartedTwiceStopsWithOneStop) {
    writeEffects();
    loadAll();
    fx.PlaySFX_WindUp();
    world.frames(3);
    // The manager tracks one play for an id, so the earlier loop has to end here; otherwise
    // stopSound could no longer reach it.
    fx.PlaySFX_WindUp();
    fx.soundManager.stopSound("WindUp");
    world.seconds(1);
    EXPECT_TRUE(world.channelsOf("windUp_One_v001a001").empty());
}

TEST_F(SoundFXTest, AMissingFileSilencesOnlyItsOwnEffect) {
    writeEffects("Gong");
    vel::LogCapture log;
    loadAll();
    // The missing file is reported once and the batch still completes, so the remaining effects
    // are registered.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"missing file ./media/audio/SoundFX/Gong/gong_v001a001.mp3"});
    log.clear();
    fx.PlaySFX_Gong();
    fx.PlaySFX_PowmThree();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"The sound you are trying to play (Gong) is not in the Sound "
                                                    "Manager. Try adding it to the Sound Manager first."});
    EXPECT_FALSE(fx.soundManager.soundIsPlaying("Gong"));
    EXPECT_TRUE(fx.soundManager.soundIsPlaying("PowmThree"));
}

}  // namespace
}  // namespace vellorin
