// Frame clips: timing at a frame rate, per-frame durations, looping, manual stepping, Complete.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Scheduler.hpp"
#include "engine/display/MovieClip.hpp"

namespace vel {
namespace {

// Drives frame clips with steps of a sixtieth of a second and checks which frame shows after each
// and when Complete fires. The fixture holds a looping clip of three frames at 12 fps and counts
// its Complete events. run() advances the clip and records the frame shown after every step, so
// entry i is the state after i + 1 steps. The last test leaves the stepping to schedulers and
// checks what happens when either side goes away.
constexpr double kFrame = 1.0 / 60.0;

struct Clip : ::testing::Test {
    // Frames are told apart by their texture; no pixels are needed for timing.
    std::vector<TexturePtr> frames = {std::make_shared<Texture>(nullptr, Rect{0, 0, 10, 10}),
                                      std::make_shared<Texture>(nullptr, Rect{0, 0, 10, 10}),
                                      std::make_shared<Texture>(nullptr, Rect{0, 0, 10, 10})};
    // Built from frames, which must therefore stay declared above it.
    std::shared_ptr<MovieClip> clip = make<MovieClip>(frames, 12);
    int completes = 0;
    void SetUp() override { clip->on(EventType::Complete, [this](Event&) { ++completes; }); }
    // Compares texture pointers, as the three frames are alike in size. A texture that isn't in
    // the list gives -1.
    int shown() const {
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (clip->texture() == frames[i]) return static_cast<int>(i);
        return -1;
    }
    // The frame shown after each of `n` steps of 1/60 s.
    std::vector<int> run(int n) {
        std::vector<int> seen;
        for (int i = 0; i < n; ++i) {
            clip->advanceTime(kFrame);
            seen.push_back(shown());
        }
        return seen;
    }
};

TEST_F(Clip, StepsThroughItsFramesAtItsRate) {
    // 12 fps at 60 frames a second: five frames each.
    EXPECT_EQ(shown(), 0);
    // The fifth step completes 5/60 = 1/12 s and already shows the next frame, so frame 0 appears
    // only four times at first. The fifteenth wraps round to frame 0.
    EXPECT_EQ(run(15), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 0}));
    EXPECT_EQ(clip->currentFrame(), 0);
}

TEST_F(Clip, CompletesEachTimeItHasShownItsLastFrame) {
    run(14);
    EXPECT_EQ(completes, 0);
    run(1);
    EXPECT_EQ(completes, 1) << "the last frame has had its twelfth of a second";
    run(15);
    EXPECT_EQ(completes, 2) << "a looping clip completes every round";
}

TEST_F(Clip, WithoutLoopingStopsOnItsLastFrame) {
    clip->loop = false;
    run(15);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(clip->isComplete());
    EXPECT_FALSE(clip->isPlaying());
    run(30);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(shown(), 2);
    // Running out leaves the last frame showing, while stop() also rewinds to the first.
    clip->stop();
    EXPECT_EQ(shown(), 0);
    clip->play();
    run(15);
    EXPECT_EQ(completes, 2) << "played again from the start";
}

TEST_F(Clip, HonoursPerFrameDurations) {
    clip->setFrameDuration(1, 0.5);
    EXPECT_DOUBLE_EQ(clip->frameDuration(1), 0.5);
    // Frame 0 takes 5 steps and frame 1 now takes 30, so the changes fall on steps 5 and 35,
    // entries 4 and 34. Frame 2 would end on step 40, one more than is run here.
    const auto seen = run(39);
    EXPECT_EQ(seen[3], 0);
    EXPECT_EQ(seen[4], 1);
    EXPECT_EQ(seen[33], 1);
    EXPECT_EQ(seen[34], 2);
    EXPECT_EQ(completes, 0);
    run(1);
    EXPECT_EQ(completes, 1) << "after 1/12 + 1/2 + 1/12 s";
}

TEST_F(Clip, TakesFramesAddedOneByOneWithTheirOwnDurations) {
    // Frame 0 at the clip's rate, then frames 2, 1 and 2 again: a texture may come back.
    auto c = make<MovieClip>(std::vector<TexturePtr>{frames[0]}, 6);
    c->addFrame(frames[2], 0.5);
    c->addFrame(frames[1], 0.25);
    c->addFrame(frames[2]);
    ASSERT_EQ(c->numFrames(), 4);
    EXPECT_DOUBLE_EQ(c->frameDuration(0), 1.0 / 6);
    EXPECT_DOUBLE_EQ(c->frameDuration(1), 0.5);
    EXPECT_DOUBLE_EQ(c->frameDuration(3), 1.0 / 6) << "no duration: the clip's frame period";
    c->loop = false;
    int done = 0;
    c->on(EventType::Complete, [&](Event&) { ++done; });
    std::vector<int> at;
    // The durations add up to 10 + 30 + 15 + 10 = 65 steps. The one step beyond shows that the
    // finished clip neither completes twice nor leaves its last frame.
    for (int i = 0; i < 66; ++i) {
        c->advanceTime(kFrame);
        // Records the frame number rather than the texture, since frames 1 and 3 share one.
        at.push_back(c->currentFrame());
    }
    EXPECT_EQ(at[8], 0);   // 9/60 s
    EXPECT_EQ(at[9], 1);   // 1/6 s
    EXPECT_EQ(at[38], 1);
    EXPECT_EQ(at[39], 2);  // 1/6 + 1/2 s
    EXPECT_EQ(at[54], 3);  // 1/6 + 1/2 + 1/4 s
    EXPECT_EQ(c->texture(), frames[2]);
    EXPECT_EQ(done, 1) << "after 1/6 + 1/2 + 1/4 + 1/6 s";
    c->setCurrentFrame(2);
    EXPECT_EQ(c->texture(), frames[1]);

    // A clip may start out with no frames; the first one added shows at once, without a step.
    auto empty = make<MovieClip>(std::vector<TexturePtr>{}, 6);
    empty->addFrame(frames[1], 0.1);
    EXPECT_EQ(empty->numFrames(), 1);
    EXPECT_EQ(empty->texture(), frames[1]);
}

TEST_F(Clip, CanBeSteppedByHand) {
    clip->pause();
    run(30);
    EXPECT_EQ(shown(), 0);
    clip->setCurrentFrame(2);
    EXPECT_EQ(shown(), 2);
    // Numbers out of range are clamped to the nearest frame, 99 to the last and -4 to the first.
    clip->setCurrentFrame(99);
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->setCurrentFrame(-4);
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->setCurrentFrame(1);
    clip->play();
    EXPECT_EQ(run(5).back(), 2) << "playing on from the frame set by hand";
}

TEST_F(Clip, ChangingTheRateRescalesTheFrames) {
    clip->setFps(6);
    EXPECT_DOUBLE_EQ(clip->frameDuration(0), 1.0 / 6);
    // At 6 fps a frame lasts 10 steps, so a round takes 30 and Complete fires once in this test.
    EXPECT_EQ(run(10).back(), 1);
    EXPECT_EQ(shown(), 1);
    run(20);
    EXPECT_EQ(completes, 1);
}

TEST_F(Clip, KeepsTheSizeOfItsFirstFrame) {
    std::vector<TexturePtr> mixed = {std::make_shared<Texture>(nullptr, Rect{0, 0, 10, 20}),
                                     std::make_shared<Texture>(nullptr, Rect{0, 0, 30, 5})};
    auto c = make<MovieClip>(mixed, 10);
    // The second frame is 30 by 5, but the clip still measures 10 by 20, so its size doesn't jump
    // as it plays.
    c->setCurrentFrame(1);
    EXPECT_FLOAT_EQ(c->width(), 10);
    EXPECT_FLOAT_EQ(c->height(), 20);
}

TEST_F(Clip, RunsWhileItsSchedulerAdvancesItAndDiesWithIt) {
    Scheduler root;
    auto room = std::make_unique<Scheduler>(root);
    // Only the root is advanced below; it passes the time on to the room, and the room to the
    // clip.
    room->add(*clip, clip->lifeToken());
    for (int i = 0; i < 5; ++i) root.advance(kFrame);
    EXPECT_EQ(shown(), 1);
    room.reset();
    for (int i = 0; i < 30; ++i) root.advance(kFrame);
    EXPECT_EQ(shown(), 1) << "the owner is gone; the clip stands still";

    Scheduler other;
    other.add(*clip, clip->lifeToken());
    // Frees the clip while the scheduler still lists it; the life token is what tells the
    // scheduler that it is gone.
    clip.reset();
    other.advance(kFrame);  // a freed clip is dropped, never stepped
    EXPECT_EQ(other.pending(), 0u);
}

}  // namespace
}  // namespace vel
