// Drawing on the software renderer, checked on screenshots decoded back from PNG.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

#include "engine/core/CoreTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Polygon.hpp"
#include "engine/display/RenderTexture.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/text/BitmapFont.hpp"
#include "engine/text/FontRegistry.hpp"

namespace vel {
namespace {

using test::Color;
using test::near;

constexpr Color kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

struct Render : ::testing::Test {
    HeadlessPlatform platform;
    Renderer& r = platform.renderer();
    std::shared_ptr<Stage> stage = make<Stage>(800, 512);
    test::TempDir dir;

    test::Picture shot() { return test::screenshot(*stage, r, dir); }
    std::shared_ptr<Quad> quad(float x, float y, float w, float h, std::uint32_t rgb) {
        auto q = make<Quad>(w, h, rgb);
        q->x = x;
        q->y = y;
        stage->addChild(q);
        return q;
    }
    // A w by h texture from 0xRRGGBBAA pixels.
    TexturePtr texture(int w, int h, const std::vector<std::uint32_t>& px) {
        std::vector<std::uint8_t> bytes;
        for (std::uint32_t c : px)
            for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(c >> shift));
        return std::make_shared<Texture>(r.createTexture(bytes, w, h));
    }
};

TEST_F(Render, TheFrameIsTheStageSizeAndBlackWhereNothingIsDrawn) {
    const auto pic = shot();
    ASSERT_EQ(pic.width(), 800);
    ASSERT_EQ(pic.height(), 512);
    EXPECT_EQ(pic.at(0, 0), kBlack);
    EXPECT_EQ(pic.at(799, 511), kBlack);
}

TEST_F(Render, AQuadCoversExactlyItsRectangle) {
    quad(100, 50, 40, 30, 0xFF0000);
    const auto pic = shot();
    EXPECT_EQ(pic.at(100, 50), kRed);
    EXPECT_EQ(pic.at(139, 79), kRed);
    EXPECT_EQ(pic.at(120, 65), kRed);
    EXPECT_EQ(pic.at(99, 50), kBlack);
    EXPECT_EQ(pic.at(140, 50), kBlack);
    EXPECT_EQ(pic.at(100, 49), kBlack);
    EXPECT_EQ(pic.at(100, 80), kBlack);
}

TEST_F(Render, LaterChildrenDrawOverEarlierOnes) {
    quad(0, 0, 100, 100, 0xFF0000);
    quad(50, 0, 100, 100, 0x0000FF);
    const auto pic = shot();
    EXPECT_EQ(pic.at(25, 50), kRed);
    EXPECT_EQ(pic.at(75, 50), kBlue);
}

TEST_F(Render, AlphaMultipliesDownTheTree) {
    auto box = make<Container>();
    stage->addChild(box);
    auto a = quad(0, 0, 50, 50, 0xFF0000);
    auto b = make<Quad>(50, 50, 0xFF0000);
    b->x = 100;
    box->addChild(b);
    a->alpha = 0.5f;
    b->alpha = 0.5f;
    box->alpha = 0.5f;
    auto hidden = quad(200, 0, 50, 50, 0xFF0000);
    hidden->visible = false;
    const auto pic = shot();
    EXPECT_TRUE(near(pic.at(25, 25), {128, 0, 0, 255}, 3)) << pic.at(25, 25);
    EXPECT_TRUE(near(pic.at(125, 25), {64, 0, 0, 255}, 3)) << pic.at(125, 25);
    EXPECT_EQ(pic.at(225, 25), kBlack);
}

TEST_F(Render, AnImageShowsItsTextureStretchedAndTurned) {
    // Four colours in the quarters of an 8 by 8 texture (the software renderer samples a turned
    // texture too coarsely to tell the pixels of a 2 by 2 one apart).
    std::vector<std::uint32_t> px;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            px.push_back(y < 4 ? (x < 4 ? 0xFF0000FF : 0x00FF00FF) : (x < 4 ? 0xFFFFFFFF : 0x0000FFFF));
    auto img = make<Image>(texture(8, 8, px));
    img->smoothing = false;
    img->setWidth(100);
    img->setHeight(100);
    img->x = 100;
    img->y = 100;
    stage->addChild(img);
    auto turned = make<Image>(img->texture());
    turned->smoothing = false;
    turned->scaleX = turned->scaleY = 12.5f;
    turned->pivotX = turned->pivotY = 4;  // the centre, in texture points
    turned->x = 500;
    turned->y = 256;
    turned->rotation = std::numbers::pi_v<float> / 2;  // a quarter turn clockwise
    stage->addChild(turned);
    const auto pic = shot();
    EXPECT_EQ(pic.at(110, 110), kRed);
    EXPECT_EQ(pic.at(190, 110), kGreen);
    EXPECT_EQ(pic.at(110, 190), kWhite);
    EXPECT_EQ(pic.at(190, 190), kBlue);
    EXPECT_EQ(pic.at(95, 95), kBlack);
    // Turned clockwise: the top left corner goes to the top right, and so on round.
    EXPECT_EQ(pic.at(540, 216), kRed);
    EXPECT_EQ(pic.at(540, 296), kGreen);
    EXPECT_EQ(pic.at(460, 296), kBlue);
    EXPECT_EQ(pic.at(460, 216), kWhite);
    EXPECT_EQ(pic.at(500, 200), kBlack) << "the turned image is 100 by 100 about (500, 256)";
}

TEST_F(Render, MirroredAndShearedPicturesLandWhereTheirTransformsSay) {
    std::vector<std::uint32_t> px;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            px.push_back(y < 4 ? (x < 4 ? 0xFF0000FF : 0x00FF00FF) : (x < 4 ? 0xFFFFFFFF : 0x0000FFFF));
    const TexturePtr quarters = texture(8, 8, px);
    std::vector<std::shared_ptr<Image>> images;
    const auto place = [&](Container& parent, float x, float y, float sx, float sy, float turn) {
        auto img = make<Image>(quarters);
        img->smoothing = false;
        img->x = x;
        img->y = y;
        img->scaleX = sx;
        img->scaleY = sy;
        img->rotation = turn;
        parent.addChild(img);
        images.push_back(img);
    };
    place(*stage, 200, 100, -10, 10, 0);     // mirrored left to right
    place(*stage, 400, 180, 10, -10, 0);     // upside down
    place(*stage, 550, 100, -10, -10, 0.5f);  // both, and turned
    auto squashed = make<Container>();
    squashed->x = 150;
    squashed->y = 350;
    squashed->scaleX = 2;  // a turned child of a stretched parent is sheared
    stage->addChild(squashed);
    place(*squashed, 0, 0, 8, 8, 0.6f);
    const auto pic = shot();
    for (const auto& img : images) {
        const struct {
            Point local;
            Color want;
        } probes[] = {{{2, 2}, kRed}, {{6, 2}, kGreen}, {{2, 6}, kWhite}, {{6, 6}, kBlue}};
        for (const auto& p : probes) {
            const Point g = img->localToGlobal(p.local);
            EXPECT_EQ(pic.at(static_cast<int>(g.x), static_cast<int>(g.y)), p.want)
                << "scale " << img->scaleX << ", " << img->scaleY << " turn " << img->rotation << " at " << g.x
                << ", " << g.y;
        }
    }
}

TEST_F(Render, ImageTintAndAlphaApply) {
    auto img = make<Image>(texture(1, 1, {0xFFFFFFFF}));
    img->setWidth(50);
    img->setHeight(50);
    img->color = 0x00FF00;
    img->alpha = 0.5f;
    stage->addChild(img);
    const auto pic = shot();
    EXPECT_TRUE(near(pic.at(25, 25), {0, 128, 0, 255}, 3)) << pic.at(25, 25);
}

TEST_F(Render, ATintStaysWithItsOwnPicture) {
    // A tinted picture, then a sheared one and a plain one from the same texture, in one batch. Its
    // one see-through pixel, in a corner no check looks at, keeps the texture from being opaque:
    // the untinted ones would be copied, in a batch of their own.
    std::vector<std::uint32_t> px(64, 0xFFFFFFFF);
    px.back() = 0xFFFFFF00;
    auto white = texture(8, 8, px);
    auto tinted = make<Image>(white);
    tinted->color = 0x00FF00;
    tinted->scaleX = tinted->scaleY = 5;
    stage->addChild(tinted);
    auto stretched = make<Container>();
    stretched->x = 100;
    stretched->scaleX = 3;
    stage->addChild(stretched);
    auto sheared = make<Image>(white);
    sheared->scaleX = sheared->scaleY = 5;
    sheared->rotation = 0.4f;
    sheared->x = 10;
    stretched->addChild(sheared);
    auto plain = make<Image>(white);
    plain->scaleX = plain->scaleY = 5;
    plain->x = 300;
    stage->addChild(plain);
    const auto pic = shot();
    EXPECT_EQ(r.drawCalls(), 1);
    EXPECT_EQ(pic.at(20, 20), kGreen);
    const Point inSheared = sheared->localToGlobal({4, 4});
    EXPECT_EQ(pic.at(static_cast<int>(inSheared.x), static_cast<int>(inSheared.y)), kWhite);
    EXPECT_EQ(pic.at(320, 20), kWhite);
}

TEST_F(Render, PicturesFromOneSheetGoOutInOneDrawCall) {
    auto sheet = texture(4, 1, {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF});
    for (int i = 0; i < 60; ++i) {
        auto img = make<Image>(sheet->sub({static_cast<float>(i % 4), 0, 1, 1}));
        img->x = static_cast<float>(i * 12);
        img->scaleX = img->scaleY = 10;
        img->rotation = i % 3 == 0 ? 0.3f : 0;
        stage->addChild(img);
    }
    stage->renderFrame(r);
    EXPECT_EQ(r.drawCalls(), 1);
    quad(0, 200, 10, 10, 0xFF0000);  // plain colour after the pictures
    stage->addChildAt(make<Quad>(10, 10), 30);  // and one in the middle of them
    stage->renderFrame(r);
    EXPECT_EQ(r.drawCalls(), 4);
}

TEST_F(Render, APolygonFillsItsOutlineOnly) {
    auto spot = make<Polygon>(std::vector<Point>{{241, 100}, {353, 122}, {356, 156}, {386, 172}, {380, 297},
                                                 {370, 318}, {268, 315}, {228, 275}, {242, 227}},
                              0x00FF00);
    stage->addChild(spot);
    const auto pic = shot();
    EXPECT_EQ(pic.at(300, 200), kGreen);
    EXPECT_EQ(pic.at(375, 290), kGreen);
    EXPECT_EQ(pic.at(200, 150), kBlack) << "nothing is drawn towards the origin";
    EXPECT_EQ(pic.at(120, 50), kBlack);
    EXPECT_EQ(pic.at(235, 240), kBlack) << "the notch stays open";
    spot->clear();
    EXPECT_EQ(shot().at(300, 200), kBlack);
}

// A renderer of its own, drawing into a bigger surface than the stage, as a window would.
struct OwnRenderer {
    explicit OwnRenderer(int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = std::make_unique<Renderer>(SDL_CreateSoftwareRenderer(s), s);
    }
    std::unique_ptr<Renderer> renderer;
};

TEST(RenderViewport, KeepsTheStageOnItsRectangleAroundASnapshotMidFrame) {
    OwnRenderer own(1000, 800);
    Renderer& r = *own.renderer;
    r.setViewport({100, 80, 400, 256}, {800, 512});  // half size, from (100, 80)
    auto left = make<Quad>(400, 512, 0xFF0000);
    auto right = make<Quad>(400, 512, 0x0000FF);
    right->x = 400;
    RenderTexture snapshot(r, 50, 50, 2);  // a high-density one
    test::TempDir dir;
    for (int frame = 0; frame < 2; ++frame) {
        r.beginFrame();
        left->render(r, Matrix{}, 1);
        snapshot.draw(*left);  // taken in the middle of drawing the frame
        right->render(r, Matrix{}, 1);
        r.endFrame();
        ASSERT_TRUE(r.writePng(dir / "frame.png"));
        const test::Picture pic(dir / "frame.png");
        EXPECT_EQ(pic.at(100, 80), kRed) << "frame " << frame;
        EXPECT_EQ(pic.at(299, 335), kRed) << "frame " << frame;
        EXPECT_EQ(pic.at(300, 80), kBlue) << "frame " << frame;
        EXPECT_EQ(pic.at(499, 335), kBlue) << "frame " << frame;
        EXPECT_EQ(pic.at(99, 80), kBlack) << "frame " << frame;
        EXPECT_EQ(pic.at(100, 79), kBlack) << "frame " << frame;
        EXPECT_EQ(pic.at(500, 335), kBlack) << "frame " << frame;
        EXPECT_EQ(pic.at(499, 336), kBlack) << "frame " << frame;
    }
}

TEST(RenderViewport, ScalesEachAxisByItself) {
    OwnRenderer own(1600, 512);
    Renderer& r = *own.renderer;
    r.setViewport({0, 0, 1600, 512}, {800, 512});
    auto stage = make<Stage>(800, 512);
    auto q = make<Quad>(100, 100, 0x0000FF);
    q->x = 100;
    q->y = 100;
    stage->addChild(q);
    test::TempDir dir;
    for (int frame = 0; frame < 2; ++frame) {
        const auto pic = test::screenshot(*stage, r, dir);
        EXPECT_EQ(pic.at(200, 100), kBlue);
        EXPECT_EQ(pic.at(399, 199), kBlue);
        EXPECT_EQ(pic.at(400, 150), kBlack);
        EXPECT_EQ(pic.at(300, 200), kBlack);
    }
}

TEST_F(Render, ARenderTextureKeepsTheSubtreeAsItLookedThen) {
    auto scene = make<Container>();
    auto part = make<Quad>(20, 20, 0xFF0000);
    part->x = 10;
    scene->addChild(part);
    RenderTexture rt(r, 64, 64);
    ASSERT_TRUE(rt.valid());
    rt.draw(*scene);
    part->setColor(0x00FF00);  // changed after the snapshot
    auto snap = make<Image>(rt.texture());
    snap->x = 300;
    snap->y = 100;
    stage->addChild(snap);
    EXPECT_FLOAT_EQ(snap->width(), 64);
    const auto pic = shot();
    EXPECT_EQ(pic.at(315, 105), kRed) << "the snapshot shows the part where it stood";
    EXPECT_EQ(pic.at(305, 105), kBlack);
    EXPECT_EQ(pic.at(335, 125), kBlack);
    rt.clear();
    EXPECT_EQ(shot().at(315, 105), kBlack);
}

TEST_F(Render, ARedrawReplacesWhatTheRenderTextureHeld) {
    // Drawn into again and again, as the cross-fade's snapshot is: nothing of an earlier picture
    // stays, whether the new one hides the whole area or not.
    RenderTexture rt(r, 64, 64, 1, true);
    ASSERT_TRUE(rt.valid());
    auto whole = make<Quad>(64, 64, 0xFF0000);
    rt.redraw(*whole);
    auto small = make<Quad>(20, 20, 0x00FF00);
    small->x = 10;
    auto part = make<Container>();
    part->addChild(small);
    rt.redraw(*part);
    auto snap = make<Image>(rt.texture());
    snap->x = 300;
    snap->y = 100;
    stage->addChild(snap);
    auto pic = shot();
    EXPECT_EQ(pic.at(315, 105), kGreen);
    EXPECT_EQ(pic.at(305, 105), kBlack) << "the earlier picture is gone where the new one draws nothing";
    EXPECT_EQ(pic.at(360, 160), kBlack);
    whole->setColor(0x0000FF);
    rt.redraw(*whole);
    pic = shot();
    EXPECT_EQ(pic.at(315, 105), kBlue);
    EXPECT_EQ(pic.at(363, 163), kBlue);
}

TEST_F(Render, AScreenshotThatCannotBeWrittenSaysSoInOneLine) {
    LogCapture log;
    EXPECT_FALSE(r.writePng(dir / "no such folder" / "shot.png"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("shot.png"));
}

TEST_F(Render, BlendModesCombineWithWhatIsBelow) {
    quad(0, 0, 300, 100, 0x808080);
    const Point at[3][4] = {{{0, 0}, {100, 0}, {100, 100}, {0, 100}},
                            {{100, 0}, {200, 0}, {200, 100}, {100, 100}},
                            {{200, 0}, {300, 0}, {300, 100}, {200, 100}}};
    const Rgba red[4] = {{255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}};
    r.beginFrame();
    stage->render(r, Matrix{}, 1);
    auto white = texture(1, 1, {0xFFFFFFFF});
    r.drawQuad(white.get(), at[0], red, true, BlendMode::Normal);
    r.drawQuad(white.get(), at[1], red, true, BlendMode::Add);
    r.drawQuad(white.get(), at[2], red, true, BlendMode::Multiply);
    r.endFrame();
    ASSERT_TRUE(r.writePng(dir / "blend.png"));
    const test::Picture pic(dir / "blend.png");
    EXPECT_TRUE(near(pic.at(50, 50), {255, 0, 0, 255}, 2)) << pic.at(50, 50);
    EXPECT_TRUE(near(pic.at(150, 50), {255, 128, 128, 255}, 2)) << pic.at(150, 50);
    EXPECT_TRUE(near(pic.at(250, 50), {128, 0, 0, 255}, 2)) << pic.at(250, 50);
}

// An opaque picture drawn untinted at full alpha is copied, not blended, on the screen as into a
// render texture: blending it would show the same pixels, at many times the cost in software.
// Every other picture blends, but one with clear and opaque tiles, drawn straight at full alpha
// without a tint and at its own size, is drawn in parts: copied where it is opaque, left out where
// it is clear, blended in between. Each case draws a picture over shades its edges cut through, and
// the same picture once more blended whole for sure (its source told it is not opaque and has no
// tiles): the two frames must not differ in a single pixel.
// Ring: a 157 by 157 ring, opaque inside a half see-through rim that reaches its picture's edges
// (where the last tiles are narrower), clear in its corners and its hole.
enum class Kind { Rgb, RgbaEveryPixelOpaque, OneTranslucentPixel, Ring };
// Trimmed: a region of the picture trimmed from a frame as large as the stage, its pixels where
// Plain's stand (offset by 4). SheetRegion: a region of it at its own size, its edges off the
// tiles; ClearCorner: a region of nothing but clear pixels.
enum class Place {
    Plain, OffGrid, Stretched, Region, OffGridRegion, Trimmed, Turned, QuarterTurned, Mirrored, SheetRegion, ClearCorner
};
struct CopyCase {
    const char* name;
    Kind kind;
    Place place;
    bool copied;
    float alpha = 1.0f;
    std::uint32_t tint = 0xFFFFFF;
    bool smoothing = true;
    int screenW = 800;  // the window's width, the stage scaled onto it (512 high for 800)
    float intoTexture = 0;  // drawn into a render texture of this scale, which the screen shows
    bool inParts = false;   // drawn in parts by its alpha tiles
    bool opaqueTexture = false;  // the render texture has no alpha channel
};

struct CopyOrBlend : ::testing::TestWithParam<CopyCase> {};

// A 64 by 64 picture of every shade (157 by 157 for the ring), with or without an alpha channel,
// as decoded pixels are uploaded.
int sizeOf(Kind kind) { return kind == Kind::Ring ? 157 : 64; }
std::shared_ptr<TextureSource> shades(Renderer& r, Kind kind) {
    const bool rgb = kind == Kind::Rgb;
    const int n = sizeOf(kind);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, rgb ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGBA32);
    const auto alpha = [&](int x, int y) -> Uint8 {
        if (kind == Kind::OneTranslucentPixel) return x == 5 && y == 5 ? 128 : 255;
        if (kind != Kind::Ring) return 255;
        const double d = std::hypot(x - 78, y - 78);
        return d < 24 || d >= 80 ? 0 : d >= 62 ? 128 : 255;
    };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            static_cast<std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, static_cast<Uint8>(x * 255 / n), static_cast<Uint8>(y * 255 / n),
                            static_cast<Uint8>(255 - x * 127 / n), alpha(x, y));
    auto src = rgb ? r.createTexture(s)
                   : r.createTexture({static_cast<const std::uint8_t*>(s->pixels), static_cast<std::size_t>(s->pitch) * n}, n, n);
    SDL_FreeSurface(s);
    return src;
}

TEST_P(CopyOrBlend, ShowsWhatBlendingWouldShow) {
    const CopyCase& c = GetParam();
    const int screenH = c.screenW * 512 / 800;
    HeadlessPlatform platform({c.screenW, screenH}, {c.screenW, screenH});
    Renderer& r = platform.renderer();
    r.setViewport({0, 0, static_cast<float>(c.screenW), static_cast<float>(screenH)}, {800, 512});
    test::TempDir dir;
    auto stage = make<Stage>(800, 512);
    auto scene = make<Container>();
    // Below it, shades the picture's edges cut through.
    scene->addChild(make<Quad>(200, 200, 0x336699));
    auto bar = make<Quad>(60, 120, 0xF0E010);
    bar->x = bar->y = 40;
    scene->addChild(bar);
    const auto src = shades(r, c.kind);
    ASSERT_TRUE(src);
    const bool opaque = c.kind == Kind::Rgb || c.kind == Kind::RgbaEveryPixelOpaque;
    EXPECT_EQ(src->opaque(), opaque) << "known from its pixels";
    EXPECT_EQ(src->alphaTiles() != nullptr, !opaque) << "clear or opaque somewhere, read as it is uploaded";
    auto whole = std::make_shared<Texture>(src);
    const float n = static_cast<float>(sizeOf(c.kind));
    auto image = make<Image>(c.place == Place::Region          ? whole->sub({10, 12, 40, 40})
                             : c.place == Place::OffGridRegion ? whole->sub({0.5f, 0.5f, n - 1, n - 1})  // drawn as triangles
                             : c.place == Place::Trimmed       ? whole->sub({4, 4, n - 16, n - 16}, {-24, -34, 800, 512})
                             : c.place == Place::SheetRegion   ? whole->sub({13, 5, n - 22, n - 9})
                             : c.place == Place::ClearCorner   ? whole->sub({1, 2, 21, 19})
                                                               : whole);
    image->x = 20;
    image->y = 30;
    image->alpha = c.alpha;
    image->color = c.tint;
    image->smoothing = c.smoothing;
    switch (c.place) {
        case Place::OffGrid: image->x = 20.4f, image->y = 30.6f; break;
        case Place::Stretched:
        case Place::Region: image->scaleX = 1.5f, image->scaleY = 1.25f; break;
        case Place::Turned: image->x = 70, image->rotation = 0.3f; break;
        case Place::QuarterTurned: image->x = 100, image->rotation = static_cast<float>(std::numbers::pi / 2); break;
        case Place::Mirrored: image->x = 100, image->scaleX = -1; break;
        case Place::Trimmed: image->x = image->y = 0; break;
        default: break;
    }
    scene->addChild(image);
    std::unique_ptr<RenderTexture> texture;
    if (c.intoTexture > 0) {
        texture = std::make_unique<RenderTexture>(r, 800, 512, c.intoTexture, c.opaqueTexture);
        stage->addChild(make<Image>(texture->texture()));
    } else {
        stage->addChild(scene);
    }
    // The frame, and how many pictures were copied and drawn in parts for it.
    const auto frame = [&](int& copies, int& inParts) {
        copies = inParts = 0;
        if (texture) {
            const int before = r.copies(), partsBefore = r.inParts();
            texture->redraw(*scene);
            copies = r.copies() - before;
            inParts = r.inParts() - partsBefore;
        }
        const auto shot = test::screenshot(*stage, r, dir);
        if (!texture) copies = r.copies(), inParts = r.inParts();
        return shot;
    };
    int copies = 0, inParts = 0, none = 0, noParts = 0;
    const auto drawn = frame(copies, inParts);
    EXPECT_EQ(copies, c.copied ? 1 : 0);
    EXPECT_EQ(inParts, c.inParts ? 1 : 0);
    src->setOpaque(false);
    src->setAlphaTiles(nullptr);
    const auto blended = frame(none, noParts);
    EXPECT_EQ(none, 0);
    EXPECT_EQ(noParts, 0);
    int differ = 0;
    for (int y = 0; y < 250 * c.screenW / 800; ++y)
        for (int x = 0; x < 250 * c.screenW / 800; ++x) differ += !(drawn.at(x, y) == blended.at(x, y));
    EXPECT_EQ(differ, 0);
    if (c.place == Place::Trimmed && c.kind != Kind::Ring) {
        // The frame's empty rest hides nothing, though the frame spans the whole stage.
        const int at = 150 * c.screenW / 800;
        EXPECT_TRUE(near(drawn.at(at, at), {0x33, 0x66, 0x99, 255}, 1)) << drawn.at(at, at);
    }
    if (c.kind == Kind::OneTranslucentPixel) {
        // Its half see-through pixel (20, 20, 245) over the blue below (51, 102, 153): half of each.
        const Color px = drawn.at(25, 35);
        EXPECT_TRUE(near(px, {35, 61, 199, 255}, 4)) << px;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Render, CopyOrBlend,
    ::testing::Values(
        CopyCase{"Backdrop", Kind::Rgb, Place::Plain, true},
        CopyCase{"EveryPixelOpaqueWithAnAlphaChannel", Kind::RgbaEveryPixelOpaque, Place::Plain, true},
        CopyCase{"OffThePixelGrid", Kind::Rgb, Place::OffGrid, true},
        CopyCase{"Stretched", Kind::Rgb, Place::Stretched, true},
        CopyCase{"StretchedCrisp", Kind::Rgb, Place::Stretched, true, 1.0f, 0xFFFFFF, false},
        CopyCase{"StretchedWithAnAlphaChannel", Kind::RgbaEveryPixelOpaque, Place::Stretched, true},
        CopyCase{"RegionOfASheetStretched", Kind::Rgb, Place::Region, true},
        CopyCase{"RegionOffThePixelGrid", Kind::Rgb, Place::OffGridRegion, true},
        CopyCase{"RegionOffThePixelGridWithAnAlphaChannel", Kind::RgbaEveryPixelOpaque, Place::OffGridRegion, true},
        CopyCase{"OnALargerWindow", Kind::Rgb, Place::Plain, true, 1.0f, 0xFFFFFF, true, 1000},
        CopyCase{"OnALargerWindowCrisp", Kind::Rgb, Place::Plain, true, 1.0f, 0xFFFFFF, false, 1000},
        CopyCase{"RegionOnALargerWindow", Kind::RgbaEveryPixelOpaque, Place::Region, true, 1.0f, 0xFFFFFF, true, 1000},
        // Copied where its pixels are drawn; what lies beneath the rest of its frame still shows.
        CopyCase{"TrimmedInItsFrame", Kind::Rgb, Place::Trimmed, true},
        CopyCase{"TrimmedInItsFrameOnALargerWindow", Kind::RgbaEveryPixelOpaque, Place::Trimmed, true, 1.0f, 0xFFFFFF, true,
                 1000},
        // A sprite trimmed from a sheet with see-through pixels, as atlases are: copied but for the
        // tile of that pixel.
        CopyCase{"TrimmedWithATranslucentPixel", Kind::OneTranslucentPixel, Place::Trimmed, false, 1.0f, 0xFFFFFF, true, 800,
                 0, true},
        // SDL turns a picture into a larger one with see-through corners: a copy would write them.
        CopyCase{"Turned", Kind::RgbaEveryPixelOpaque, Place::Turned, false},
        CopyCase{"TurnedOnALargerWindow", Kind::Rgb, Place::Turned, false, 1.0f, 0xFFFFFF, true, 1000},
        CopyCase{"QuarterTurned", Kind::Rgb, Place::QuarterTurned, false},
        CopyCase{"Mirrored", Kind::RgbaEveryPixelOpaque, Place::Mirrored, false},
        CopyCase{"HalfAlpha", Kind::Rgb, Place::Plain, false, 0.5f},
        CopyCase{"Tinted", Kind::Rgb, Place::Plain, false, 1.0f, 0xFF8040},
        CopyCase{"EveryPixelOpaqueAtHalfAlpha", Kind::RgbaEveryPixelOpaque, Place::Plain, false, 0.5f},
        CopyCase{"OneTranslucentPixel", Kind::OneTranslucentPixel, Place::Plain, false, 1.0f, 0xFFFFFF, true, 800, 0, true},
        CopyCase{"IntoARenderTexture", Kind::Rgb, Place::Plain, true, 1.0f, 0xFFFFFF, true, 800, 1.0f},
        CopyCase{"StretchedIntoAScaledRenderTexture", Kind::RgbaEveryPixelOpaque, Place::Stretched, true, 1.0f, 0xFFFFFF,
                 true, 1000, 1.25f},
        CopyCase{"TurnedIntoARenderTexture", Kind::RgbaEveryPixelOpaque, Place::Turned, false, 1.0f,
                 0xFFFFFF, true, 800, 1.0f},
        CopyCase{"HalfAlphaIntoARenderTexture", Kind::Rgb, Place::Plain, false, 0.5f, 0xFFFFFF, true, 800, 1.0f},
        CopyCase{"TrimmedInItsFrameIntoARenderTexture", Kind::Rgb, Place::Trimmed, true, 1.0f, 0xFFFFFF, true, 800, 1.0f},
        CopyCase{"OneTranslucentPixelIntoARenderTexture", Kind::OneTranslucentPixel, Place::Plain, false, 1.0f, 0xFFFFFF,
                 true, 800, 1.0f, true},
        // Copied inside, left out round it and in its hole, blended in its rim.
        CopyCase{"RingInParts", Kind::Ring, Place::Plain, false, 1.0f, 0xFFFFFF, true, 800, 0, true},
        CopyCase{"RingOffThePixelGridInParts", Kind::Ring, Place::OffGrid, false, 1.0f, 0xFFFFFF, true, 800, 0, true},
        CopyCase{"RingFromASheetInParts", Kind::Ring, Place::SheetRegion, false, 1.0f, 0xFFFFFF, true, 800, 0, true},
        CopyCase{"RingTrimmedInItsFrameInParts", Kind::Ring, Place::Trimmed, false, 1.0f, 0xFFFFFF, true, 800, 0, true},
        CopyCase{"AClearRegionDrawsNothing", Kind::Ring, Place::ClearCorner, false, 1.0f, 0xFFFFFF, true, 800, 0, true},
        CopyCase{"RingIntoARenderTextureInParts", Kind::Ring, Place::Plain, false, 1.0f, 0xFFFFFF, true, 800, 1.0f, true},
        CopyCase{"RingIntoAnOpaqueRenderTextureInParts", Kind::Ring, Place::SheetRegion, false, 1.0f, 0xFFFFFF, true, 800,
                 1.0f, true, true},
        // Scaled, turned, mirrored, tinted or see-through, it blends whole.
        CopyCase{"RingStretched", Kind::Ring, Place::Stretched, false},
        CopyCase{"RingRegionStretched", Kind::Ring, Place::Region, false},
        CopyCase{"RingOnALargerWindow", Kind::Ring, Place::Plain, false, 1.0f, 0xFFFFFF, true, 1000},
        CopyCase{"RingIntoAScaledRenderTexture", Kind::Ring, Place::Plain, false, 1.0f, 0xFFFFFF, true, 800, 1.25f},
        CopyCase{"RingTurned", Kind::Ring, Place::Turned, false},
        CopyCase{"RingQuarterTurned", Kind::Ring, Place::QuarterTurned, false},
        CopyCase{"RingMirrored", Kind::Ring, Place::Mirrored, false},
        CopyCase{"RingAtHalfAlpha", Kind::Ring, Place::Plain, false, 0.5f},
        CopyCase{"RingTinted", Kind::Ring, Place::Plain, false, 1.0f, 0xFF8040},
        CopyCase{"RingOffThePixelGridOfItsPicture", Kind::Ring, Place::OffGridRegion, false}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

// A picture of a scene in the screen's own pixel format, copied onto the screen, shows exactly what
// drawing the scene there shows, to the screen's alpha channel (which blending leaves short of full
// in places); its copy converts nothing.
TEST_F(Render, AScreenFormatPictureOfASceneCopiedShowsTheSceneItself) {
    auto scene = make<Container>();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 800, 512, 32, SDL_PIXELFORMAT_RGB888);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 800; ++x)
            static_cast<std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
                SDL_MapRGB(s->format, static_cast<Uint8>(x), static_cast<Uint8>(y), static_cast<Uint8>(x ^ y));
    auto backdrop = make<Image>(std::make_shared<Texture>(r.createTexture(s)));
    SDL_FreeSurface(s);
    scene->addChild(backdrop);
    std::vector<std::uint32_t> px(32 * 32);
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = 0xF0802000u | static_cast<std::uint32_t>(i % 251);
    auto sprite = make<Image>(texture(32, 32, px));
    sprite->x = 100;
    sprite->y = 60;
    scene->addChild(sprite);
    auto wash = make<Quad>(300, 200, 0x2040F0);
    wash->alpha = 0.3f;
    wash->x = 80;
    wash->y = 40;
    scene->addChild(wash);
    ASSERT_TRUE(scene->covers(Matrix{}, {0, 0, 800, 512}));
    stage->addChild(scene);
    const auto drawn = shot();

    const auto target = r.createScreenTarget(800, 512);
    ASSERT_TRUE(target);
    r.pushTarget(target, 1, false);
    scene->render(r, Matrix{}, 1.0f);
    r.popTarget();
    target->setOpaque(true);
    stage->removeChild(scene.get());
    stage->addChild(make<Image>(std::make_shared<Texture>(target)));
    const auto copied = shot();
    EXPECT_EQ(r.copies(), 1);
    int differ = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 800; ++x) differ += !(drawn.at(x, y) == copied.at(x, y));
    EXPECT_EQ(differ, 0);
    EXPECT_NE(drawn.at(110, 70).a, 255) << "blending left the screen's alpha short of full there";
}

// An opaque picture hides what lies beneath it, so that is not drawn at all; a region trimmed from
// its frame hides only where its pixels are drawn, not the empty rest of the frame.
TEST_F(Render, AnOpaquePictureTrimmedInItsFrameHidesOnlyWhereItIsDrawn) {
    quad(0, 0, 800, 512, 0xFF0000);
    auto sheet = texture(4, 4, std::vector<std::uint32_t>(16, 0x0000FFFF));
    ASSERT_TRUE(sheet->source()->opaque());
    // Its 4 by 4 pixels stand at (100, 50) of an 800 by 512 frame.
    auto framed = make<Image>(sheet->sub({0, 0, 4, 4}, {-100, -50, 800, 512}));
    stage->addChild(framed);
    auto whole = make<Image>(sheet);
    whole->x = 200;
    whole->y = 200;
    stage->addChild(whole);
    const auto pic = shot();
    EXPECT_EQ(pic.at(101, 51), kBlue);
    EXPECT_EQ(pic.at(10, 10), kRed) << "beneath the empty rest of the frame";
    EXPECT_EQ(pic.at(201, 201), kBlue);
    whole->scaleX = 200;
    whole->scaleY = 128;
    whole->x = whole->y = 0;
    EXPECT_EQ(shot().at(10, 10), kBlue) << "a picture over the whole stage hides all of it";
}

// The frame's clear to black waits for its first picture, and is left out when that picture is
// copied over the whole screen: every frame still shows only what it draws, black elsewhere, never
// what the frame before left.
struct ClearCase {
    const char* name;
    float x, y;          // where the full-stage backdrop stands
    float alpha;
    int screenW, screenH;  // the window, the stage shown at viewport (0, 0)-(vw, vh)
    int vw, vh;
};
struct FrameClear : ::testing::TestWithParam<ClearCase> {};

TEST_P(FrameClear, NothingOfTheFrameBeforeShows) {
    const ClearCase& c = GetParam();
    HeadlessPlatform platform({c.screenW, c.screenH}, {c.screenW, c.screenH});
    Renderer& r = platform.renderer();
    r.setViewport({0, 0, static_cast<float>(c.vw), static_cast<float>(c.vh)}, {800, 512});
    test::TempDir dir;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 800, 512, 24, SDL_PIXELFORMAT_RGB24);
    std::memset(s->pixels, 0x80, static_cast<std::size_t>(s->pitch) * 512);
    auto backdrop = make<Image>(std::make_shared<Texture>(r.createTexture(s)));
    SDL_FreeSurface(s);
    // The frame before: white everywhere, the bars too.
    SDL_SetRenderDrawColor(r.sdl(), 255, 255, 255, 255);
    SDL_RenderSetViewport(r.sdl(), nullptr);
    SDL_RenderClear(r.sdl());
    auto stage = make<Stage>(800, 512);
    backdrop->x = c.x;
    backdrop->y = c.y;
    backdrop->alpha = c.alpha;
    stage->addChild(backdrop);
    const auto pic = test::screenshot(*stage, r, dir);
    const int grey = static_cast<int>(std::lround(0x80 * c.alpha));
    int stale = 0, wrong = 0;
    for (int y = 0; y < c.screenH; ++y)
        for (int x = 0; x < c.screenW; ++x) {
            const Color px = pic.at(x, y);
            stale += px.r == 255;
            // Inside the backdrop's place on the screen its grey, elsewhere black (either along
            // its edges, which SDL rounds to whole pixels).
            const float sx = static_cast<float>(x) * 800.0f / static_cast<float>(c.vw);
            const float sy = static_cast<float>(y) * 512.0f / static_cast<float>(c.vh);
            if (std::abs(sx - c.x) < 1.5f || std::abs(sy - c.y) < 1.5f) continue;
            const bool inside = x < c.vw && y < c.vh && sx >= c.x && sy >= c.y;
            const auto g = static_cast<std::uint8_t>(grey);
            wrong += !near(px, inside ? Color{g, g, g, 255} : kBlack, 1);
        }
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(r.copies(), c.alpha >= 1.0f ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Render, FrameClear,
                         ::testing::Values(ClearCase{"CopiedOverTheScreen", 0, 0, 1.0f, 800, 512, 800, 512},
                                           ClearCase{"OnALargerWindow", 0, 0, 1.0f, 1000, 640, 1000, 640},
                                           ClearCase{"OnePixelOff", 1, 0, 1.0f, 800, 512, 800, 512},
                                           ClearCase{"OffThePixelGrid", 0, 1.5f, 1.0f, 800, 512, 800, 512},
                                           ClearCase{"HalfAlpha", 0, 0, 0.5f, 800, 512, 800, 512},
                                           ClearCase{"WithBarsBeside", 0, 0, 1.0f, 900, 512, 800, 512}),
                         [](const ::testing::TestParamInfo<ClearCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Text fields

// A one-glyph font: "A" is a solid 10 by 20 block.
std::shared_ptr<text::BitmapFont> blockFont() {
    static std::vector<std::uint8_t> page;
    if (page.empty()) {
        test::TempDir dir;
        EXPECT_TRUE(test::savePng(dir / "page.png", 16, 32, test::solid(0xFFFFFFFF)));
        std::ifstream in(dir / "page.png", std::ios::binary);
        page.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto font = text::BitmapFont::parse(
        R"(<font><info face="CoreBlock" size="20"/><common lineHeight="20" base="16" scaleW="16" scaleH="32"/>
           <chars><char id="65" x="0" y="0" width="10" height="20" xoffset="0" yoffset="0" xadvance="12"/></chars></font>)");
    font->setPageImage(page);
    return font;
}

TEST_F(Render, ATextFieldDrawsItsGlyphsInItsBox) {
    TextField::fonts().add(blockFont());
    auto field = make<TextField>(200, 40, "AA", "CoreBlock", 20, 0xFF0000);
    field->setAlign(TextHAlign::Left, TextVAlign::Top);
    field->x = 100;
    field->y = 100;
    stage->addChild(field);
    const auto pic = shot();
    EXPECT_EQ(pic.at(105, 110), kRed);
    EXPECT_EQ(pic.at(117, 110), kRed);
    EXPECT_EQ(pic.at(111, 110), kBlack) << "the gap between the glyphs";
    EXPECT_EQ(pic.at(125, 110), kBlack);
    EXPECT_EQ(field->textBounds(), (Rect{0, 0, 22, 20}));
}

TEST_F(Render, ATextFieldWithAnUnknownFaceDrawsNothingAndSaysSo) {
    LogCapture log;
    auto field = make<TextField>(200, 40, "AA", "NoSuchFace", 20);
    stage->addChild(field);
    const auto pic = shot();
    EXPECT_EQ(pic.at(100, 20), kBlack);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("NoSuchFace"));
}

}  // namespace
}  // namespace vel
