// The engine's frame step on the headless platform: clock, frame order, life cycle, drawing.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/app/Engine.hpp"
#include "engine/core/CoreTestSupport.hpp"
#include "engine/display/Image.hpp"
#include "engine/render/Renderer.hpp"

namespace vel {
namespace {

// Declaration order matters: the engine is constructed from the platform, so the platform must
// come first, and it is then destroyed last.
struct EngineFixture : ::testing::Test {
    HeadlessPlatform platform;
    Engine engine{platform, "media"};
};

TEST_F(EngineFixture, TheClockIsVirtualAndMovesOnlyWhenTold) {
    // Wall-clock time in milliseconds, compared with a minute's leeway because only a plausible
    // start is wanted.
    const double realNow = static_cast<double>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    const double start = engine.nowMs();
    EXPECT_NEAR(start, realNow, 60'000) << "starts at a plausible wall-clock time";
    for (int i = 0; i < 10; ++i) engine.step();
    EXPECT_EQ(engine.nowMs(), start) << "frames do not move the clock by themselves";
    platform.advanceClock(2.5);
    // advanceClock takes seconds while nowMs gives milliseconds, so 2.5 adds 2500.
    EXPECT_DOUBLE_EQ(engine.nowMs(), start + 2500);
}

// A step without an argument passes 1/60 s to the callbacks; a given length is passed on
// unchanged, and either way it counts as one frame.
TEST_F(EngineFixture, AStepIsOneSixtiethOfASecond) {
    std::vector<double> dts;
    engine.rootScheduler().everyFrame([&](double dt) { dts.push_back(dt); });
    engine.step();
    engine.step(0.5);
    EXPECT_EQ(dts, (std::vector<double>{1.0 / 60, 0.5}));
    EXPECT_EQ(engine.frames(), 2u);
}

TEST_F(EngineFixture, AFrameRunsLoadersThenEnterFrameThenScreens) {
    std::vector<std::string> order;
    // Registered before the loader's call on purpose: the expected order then can only come from
    // the engine's own sequence and not from the order of registration.
    engine.rootScheduler().delayedCall(0, [&] { order.push_back("screens"); });
    engine.systemScheduler().delayedCall(0, [&] { order.push_back("loaders"); });
    auto q = make<Quad>(1, 1);
    engine.stage().addChild(q);
    q->on(EventType::EnterFrame, [&](Event&) { order.push_back("enter frame"); });
    engine.step();
    EXPECT_EQ(order, (std::vector<std::string>{"loaders", "enter frame", "screens"}));
}

TEST_F(EngineFixture, WhatALoaderSchedulesForAScreenRunsInTheSameFrame) {
    // Loaders advance before the screens: a screen's work scheduled by a loader's callback runs in
    // the screens' advance of the same frame; work a screen schedules for itself waits a frame.
    std::vector<std::string> ran;
    // Three levels of zero-delay calls: the loader's call schedules the first screen call, which
    // schedules the second. The first step reaches only the first screen call, since a call added
    // while the screens advance is left for the next step. That rule also keeps a call that
    // reschedules itself from looping for ever within one frame.
    engine.systemScheduler().delayedCall(0, [&] {
        engine.rootScheduler().delayedCall(0, [&] {
            ran.push_back("screen work from the loader");
            engine.rootScheduler().delayedCall(0, [&] { ran.push_back("screen work from the screen"); });
        });
    });
    engine.step();
    EXPECT_EQ(ran, std::vector<std::string>{"screen work from the loader"});
    engine.step();
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(EngineFixture, ObjectsDroppedDuringAFrameAreFreedAtItsEnd) {
    auto q = make<Quad>(1, 1);
    std::weak_ptr<DisplayObject> weak = q;
    engine.stage().addChild(q);
    // Leaves the stage as the only owner, so removing the child in the callback would free it at
    // once if the release were not put off.
    q.reset();
    bool aliveAfterRemoval = false;
    engine.rootScheduler().delayedCall(0, [&] {
        engine.stage().childAt(0)->removeFromParent(true);
        aliveAfterRemoval = !weak.expired();
    });
    engine.step();
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_TRUE(weak.expired());
}

TEST_F(EngineFixture, ReportsEachChangeOfActivationOnce) {
    std::vector<std::string> heard;
    engine.onActivate([&] { heard.push_back("on"); });
    engine.onDeactivate([&] { heard.push_back("off"); });
    platform.lifecycle(PlatformEventKind::Deactivated);
    // Repeats must collapse in both situations: two events before the same step, as here, and an
    // Activated that arrives in a later frame when the engine is already active.
    platform.lifecycle(PlatformEventKind::Deactivated);
    engine.step();
    EXPECT_FALSE(engine.active());
    platform.lifecycle(PlatformEventKind::Activated);
    engine.step();
    platform.lifecycle(PlatformEventKind::Activated);
    engine.step();
    EXPECT_TRUE(engine.active());
    EXPECT_EQ(heard, (std::vector<std::string>{"off", "on"}));
    EXPECT_FALSE(engine.quitRequested());
    platform.lifecycle(PlatformEventKind::Quit);
    engine.step();
    EXPECT_TRUE(engine.quitRequested());
}

TEST(EngineScreen, TheScreenSizeIsSettableAndSetsTheFirstViewport) {
    HeadlessPlatform platform({2048, 1536});
    Engine engine(platform, "media");
    EXPECT_EQ(engine.screenSize(), (Size{2048, 1536}));
    EXPECT_EQ(engine.viewport(), (Rect{0, 0, 2048, 1536}));
    // The factor is the width ratio, 2048 / 800 = 2.56; the height ratio would be 1536 / 512 = 3.
    EXPECT_FLOAT_EQ(engine.contentScaleFactor(), 2.56f);
    platform.setScreenSize({1000, 640});
    EXPECT_EQ(engine.screenSize(), (Size{1000, 640}));
}

TEST_F(EngineFixture, DrawsIntoAnEightHundredBy512SurfaceWhateverTheScreen) {
    platform.setScreenSize({2048, 1536});
    engine.setViewport({0, 0, 2048, 1536});
    auto q = make<Quad>(10, 10, 0xFF0000);
    // Puts the 10 by 10 quad in the last corner, covering x 790 to 799 and y 502 to 511. Red at
    // (799, 511) and black at (789, 511) show that stage units map one to one to pixels, with no
    // scaling to the larger screen.
    q->x = 790;
    q->y = 502;
    engine.stage().addChild(q);
    engine.step();
    test::TempDir dir;
    // Asks for a drawing outright, so the file does not depend on whether the step drew one.
    engine.render();
    ASSERT_TRUE(engine.renderer().writePng(dir / "frame.png"));
    const test::Picture pic(dir / "frame.png");
    ASSERT_EQ(pic.width(), 800);
    ASSERT_EQ(pic.height(), 512);
    EXPECT_EQ(pic.at(799, 511), (test::Color{255, 0, 0, 255}));
    EXPECT_EQ(pic.at(789, 511), (test::Color{0, 0, 0, 255}));
}

TEST(TextureRelease, TexturesLetGoOfInAFrameAreFreedOverTheNextFramesAFewMegabytesAFrame) {
    HeadlessPlatform platform;
    Renderer& r = platform.renderer();
    // A big texture takes 4 MB of pixels and a small one 64 bytes, far enough apart to show that
    // the limit goes by size and not by number.
    const std::vector<std::uint8_t> big(1024 * 1024 * 4, 0x80), small(4 * 4 * 4, 0x80);
    {
        // Lives in an inner scope so that it is destroyed while the platform and its renderer
        // still exist, and the count can be read afterwards.
        Engine engine(platform, "media");
        std::vector<std::shared_ptr<TextureSource>> held;
        for (int i = 0; i < 3; ++i) held.push_back(r.createTexture(big, 1024, 1024));  // 4 MB of pixels each
        for (int i = 0; i < 2; ++i) held.push_back(r.createTexture(small, 4, 4));
        for (const auto& h : held) ASSERT_TRUE(h);
        held.clear();
        EXPECT_EQ(retiredTextureCount(), 5u) << "none destroyed in the frame that lets them go";
        std::vector<std::size_t> left;
        for (int frame = 0; frame < 5; ++frame) {
            engine.step();
            left.push_back(retiredTextureCount());
        }
        // Five textures wait at first. Three frames free one large texture each, leaving 4, 3 and
        // 2; the fourth frees both small ones, and the fifth finds nothing to do.
        EXPECT_EQ(left, (std::vector<std::size_t>{4, 3, 2, 0, 0})) << "one large texture a frame, then the small ones together";
        r.createTexture(small, 4, 4);  // let go of at once
        EXPECT_EQ(retiredTextureCount(), 1u);
    }
    EXPECT_EQ(retiredTextureCount(), 0u) << "the engine frees what is left as it goes";
    r.createTexture(small, 4, 4);
    // Putting off the release depends on a living engine, because its steps are what empty the
    // list.
    EXPECT_EQ(retiredTextureCount(), 0u) << "without an engine, a texture goes at once";
}

}  // namespace
}  // namespace vel
