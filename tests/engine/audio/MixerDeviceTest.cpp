// The SDL_mixer device, run for real against SDL's dummy audio driver (which mixes at the pace of a
// sound card): it must open, decode, play, stop and complete, and fall back quietly without output.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/audio/TestMedia.hpp"
#include "engine/core/Log.hpp"

namespace vel::audio {
namespace {

// Updates once a millisecond or two until `done`, for at most `timeoutMs` of real time.
bool waitFor(Device& device, const std::function<bool()>& done, Uint64 timeoutMs = 3000) {
    const Uint64 until = SDL_GetTicks64() + timeoutMs;
    // The condition is tested before the first update(), so one that already holds returns at once
    // without delivering anything.
    while (!done()) {
        if (SDL_GetTicks64() > until) return false;
        SDL_Delay(2);
        // A nominal step; what is being waited for happens at the pace of the audio driver, not of
        // this number.
        device.update(0.002);
    }
    return true;
}

// The condition never holds, so this keeps updating for the full time. Tests use it to give an
// unwanted completion the chance to arrive.
void pump(Device& device, Uint64 ms) {
    waitFor(device, [] { return false; }, ms);
}

// Waits without update(), so finished plays stay undelivered.
bool waitForEnd(const Channel& c) {
    // playing() turns false by itself when the mixer finishes, which is what makes waiting without
    // update() possible.
    const Uint64 until = SDL_GetTicks64() + 3000;
    while (c.playing() && SDL_GetTicks64() <= until) SDL_Delay(2);
    // Asked again after the loop, because the loop also ends on the timeout.
    return !c.playing();
}

// Opens a fresh mixer device for each test and captures what it logs. Tests that count log lines
// rely on SetUp() having left none.
class Mixer : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // never a real sound card when run by hand
        device = makeMixerDevice();
        // makeMixerDevice() still returns a device when the output can't be opened, so a logged
        // line is the sign of failure.
        ASSERT_TRUE(log.lines().empty()) << "the mixer did not open: " << log.lines().front();
    }

    // Records a failure but still returns the null pointer, so a test that goes on to dereference
    // the sound asserts it first.
    SoundPtr decode(const test::Bytes& bytes, const std::string& name = "sfx/test") {
        SoundPtr s = device->decode(bytes, name);
        EXPECT_TRUE(s) << name;
        return s;
    }
    // A quiet 16-bit stereo WAV at the output rate.
    SoundPtr wavMs(int ms) { return decode(test::pcmWav(44100 * ms / 1000)); }

    // Declared before the device so that it is destroyed after it and also captures what is logged
    // during teardown.
    LogCapture log;
    std::unique_ptr<Device> device;
};

TEST_F(Mixer, DecodesMp3ToTheEncodedLength) {
    SoundPtr s = decode(test::encodeMp3({44100, 2, 44100, 128, true}), "music/theme.mp3");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name(), "music/theme.mp3");
    // 44100 frames at 44100 Hz make 1000 ms.
    EXPECT_NEAR(s->lengthMs(), 1000.0, 0.05);
}

// The headless device must report the same lengths as the decoder the game really plays with.
TEST_F(Mixer, AgreesWithHeadlessLengths) {
    auto headless = makeHeadlessDevice();
    const test::Bytes files[] = {
        test::encodeMp3({44100, 2, 30000, 128, true}),
        test::encodeMp3({44100, 2, 30000, 128, false}),
        test::encodeMp3({44100, 1, 50000, 0, true}),
        test::withId3v2(test::encodeMp3({44100, 2, 20000, 160, true}), 300),
        [] {  // junk between the tag and the first frame
            test::Bytes tagged = test::withId3v2(test::encodeMp3({44100, 2, 20000, 160, true}), 0);
            tagged.insert(tagged.begin() + 40, 77, 'x');
            return tagged;
        }(),
        test::pcmWav(12345),
        test::Wav().fmt(1, 1, 22050, 16).data(22050).bytes(),
    };
    // Both devices get the same bytes, and the real decoder's length is the measure for the
    // headless one.
    for (const auto& bytes : files) {
        SoundPtr real = decode(bytes), probed = headless->decode(bytes, "probe");
        ASSERT_TRUE(real && probed);
        EXPECT_NEAR(real->lengthMs(), probed->lengthMs(), 0.05);
    }
}

TEST_F(Mixer, PlaysThenStopsWithoutCompletion) {
    SoundPtr s = wavMs(1000);
    ChannelPtr c = device->play(s, 0.0, kLoopForever, 0.5, -0.3);
    ASSERT_TRUE(c);
    int completions = 0;
    c->onComplete = [&] { ++completions; };
    EXPECT_TRUE(c->playing());
    EXPECT_EQ(device->channels(), std::vector<ChannelPtr>{c});
    EXPECT_DOUBLE_EQ(c->volume(), 0.5);
    EXPECT_DOUBLE_EQ(c->pan(), -0.3);

    // A position past 40 ms shows that the mixer is really consuming the sound.
    ASSERT_TRUE(waitFor(*device, [&] { return c->positionMs() > 40.0; })) << "the position never moved";
    c->setVolume(0.25);
    int mixerVolume = -1;
    // Mix_AllocateChannels(-1) only returns the number of channels, and a volume of -1 only
    // queries. With one play running, the loop finds the volume of its channel.
    for (int i = 0; i < Mix_AllocateChannels(-1); ++i)
        if (Mix_Playing(i)) mixerVolume = Mix_Volume(i, -1);
    // SDL_mixer's volumes run from 0 to 128, so 0.25 becomes 32.
    EXPECT_EQ(mixerVolume, 32);

    c->stop();
    // Read after stop(), since the position goes on moving until then.
    const double stoppedAt = c->positionMs();
    EXPECT_FALSE(c->playing());
    EXPECT_TRUE(device->channels().empty());
    // Long enough for a completion wrongly queued by the stop to be delivered.
    pump(*device, 150);
    EXPECT_EQ(completions, 0);
    EXPECT_DOUBLE_EQ(c->positionMs(), stoppedAt);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Mixer, CompletesOnceAfterEveryPass) {
    SoundPtr s = wavMs(60);
    const Uint64 began = SDL_GetTicks64();
    ChannelPtr c = device->play(s, 0.0, 3, 1.0, 0.0);
    ASSERT_TRUE(c);
    int completions = 0;
    c->onComplete = [&] { ++completions; };
    ASSERT_TRUE(waitFor(*device, [&] { return completions > 0; }));
    // Three 60 ms passes at the pace of the (dummy) sound card: well over one pass's time.
    EXPECT_GE(SDL_GetTicks64() - began, 120u);
    EXPECT_FALSE(c->playing());
    // After the last pass the position rests at the sound's length and does not wrap to the start.
    EXPECT_DOUBLE_EQ(c->positionMs(), s->lengthMs());
    pump(*device, 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(Mixer, PlaysFromAStartPosition) {
    SoundPtr s = wavMs(1000);
    ChannelPtr c = device->play(s, 600.0, kLoopForever, 1.0, 0.0);
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->startMs(), 600.0);
    // Passes are 400 ms: positions stay in [600, 1000) and come round again.
    double lowest = 1000.0, highest = 0.0;
    // The condition only takes samples and never holds, so it runs for the full 600 ms: one 400 ms
    // pass and part of the next.
    waitFor(*device, [&] {
        lowest = std::min(lowest, c->positionMs());
        highest = std::max(highest, c->positionMs());
        return false;
    }, 600);
    EXPECT_GE(lowest, 600.0);
    EXPECT_LT(highest, 1000.0);
    // Without this the range checks could pass on a position that hardly moved.
    EXPECT_GT(highest, 900.0);
}

// A stopped play fires SDL_mixer's finished callback too; neither it nor the next play on the same
// mixer channel may take it for a completion.
TEST_F(Mixer, NextPlayOnTheChannelKeepsItsOwnCompletion) {
    ChannelPtr stopped = device->play(wavMs(1000), 0.0, kLoopForever, 1.0, 0.0);
    int stoppedCompletions = 0;
    stopped->onComplete = [&] { ++stoppedCompletions; };
    stopped->stop();

    ChannelPtr finished = device->play(wavMs(30), 0.0, 1, 1.0, 0.0);
    int finishedCompletions = 0;
    finished->onComplete = [&] { ++finishedCompletions; };
    // Waiting without update() leaves this completion pending while the next play starts.
    ASSERT_TRUE(waitForEnd(*finished));

    // Its channel is free again before update() has seen the ending.
    ChannelPtr next = device->play(wavMs(1000), 0.0, kLoopForever, 1.0, 0.0);
    int nextCompletions = 0;
    next->onComplete = [&] { ++nextCompletions; };
    // Delivers the pending completion while `next` is playing; it must reach the finished play's
    // callback and not the new one's.
    pump(*device, 50);
    EXPECT_EQ(stoppedCompletions, 0);
    EXPECT_EQ(finishedCompletions, 1);
    EXPECT_EQ(nextCompletions, 0);
    EXPECT_TRUE(next->playing());
}

// The longer sound is played first, so delivery in the order of playing would give the wrong
// result.
TEST_F(Mixer, CompletionsArriveInTheOrderPlaysFinished) {
    ChannelPtr slow = device->play(wavMs(150), 0.0, 1, 1.0, 0.0);
    ChannelPtr quick = device->play(wavMs(40), 0.0, 1, 1.0, 0.0);
    std::vector<std::string> order;
    slow->onComplete = [&] { order.push_back("slow"); };
    quick->onComplete = [&] { order.push_back("quick"); };
    ASSERT_TRUE(waitForEnd(*slow) && waitForEnd(*quick));
    // Both plays have ended by now, so a single update has to deliver the two completions in the
    // right order.
    device->update(0.0);
    EXPECT_EQ(order, (std::vector<std::string>{"quick", "slow"}));
}

TEST_F(Mixer, StartPastTheEndCompletesAtTheNextUpdate) {
    // The start lies 400 ms past the end, so no pass has any length and looping forever must not
    // keep it alive.
    ChannelPtr c = device->play(wavMs(100), 500.0, kLoopForever, 1.0, 0.0);
    ASSERT_TRUE(c);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(c->playing());
    int completions = 0;
    c->onComplete = [&] { ++completions; };
    device->update(0.0);
    // The second update checks that the completion is not repeated.
    device->update(0.0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Mixer, StopAllEndsEveryPlayWithoutCompletions) {
    int completions = 0;
    // The returned pointers are dropped at once, so it is the device that keeps these plays alive.
    // They ask for one to five passes.
    for (int i = 0; i < 5; ++i) device->play(wavMs(200), 0.0, 1 + i, 1.0, 0.0)->onComplete = [&] { ++completions; };
    EXPECT_EQ(device->channels().size(), 5u);
    device->stopAll();
    EXPECT_TRUE(device->channels().empty());
    pump(*device, 100);
    EXPECT_EQ(completions, 0);
}

TEST_F(Mixer, RunsOutOfChannelsWithOneLine) {
    SoundPtr s = wavMs(500);
    std::vector<ChannelPtr> playing;
    // Endless plays never free a channel by themselves, so the loop runs until play() returns null
    // for want of one.
    while (ChannelPtr c = device->play(s, 0.0, kLoopForever, 1.0, 0.0)) {
        playing.push_back(c);
        // Stops the test if play() should never run out.
        ASSERT_LT(playing.size(), 1000u);
    }
    EXPECT_GE(playing.size(), 32u);
    // Only the refused play logs a line, naming the sound.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("busy"));
    EXPECT_TRUE(log.contains("sfx/test"));
    // The channel is free as soon as stop() returns; no update() is needed before the next play.
    playing.front()->stop();
    EXPECT_TRUE(device->play(s, 0.0, 1, 1.0, 0.0)) << "a stopped play frees its channel";
}

TEST_F(Mixer, RefusesWhatItCannotPlayWithOneLine) {
    EXPECT_EQ(device->decode(test::text("definitely not audio data"), "sfx/bad.mp3"), nullptr);
    EXPECT_EQ(device->decode({}, "sfx/empty.mp3"), nullptr);
    // A sound decoded by another device is valid in itself but holds nothing this mixer can play.
    SoundPtr foreign = makeHeadlessDevice()->decode(test::pcmWav(4410), "sfx/foreign.wav");
    EXPECT_EQ(device->play(foreign, 0.0, 1, 1.0, 0.0), nullptr);
    EXPECT_EQ(device->play(nullptr, 0.0, 1, 1.0, 0.0), nullptr);
    // Five refusals but three lines: playing a null sound is refused silently.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_NE(log.lines()[0].find("sfx/bad.mp3"), std::string::npos);
    EXPECT_NE(log.lines()[1].find("sfx/empty.mp3"), std::string::npos);
    EXPECT_NE(log.lines()[2].find("sfx/foreign.wav"), std::string::npos);
}

// SDL_mixer's MP3 decoder writes notes of its own to stderr about broken streams: those must
// never get that far.
TEST_F(Mixer, BrokenMp3IsOneLineAndNothingOnStderr) {
    test::Bytes cut = test::encodeMp3({44100, 2, 44100, 128, true});
    // A frame at 128 kbps and 44.1 kHz takes 417 or 418 bytes, so 300 bytes do not hold a whole
    // one.
    cut.resize(300);
    const test::Bytes lone = test::text("\xFF\xFB\x90\x64 one frame header and then nothing");

    std::FILE* sink = std::tmpfile();
    ASSERT_TRUE(sink);
    // Sends out text buffered earlier, which would otherwise land in the sink and be counted.
    std::fflush(stderr);
    // Keeps the real stderr so it can be put back. No assertion stands between here and the
    // restore, since a failing ASSERT would return with stderr still redirected.
    const int saved = dup(2);
    dup2(fileno(sink), 2);
    const SoundPtr a = device->decode(cut, "sfx/cut.mp3");
    const SoundPtr b = device->decode(lone, "sfx/lone.mp3");
    // Pushes anything the decoder left in the buffer into the sink before stderr is switched back.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    // The offset at the end of the file is the number of bytes written to it.
    std::fseek(sink, 0, SEEK_END);
    const long written = std::ftell(sink);
    std::fclose(sink);

    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(written, 0);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("sfx/cut.mp3"));
    EXPECT_TRUE(log.contains("sfx/lone.mp3"));
}

TEST_F(Mixer, ChannelsAndSoundsOutliveTheDevice) {
    SoundPtr s = wavMs(500);
    ChannelPtr c = device->play(s, 0.0, kLoopForever, 1.0, 0.0);
    auto token = std::make_shared<int>();
    c->onComplete = [token] {};
    pump(*device, 30);
    // Closes the output under a running play, which must end it and release its callback.
    device.reset();
    EXPECT_FALSE(c->playing());
    EXPECT_EQ(token.use_count(), 1);
    const double at = c->positionMs();
    c->stop();
    c->setPan(1.0);
    EXPECT_DOUBLE_EQ(c->positionMs(), at);
    // Both are released after the device, so their destructors must not depend on an open mixer.
    c.reset();
    s.reset();
}

// A second device while the first holds the output, or one made without any output, still gives
// sounds their lengths but plays nothing.
TEST_F(Mixer, SecondDeviceIsSilentButDecodes) {
    auto second = makeMixerDevice();
    // The line comes from the second device, as SetUp() checked that the first one logged nothing.
    ASSERT_EQ(log.lines().size(), 1u);
    SoundPtr s = second->decode(test::encodeMp3({44100, 2, 22050, 128, true}), "sfx/twice");
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->lengthMs(), 500.0, 0.05);
    EXPECT_EQ(second->play(s, 0.0, 1, 1.0, 0.0), nullptr);
    // Destroying the silent device must leave the output open, because it belongs to the first
    // one.
    second.reset();
    EXPECT_TRUE(device->play(wavMs(100), 0.0, 1, 1.0, 0.0)) << "the silent device took the output with it";
}

// Not a Mixer test, because that fixture would first open a working device.
TEST(MixerFallback, NoSoundDeviceGivesOneLineAndASilentDevice) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv() may invalidate the string getenv() returned; afterwards `previous`
    // is only tested for null.
    const std::string restore = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    auto device = makeMixerDevice();
    // The environment is put back before the first assertion, so a failure here can't leave later
    // tests with the bad driver.
    if (previous) {
        setenv("SDL_AUDIODRIVER", restore.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    ASSERT_TRUE(device);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("no sound output")) << log.lines()[0];
    SoundPtr s = device->decode(test::encodeMp3({44100, 2, 44100, 128, true}), "sfx/quiet");
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->lengthMs(), 1000.0, 0.05);
    EXPECT_EQ(device->play(s, 0.0, 1, 1.0, 0.0), nullptr);
    EXPECT_TRUE(device->channels().empty());
}

}  // namespace
}  // namespace vel::audio
