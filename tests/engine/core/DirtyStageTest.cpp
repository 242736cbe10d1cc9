// Drawing only when the picture can have changed: on a platform with a screen the engine draws a
// frame only when what it would draw differs from the last frame drawn, or a touch or window event
// asks for it. Frame timing, per-frame callbacks and the clock go on exactly as before.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/app/Engine.hpp"
#include "engine/core/CoreTestSupport.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/MovieClip.hpp"
#include "engine/display/RenderTexture.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Renderer.hpp"

namespace vel {
namespace {

using test::Color;

// Makes a texture of one colour, given as 0xRRGGBBAA, by filling w * h * 4 bytes: the default 16
// by 16 takes 1024. Quads, by contrast, are given their colour here as 0xRRGGBB.
TexturePtr solid(Renderer& r, std::uint32_t rgba, int w = 16, int h = 16) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<std::uint8_t>(rgba >> 24);
        px[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        px[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        px[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return std::make_shared<Texture>(r.createTexture(px, w, h));
}

// A stage on which nothing moves by itself, with one object for each kind of change under test.
// The platform is declared before the engine, which is built on it, so it also outlives the
// engine.
struct Screen : ::testing::Test {
    HeadlessPlatform platform;
    std::unique_ptr<Engine> engine;
    test::TempDir dir;
    std::shared_ptr<Quad> box;           // red, at (10, 10)
    std::shared_ptr<Image> picture;      // green, at (100, 10)
    std::shared_ptr<Quad> hidden;        // alpha 0
    std::shared_ptr<Container> covered;  // a room under an opaque one covering the stage
    std::shared_ptr<Quad> underCover;
    std::shared_ptr<MovieClip> clip;

    void SetUp() override {
        // Set before the first step: without a screen a step draws nothing, and the count of one
        // frame checked below would not be reached.
        platform.setHasScreen(true);
        engine = std::make_unique<Engine>(platform, dir.path());
        Renderer& r = engine->renderer();
        Stage& stage = engine->stage();
        covered = make<Container>();
        covered->x = 0;
        // The blue quad fills (0, 300) to (50, 350). Even after a test shifts it 30 to the right
        // it stays wholly under the cover.
        covered->y = 300;
        underCover = make<Quad>(50, 50, 0x0000FF);
        covered->addChild(underCover);
        stage.addChild(covered);
        // Stage order from the bottom is covered 0, cover 1, box 2, picture 3, hidden 4, clip 5.
        // The tests that reorder children rely on these indexes.
        auto cover = make<Quad>(800, 512, 0x202020);  // opaque, over the whole stage
        stage.addChild(cover);
        box = make<Quad>(20, 20, 0xFF0000);
        box->x = box->y = 10;
        stage.addChild(box);
        picture = make<Image>(solid(r, 0x00FF00FF));
        picture->x = 100;
        picture->y = 10;
        stage.addChild(picture);
        hidden = make<Quad>(30, 30, 0xFFFFFF);
        hidden->alpha = 0;
        hidden->x = 200;
        stage.addChild(hidden);
        clip = make<MovieClip>(std::vector<TexturePtr>{solid(r, 0xFF00FFFF), solid(r, 0x00FFFFFF)}, 6);
        clip->x = 300;
        // A playing clip would change its picture during the steps and spoil the tests that expect
        // no drawing; the tests that need it set its frame or start it.
        clip->pause();
        stage.addChild(clip);
        engine->rootScheduler().add(*clip, clip->lifeToken());
        engine->step();  // the first frame is drawn
        // The starting point for every test: the stage as built has been drawn, so any later frame
        // needs a new reason.
        ASSERT_EQ(engine->framesDrawn(), 1u);
    }
    // How many of the next `n` frames were drawn.
    std::uint64_t drawnOver(int n) {
        // Works on the difference of the counter, so it can be called repeatedly in one test, each
        // call covering just its own n steps.
        const auto before = engine->framesDrawn();
        for (int i = 0; i < n; ++i) engine->step();
        return engine->framesDrawn() - before;
    }
    // The screen as last presented (no drawing now).
    test::Picture shown() {
        // Numbers the files so that a second picture in the same test does not overwrite the
        // first.
        static int n = 0;
        const auto file = dir / ("shown" + std::to_string(++n) + ".png");
        EXPECT_TRUE(engine->renderer().writePng(file));
        return test::Picture(file);
    }
};

// Separates running a frame from drawing it: over 120 steps the frame counter, the scheduler
// callback and the enter-frame listener each advance 120 times while the drawn count stays put.
TEST_F(Screen, AnUnchangedStageIsNotDrawnAgainButFramesAndCallbacksGoOn) {
    int callbacks = 0, enterFrames = 0;
    engine->rootScheduler().everyFrame([&](double) { ++callbacks; });
    box->on(EventType::EnterFrame, [&](Event&) { ++enterFrames; });
    const auto frames = engine->frames();
    EXPECT_EQ(drawnOver(120), 0u);
    EXPECT_EQ(engine->frames(), frames + 120);
    EXPECT_EQ(callbacks, 120);
    EXPECT_EQ(enterFrames, 120);
}

// One row of the table below: the change to make to a settled stage, and whether the next frame
// must be drawn for it. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct Change {
    const char* name;
    std::function<void(Screen&)> make;
    bool draws;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Change;
// failures then show the row's name.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class AChange : public Screen, public ::testing::WithParamInterface<Change> {};

// The first step must draw or skip as the row says. The five after it must draw nothing, which
// catches a change that keeps the stage marked as altered.
TEST_P(AChange, IsDrawnInTheNextFrameExactlyWhenItAltersThePicture) {
    GetParam().make(*this);
    EXPECT_EQ(drawnOver(1), GetParam().draws ? 1u : 0u);
    EXPECT_EQ(drawnOver(5), 0u) << "and once only";
}

// Drawing is expected whenever what is handed to the renderer differs, even if the pixels would
// come out equal: TextureSwapped puts in another texture of the same green, and Reordered moves
// the picture below a box it does not overlap. The last three drawing rows leave the objects alone
// and ask for a frame through an event or a direct call.
INSTANTIATE_TEST_SUITE_P(
    , AChange,
    ::testing::Values(
        Change{"Moved", [](Screen& s) { s.box->x += 1; }, true},
        Change{"Scaled", [](Screen& s) { s.box->scaleX = 1.5f; }, true},
        Change{"Turned", [](Screen& s) { s.picture->rotation = 0.1f; }, true},
        Change{"Faded", [](Screen& s) { s.picture->alpha = 0.5f; }, true},
        Change{"Hidden", [](Screen& s) { s.box->visible = false; }, true},
        Change{"Shown", [](Screen& s) { s.hidden->alpha = 1; }, true},
        Change{"Recoloured", [](Screen& s) { s.box->setColor(0x00FF00); }, true},
        Change{"Tinted", [](Screen& s) { s.picture->color = 0x808080; }, true},
        Change{"TextureSwapped", [](Screen& s) { s.picture->setTexture(solid(s.engine->renderer(), 0x00FF00FF)); }, true},
        Change{"ClipFrameChanged", [](Screen& s) { s.clip->setCurrentFrame(1); }, true},
        Change{"Added", [](Screen& s) { s.engine->stage().addChild(make<Quad>(5, 5)); }, true},
        Change{"Removed", [](Screen& s) { s.engine->stage().removeChild(s.box.get()); }, true},
        Change{"Reordered", [](Screen& s) { s.engine->stage().setChildIndex(s.picture.get(), 2); }, true},
        Change{"RaisedOverAnother", [](Screen& s) {
                   // At x 100 the 20 by 20 box overlaps the 16 by 16 picture, so their order
                   // shows. The step draws this move first, leaving the reordering as the only
                   // change the test measures.
                   s.box->x = 100;
                   s.engine->step();
                   s.engine->stage().setChildIndex(s.box.get(), s.engine->stage().numChildren() - 1);
               }, true},
        Change{"ChangedUnderAnOpaqueCover", [](Screen& s) { s.underCover->x += 30; }, false},
        Change{"ChangedWhileFullyTransparent", [](Screen& s) { s.hidden->x += 30; }, false},
        Change{"ATouch", [](Screen& s) { s.platform.touch(PlatformEventKind::TouchBegan, 1, {400, 100}); }, true},
        Change{"TheWindowUncovered", [](Screen& s) { s.platform.lifecycle(PlatformEventKind::Exposed); }, true},
        Change{"MarkedByHand", [](Screen& s) { s.engine->markDirty(); }, true}),
    [](const auto& i) { return std::string(i.param.name); });

// A step is 1/60 s, so the 0.5 s tween spans 30 frames and moves the box in each one. The clip
// then runs for 60 steps, one second, and swaps its two textures 6 times; the 54 steps between
// swaps draw nothing.
TEST_F(Screen, ATweenAndAPlayingClipAreDrawnEveryFrameTheyChangeThePicture) {
    engine->rootScheduler().tween(0.5).animate(box->propX(), 200);
    EXPECT_EQ(drawnOver(30), 30u);
    EXPECT_EQ(drawnOver(30), 0u) << "the tween is over";
    clip->play();  // 6 frames a second: a new picture every 10 frames
    EXPECT_EQ(drawnOver(60), 6u);
}

TEST_F(Screen, ASnapshotDrawnAgainIsANewPictureUnderTheSameTexture) {
    RenderTexture snap(engine->renderer(), 50, 50);
    snap.draw(*box);
    auto img = make<Image>(snap.texture());
    img->x = 500;
    engine->stage().addChild(img);
    // Draws the newly added image, so that its arrival cannot account for the frame expected at
    // the end.
    EXPECT_EQ(drawnOver(1), 1u);
    box->setColor(0x0000FF);
    snap.draw(*box);
    // With the box red again, every object on the stage has the same properties as when last
    // drawn. Only the contents of the snapshot's texture differ, so comparing texture identities
    // alone would miss the change.
    box->setColor(0xFF0000);  // the box itself looks as before
    EXPECT_EQ(drawnOver(1), 1u);
}

// The red box first covers x 10 to 29, then 50 to 69. Pixel (15, 15) must therefore turn from red
// to the cover's 0x202020, which is 32 in each channel, proving that the old position was painted
// over.
TEST_F(Screen, TheFrameShownAfterAChangeIsNeverAStaleOne) {
    EXPECT_EQ(shown().at(15, 15), (Color{255, 0, 0, 255}));
    box->x = 50;
    engine->step();
    const auto pic = shown();
    EXPECT_EQ(pic.at(55, 15), (Color{255, 0, 0, 255}));
    EXPECT_EQ(pic.at(15, 15), (Color{32, 32, 32, 255}));
}

// The move is a real change, yet ten steps leave it undrawn. The explicit render then adds one
// frame to the one from SetUp, giving 2.
TEST_F(Screen, WithoutAScreenNothingIsDrawnUntilAsked) {
    platform.setHasScreen(false);
    box->x += 10;
    EXPECT_EQ(drawnOver(10), 0u);
    engine->render();
    EXPECT_EQ(engine->framesDrawn(), 2u);
}

}  // namespace
}  // namespace vel
