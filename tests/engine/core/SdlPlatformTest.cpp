// The SDL platform on SDL's dummy video driver: what SDL's input and window events turn into.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <vector>

#include "engine/app/Engine.hpp"
#include "engine/display/Image.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Renderer.hpp"

namespace vel {
namespace {

// Each test gets a platform of its own: it pushes made-up events onto SDL's queue, which belongs
// to the whole process, and poll() returns what the platform made of them.
struct SdlPlatformTest : ::testing::Test {
    std::unique_ptr<Platform> platform;

    void SetUp() override {
        // Must come before makeSdlPlatform, since SDL reads the driver names when it starts. The
        // last argument, 0, keeps a value already in the environment, so a run can choose another
        // driver.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        platform = makeSdlPlatform({{1000, 640}, false, "test"});
        ASSERT_NE(platform, nullptr);
        // Left in the queue, these events would upset the exact counts the tests assert.
        poll();  // whatever SDL says about the new window
    }
    std::vector<PlatformEvent> poll() {
        std::vector<PlatformEvent> out;
        platform->poll(out);
        return out;
    }
    // SDL_PushEvent copies the event and returns 1 when it was queued, 0 when a filter dropped it
    // and a negative number on error. A failed ASSERT leaves push alone; the test that called it
    // runs on.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // The which field tells a real mouse, here 0, from SDL_TOUCH_MOUSEID, which SDL puts on the
    // mouse events it makes from touches.
    static SDL_Event button(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1, where mouse events carry
    // pixels.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
};

TEST_F(SdlPlatformTest, OpensAWindowOfTheAskedSizeWithAScreen) {
    EXPECT_EQ(platform->screenSize(), (Size{1000, 640}));
    EXPECT_TRUE(platform->hasScreen());
    EXPECT_NE(platform->renderer().sdl(), nullptr);
    const double t = platform->wallClockMs();
    SDL_Delay(5);
    EXPECT_GT(platform->wallClockMs(), t);
}

// Five events go in and three come out: the motion before the press and the one after the release
// have no touch to move. Touch id 0 is the mouse's.
TEST_F(SdlPlatformTest, TheMouseIsATouchWhileItsButtonIsDown) {
    push(motion(10, 10));  // not pressed: nothing
    push(button(SDL_MOUSEBUTTONDOWN, 100, 50));
    push(motion(120, 60));
    push(button(SDL_MOUSEBUTTONUP, 130, 70));
    push(motion(140, 80));
    const auto got = poll();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].kind, PlatformEventKind::TouchBegan);
    EXPECT_EQ(got[0].pos, (Point{100, 50}));
    EXPECT_FALSE(got[0].stagePoint) << "device pixels, for the engine to map";
    EXPECT_EQ(got[1].kind, PlatformEventKind::TouchMoved);
    EXPECT_EQ(got[1].pos, (Point{120, 60}));
    EXPECT_EQ(got[2].kind, PlatformEventKind::TouchEnded);
    for (const auto& e : got) EXPECT_EQ(e.id, 0);
}

// Fractions are scaled by the 1000 by 640 window: (0.5, 0.25) becomes (500, 160) and (0.6, 0.5)
// becomes (600, 320). SDL's finger id 0 has to become some other touch id, as 0 is the mouse's.
TEST_F(SdlPlatformTest, FingersAreTouchesAndAreNotCountedTwiceAsAMouse) {
    push(finger(SDL_FINGERDOWN, 0, 0.5f, 0.25f));
    push(button(SDL_MOUSEBUTTONDOWN, 500, 160, SDL_TOUCH_MOUSEID));  // the same tap, as SDL's mouse copy
    push(finger(SDL_FINGERMOTION, 0, 0.6f, 0.25f));
    push(finger(SDL_FINGERUP, 0, 0.6f, 0.5f));
    const auto got = poll();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].kind, PlatformEventKind::TouchBegan);
    EXPECT_EQ(got[0].pos, (Point{500, 160}));
    EXPECT_EQ(got[1].kind, PlatformEventKind::TouchMoved);
    EXPECT_EQ(got[2].kind, PlatformEventKind::TouchEnded);
    EXPECT_EQ(got[2].pos, (Point{600, 320}));
    EXPECT_EQ(got[0].id, got[2].id);
    EXPECT_NE(got[0].id, 0) << "fingers and the mouse are different touches";
}

// The first finger arrives at (0.1 * 1000, 0.1 * 640) = (100, 64); the second one's press yields
// no event at all.
TEST_F(SdlPlatformTest, WithoutMultiTouchOnlyTheFirstFingerBegins) {
    platform->setMultiTouch(false);
    push(finger(SDL_FINGERDOWN, 0, 0.1f, 0.1f));
    push(finger(SDL_FINGERDOWN, 1, 0.9f, 0.9f));
    const auto got = poll();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].pos, (Point{100, 64}));
}

// Losing focus and being minimised give one Deactivated between them, and restoring and regaining
// focus one Activated: a state already reported is not reported again.
TEST_F(SdlPlatformTest, FocusChangesBecomeActivationOnceEachAndQuitIsPassedOn) {
    push(window(SDL_WINDOWEVENT_FOCUS_LOST));
    push(window(SDL_WINDOWEVENT_MINIMIZED));
    push(window(SDL_WINDOWEVENT_RESTORED));
    push(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    std::vector<PlatformEvent> got;
    // RESTORED also asks for a redraw, and such events would shift the indices checked below.
    for (const auto& e : poll())
        if (e.kind != PlatformEventKind::Exposed) got.push_back(e);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].kind, PlatformEventKind::Deactivated);
    EXPECT_EQ(got[1].kind, PlatformEventKind::Activated);
    EXPECT_EQ(got[2].kind, PlatformEventKind::Quit);
}

TEST_F(SdlPlatformTest, AWindowUncoveredRestoredOrResizedAsksToBeDrawnAgain) {
    for (Uint8 what : {Uint8(SDL_WINDOWEVENT_EXPOSED), Uint8(SDL_WINDOWEVENT_SIZE_CHANGED), Uint8(SDL_WINDOWEVENT_SHOWN),
                       Uint8(SDL_WINDOWEVENT_RESTORED)}) {
        push(window(what));
        bool exposed = false;
        for (const auto& e : poll()) exposed = exposed || e.kind == PlatformEventKind::Exposed;
        EXPECT_TRUE(exposed) << int(what);
    }
    push(window(SDL_WINDOWEVENT_MOVED));
    for (const auto& e : poll()) EXPECT_NE(e.kind, PlatformEventKind::Exposed);
}

TEST_F(SdlPlatformTest, ATapOnTheWindowReachesTheObjectUnderItOnTheStage) {
    Engine engine(*platform, "media");
    engine.setViewport({100, 0, 800, 640});  // letterboxed: 100 px bars left and right
    auto q = make<Quad>(100, 100);
    q->x = 400;
    q->y = 256;
    engine.stage().addChild(q);
    std::vector<Point> got;
    q->on(EventType::Touch, [&](Event& e) { got.push_back(e.touch()->global); });
    push(button(SDL_MOUSEBUTTONDOWN, 550, 350));
    push(button(SDL_MOUSEBUTTONUP, 550, 350));
    engine.step();
    ASSERT_EQ(got.size(), 2u);
    // The viewport is 800 by 640 from x = 100 and the stage 800 by 512, so x is 550 - 100 = 450
    // and y is 350 * 512 / 640 = 280. That lies in the quad, which spans 400 to 500 across and 256
    // to 356 down.
    EXPECT_EQ(got[0], (Point{450, 280}));
}

}  // namespace
}  // namespace vel
