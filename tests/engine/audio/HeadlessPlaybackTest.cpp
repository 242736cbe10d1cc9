// The headless channel model: play counts, positions, completion and stop on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/core/Log.hpp"

namespace vel::audio {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A Sound built from just a name and a length, without decoding anything.
SoundPtr sound(double lengthMs, const char* name = "sfx/tick") { return std::make_shared<Sound>(name, lengthMs); }

struct CountCase {
    int loops;
    // What loops() reports, which can differ from the request: 0 and -4 are both stored as 1,
    // while 999 and 50000 are kept as given.
    int storedLoops;
    int passes;  // 0: endless
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.loops << " loops"; }

// Runs one play per case and checks its state after each of 40 steps, so a pass too many or too
// few shows at the step where it happens.
class PlayCount : public testing::TestWithParam<CountCase> {};

// Steps a 1 s sound through 10 s in quarter seconds (exact in binary, so pass ends land on a step).
TEST_P(PlayCount, CompletesOnceRightAfterTheLastPass) {
    const CountCase k = GetParam();
    auto device = makeHeadlessDevice();
    ChannelPtr c = device->play(sound(1000.0), 0.0, k.loops, 1.0, 0.0);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->loops(), k.storedLoops);

    double now = 0.0;
    std::vector<double> completedAt;
    // `now` is advanced before update() is called, so the recorded time is that of the step that
    // delivered the completion.
    c->onComplete = [&] { completedAt.push_back(now); };
    for (int step = 1; step <= 40; ++step) {
        now = step * 0.25;
        device->update(0.25);
        // A play is over on the very step that reaches its end: with 3 passes it still plays at
        // 2.75 s and no longer at 3.0 s.
        const bool over = k.passes != 0 && now >= k.passes;
        ASSERT_EQ(c->playing(), !over) << "at " << now << " s";
        // The end of a pass that is not the last reads as 0, the start of the next one; after the
        // last pass the position rests at the full 1000 ms.
        EXPECT_DOUBLE_EQ(c->positionMs(), over ? 1000.0 : std::fmod(now * 1000.0, 1000.0)) << "at " << now << " s";
    }
    if (k.passes == 0) {
        EXPECT_TRUE(completedAt.empty());
    } else {
        // Comparing the whole vector checks the time and also that there was just one completion.
        EXPECT_EQ(completedAt, std::vector<double>{static_cast<double>(k.passes)});
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, PlayCount,
                         testing::Values(CountCase{0, 1, 1}, CountCase{1, 1, 1}, CountCase{3, 3, 3},
                                         CountCase{-4, 1, 1}, CountCase{999, 999, 0}, CountCase{50000, 50000, 0}));

TEST(HeadlessStart, EveryPassRestartsAtTheStartPosition) {
    auto device = makeHeadlessDevice();
    ChannelPtr c = device->play(sound(1000.0), 250.0, 2, 1.0, 0.0);
    int completions = 0;
    c->onComplete = [&] { ++completions; };
    EXPECT_DOUBLE_EQ(c->startMs(), 250.0);
    // Each pass is 750 ms long.
    const double expected[] = {500.0, 750.0, 250.0, 500.0, 750.0};
    // The third step reaches 1000 ms and wraps, so 250 is read there. The sixth, 1.5 s in, ends
    // the second and last pass.
    for (double position : expected) {
        device->update(0.25);
        EXPECT_DOUBLE_EQ(c->positionMs(), position);
        EXPECT_TRUE(c->playing());
    }
    device->update(0.25);
    EXPECT_FALSE(c->playing());
    EXPECT_DOUBLE_EQ(c->positionMs(), 1000.0);
    EXPECT_EQ(completions, 1);
}

TEST(HeadlessStart, BadStartsAreClampedToTheSound) {
    auto device = makeHeadlessDevice();
    auto s = sound(1000.0);
    EXPECT_DOUBLE_EQ(device->play(s, -40.0, 1, 1.0, 0.0)->startMs(), 0.0);
    // NaN compares false with everything, so it needs its own way to 0 besides the lower bound.
    EXPECT_DOUBLE_EQ(device->play(s, kNaN, 1, 1.0, 0.0)->startMs(), 0.0);
}

struct EmptyCase {
    double lengthMs;
    double startMs;
    int loops;
};
void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.lengthMs << " ms from " << c.startMs << ", " << c.loops << " loops"; }

class EmptyPass : public testing::TestWithParam<EmptyCase> {};

// Nothing to play must not loop forever or never finish: it completes once, at the next update.
TEST_P(EmptyPass, CompletesAtTheNextUpdateWithOneLine) {
    const EmptyCase k = GetParam();
    auto device = makeHeadlessDevice();
    // Must be in place before play(), because the line is logged there and not at the update.
    LogCapture log;
    ChannelPtr c = device->play(sound(k.lengthMs, "vo/line7"), k.startMs, k.loops, 1.0, 0.0);
    ASSERT_TRUE(c);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("vo/line7"));
    // The channel already counts as over and is not listed, though its completion is still owed.
    EXPECT_FALSE(c->playing());
    EXPECT_TRUE(device->channels().empty());
    int completions = 0;
    // Attaching the callback after play() works because play() does not deliver the completion
    // itself.
    c->onComplete = [&] { ++completions; };
    // A step of zero time is enough to deliver it; the later full second must not deliver it
    // again.
    device->update(0.0);
    EXPECT_EQ(completions, 1);
    device->update(1.0);
    EXPECT_EQ(completions, 1);
}

// A start exactly at the end counts as empty, just like one beyond it. The cases with 999 loops
// show that an endless request completes as well.
INSTANTIATE_TEST_SUITE_P(Cases, EmptyPass,
                         testing::Values(EmptyCase{1000.0, 1000.0, 1}, EmptyCase{1000.0, 5000.0, 3},
                                         EmptyCase{1000.0, 5000.0, 999}, EmptyCase{0.0, 0.0, 999}));

// All four plays end inside the one 0.75 s step, which runs from 0.5 s to 1.25 s, so the device
// has to sort them by when they ended. The tie at 0.9 s goes to the channel played first.
TEST(HeadlessCompletion, DeliveredInTheOrderChannelsFinished) {
    auto device = makeHeadlessDevice();
    std::vector<char> order;
    auto a = device->play(sound(1000.0), 0.0, 1, 1.0, 0.0);  // ends at 1.0 s
    auto c = device->play(sound(900.0), 0.0, 1, 1.0, 0.0);   // ends at 0.9 s
    auto d = device->play(sound(450.0), 0.0, 2, 1.0, 0.0);   // ends at 0.9 s too, played after c
    device->update(0.5);
    auto b = device->play(sound(300.0), 0.0, 1, 1.0, 0.0);  // ends at 0.8 s
    a->onComplete = [&] { order.push_back('a'); };
    b->onComplete = [&] { order.push_back('b'); };
    c->onComplete = [&] { order.push_back('c'); };
    d->onComplete = [&] { order.push_back('d'); };
    device->update(0.75);
    EXPECT_EQ(order, (std::vector<char>{'b', 'c', 'd', 'a'}));
}

TEST(HeadlessCompletion, CallbackMayPlayAndStopWithoutDisturbingTheUpdate) {
    auto device = makeHeadlessDevice();
    auto loop = device->play(sound(5000.0), 0.0, kLoopForever, 1.0, 0.0);
    auto first = device->play(sound(500.0), 0.0, 1, 1.0, 0.0);
    bool loopCompleted = false;
    loop->onComplete = [&] { loopCompleted = true; };
    ChannelPtr next;
    // Changes the device's channels from inside update(): one play is added and another, still
    // running, is stopped.
    first->onComplete = [&] {
        next = device->play(sound(500.0), 0.0, 1, 1.0, 0.0);
        loop->stop();
    };
    // `first` ends 0.5 s into this step, leaving 250 ms that must not be credited to the play its
    // callback starts.
    device->update(0.75);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->playing());
    EXPECT_DOUBLE_EQ(next->positionMs(), 0.0);  // started now, not 250 ms into this update
    EXPECT_FALSE(loop->playing());
    // Exactly the 500 ms that `next` lasts, so it finishes on this step.
    device->update(0.5);
    EXPECT_FALSE(next->playing());
    EXPECT_FALSE(loopCompleted);
}

// The callback is released once it has run, so holding its own channel is no leak.
TEST(HeadlessCompletion, CallbackHoldingItsChannelIsReleased) {
    auto device = makeHeadlessDevice();
    ChannelPtr c = device->play(sound(100.0), 0.0, 1, 1.0, 0.0);
    int runs = 0;
    // The channel owns the callback and the callback owns the channel, a cycle that lasts until
    // the device drops the callback.
    c->onComplete = [c, &runs] { ++runs; };
    std::weak_ptr<Channel> watch = c;
    // With the test's own pointer gone, `watch` can expire only if both the cycle and the device
    // let go.
    c.reset();
    device->update(1.0);
    device->update(1.0);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(watch.expired());
}

TEST(HeadlessStop, StoppedChannelNeverCompletes) {
    auto device = makeHeadlessDevice();
    ChannelPtr c = device->play(sound(1000.0), 0.0, 3, 1.0, 0.0);
    // The callback holds a copy of the token, so a use count back at 1 proves the callback was
    // destroyed and not merely skipped.
    auto token = std::make_shared<int>();
    int completions = 0;
    c->onComplete = [&completions, token] { ++completions; };
    // 1.25 s into a 1 s sound is 250 ms into the second pass, the position stop() must freeze.
    device->update(1.25);
    c->stop();
    EXPECT_FALSE(c->playing());
    EXPECT_DOUBLE_EQ(c->positionMs(), 250.0);
    EXPECT_EQ(token.use_count(), 1) << "stop() keeps the callback alive";
    // Stopping twice is allowed and changes nothing.
    c->stop();
    device->update(10.0);
    EXPECT_EQ(completions, 0);
    EXPECT_DOUBLE_EQ(c->positionMs(), 250.0);
    EXPECT_TRUE(device->channels().empty());
}

// A stop that comes after the natural end must neither complete the play again nor move its
// position away from the end.
TEST(HeadlessStop, StopAfterFinishingChangesNothing) {
    auto device = makeHeadlessDevice();
    ChannelPtr c = device->play(sound(1000.0), 0.0, 1, 1.0, 0.0);
    int completions = 0;
    c->onComplete = [&] { ++completions; };
    device->update(2.0);
    c->stop();
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(c->positionMs(), 1000.0);
}

TEST(HeadlessStop, StopAllStopsEveryChannelWithoutCompletions) {
    auto device = makeHeadlessDevice();
    int completions = 0;
    std::vector<ChannelPtr> played;
    // Covers a single pass, a counted repeat and an endless one, since each has a different idea
    // of when it would end.
    for (int loops : {1, 3, kLoopForever}) {
        played.push_back(device->play(sound(1000.0), 0.0, loops, 1.0, 0.0));
        played.back()->onComplete = [&] { ++completions; };
    }
    device->update(0.5);
    device->stopAll();
    // Long enough for the counted plays to have finished, had they not been stopped.
    device->update(10.0);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(device->channels().empty());
    for (const auto& c : played) EXPECT_DOUBLE_EQ(c->positionMs(), 500.0);
}

TEST(HeadlessChannels, ListsThosePlayingOldestFirst) {
    auto device = makeHeadlessDevice();
    auto a = device->play(sound(1000.0), 0.0, 1, 1.0, 0.0);
    auto b = device->play(sound(3000.0), 0.0, 1, 1.0, 0.0);
    auto c = device->play(sound(3000.0), 0.0, 1, 1.0, 0.0);
    auto d = device->play(sound(3000.0), 0.0, 1, 1.0, 0.0);
    c->stop();
    // `c` disappears from the list as soon as it is stopped, with no update in between; the others
    // keep the order they were played in.
    EXPECT_EQ(device->channels(), (std::vector<ChannelPtr>{a, b, d}));
    // Ends `a` exactly, which takes it off the list as well.
    device->update(1.0);
    EXPECT_EQ(device->channels(), (std::vector<ChannelPtr>{b, d}));
}

TEST(HeadlessChannels, NullSoundGivesNoChannel) {
    auto device = makeHeadlessDevice();
    EXPECT_EQ(device->play(nullptr, 0.0, 1, 1.0, 0.0), nullptr);
    EXPECT_TRUE(device->channels().empty());
}

TEST(HeadlessClock, IgnoresBadTimeSteps) {
    auto device = makeHeadlessDevice();
    auto c = device->play(sound(1000.0), 0.0, 1, 1.0, 0.0);
    // Such steps are dropped whole: a negative one does not rewind, and an infinite one does not
    // finish the sound.
    for (double dt : {-1.0, kNaN, kInf, -kInf}) device->update(dt);
    EXPECT_TRUE(c->playing());
    EXPECT_DOUBLE_EQ(c->positionMs(), 0.0);
}

TEST(HeadlessLifetime, ChannelOutlivesItsDevice) {
    auto device = makeHeadlessDevice();
    ChannelPtr c = device->play(sound(1000.0), 0.0, kLoopForever, 1.0, 0.0);
    auto token = std::make_shared<int>();
    c->onComplete = [token] {};
    device->update(0.5);
    // Destroying the device stops the channel where it is and releases its callback without
    // running it.
    device.reset();
    EXPECT_FALSE(c->playing());
    EXPECT_DOUBLE_EQ(c->positionMs(), 500.0);
    EXPECT_EQ(token.use_count(), 1);
    // The channel is used with its device gone, so these calls must not reach back into it. A
    // volume set now is still remembered.
    c->stop();
    c->setVolume(0.5);
    EXPECT_DOUBLE_EQ(c->volume(), 0.5);
}

struct ClampCase {
    double in;
    double out;
};
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.in << " to " << c.out; }

class VolumeClamp : public testing::TestWithParam<ClampCase> {};
class PanClamp : public testing::TestWithParam<ClampCase> {};

TEST_P(VolumeClamp, OnPlayAndWhenSet) {
    auto device = makeHeadlessDevice();
    auto c = device->play(sound(1000.0), 0.0, 1, GetParam().in, 0.0);
    EXPECT_DOUBLE_EQ(c->volume(), GetParam().out);
    // Moves the volume away from what play() set, so the next check can't pass on a leftover
    // value.
    c->setVolume(0.5);
    c->setVolume(GetParam().in);
    EXPECT_DOUBLE_EQ(c->volume(), GetParam().out);
}

TEST_P(PanClamp, OnPlayAndWhenSet) {
    auto device = makeHeadlessDevice();
    auto c = device->play(sound(1000.0), 0.0, 1, 1.0, GetParam().in);
    EXPECT_DOUBLE_EQ(c->pan(), GetParam().out);
    // As with the volume, a different value in between makes setPan() do the work.
    c->setPan(0.5);
    c->setPan(GetParam().in);
    EXPECT_DOUBLE_EQ(c->pan(), GetParam().out);
}

// Infinities go to the nearer end of 0..1, while NaN has no nearer end and becomes silence.
INSTANTIATE_TEST_SUITE_P(Values, VolumeClamp,
                         testing::Values(ClampCase{-0.5, 0.0}, ClampCase{0.0, 0.0}, ClampCase{0.3, 0.3},
                                         ClampCase{1.0, 1.0}, ClampCase{1.7, 1.0}, ClampCase{kNaN, 0.0},
                                         ClampCase{kInf, 1.0}, ClampCase{-kInf, 0.0}));
// The range is -1..1 here, so NaN becomes 0, the middle, and not the lower end as for the volume.
INSTANTIATE_TEST_SUITE_P(Values, PanClamp,
                         testing::Values(ClampCase{-2.0, -1.0}, ClampCase{-1.0, -1.0}, ClampCase{0.4, 0.4},
                                         ClampCase{3.0, 1.0}, ClampCase{kNaN, 0.0}, ClampCase{-kInf, -1.0}));

}  // namespace
}  // namespace vel::audio
