// A cross-fade draws its full pictures ahead, in frames that draw nothing else: the room being left
// into the snapshot while the next room loads beneath it, and the next room once, which the fade's
// frames then copy while it looks the same. What the player sees must not change: every frame shows
// the pixels the rooms themselves would draw, and a room that changes after its picture was taken
// is drawn again.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "PlayFixture.hpp"
#include "engine/display/Image.hpp"
#include "screens/Scene.hpp"
#include "screens/ingamescreens/RoomView.hpp"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;

class CrossFadePictures : public PlayFixture {
protected:
    // The screen as the next frame draws it, every channel the screenshot keeps (its alpha too, which
    // the player never sees).
    std::string screen(const std::string& tag) {
        const fs::path file = dataDir / (tag + ".png");
        EXPECT_TRUE(game->screenshot(file));
        SDL_Surface* s = IMG_Load(file.c_str());
        EXPECT_TRUE(s);
        if (!s) return {};
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        std::string out;
        for (int y = 0; y < rgba->h; ++y)
            out.append(static_cast<const char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                       static_cast<std::size_t>(rgba->w) * 4);
        SDL_FreeSurface(rgba);
        return out;
    }
    // Red, green and blue of a screen(): the snapshot keeps no alpha channel, so that it blends at
    // part alpha as cheaply as can be; the screen shows it with its alpha full.
    static std::string rgb(const std::string& rgba) {
        std::string out;
        out.reserve(rgba.size() / 4 * 3);
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) out.append(rgba, i, 3);
        return out;
    }
    // Leaves the room on screen for `to` by a cross-fade, as a room's way out does.
    Scene* crossFadeTo(const char* to) {
        Scene* old = scene();
        EXPECT_TRUE(roomview::asRoom(old));
        EXPECT_TRUE(manager().LoadSceneAlphaFade(to, [old] { old->Exit(false); }));
        return old;
    }
    // The first picture of `o`, depth first, that is shown and smaller than the stage.
    static vel::Image* smallPicture(vel::DisplayObject* o) {
        if (auto* i = dynamic_cast<vel::Image*>(o); i && i->visible && i->alpha > 0 && i->width() < 400 && i->height() < 300)
            return i;
        if (auto* c = dynamic_cast<vel::Container*>(o); c && c->visible)
            for (const auto& ch : c->children())
                if (auto* f = smallPicture(ch.get())) return f;
        return nullptr;
    }
};

// For a screen of the stage's own size, and for a smaller one (whose snapshot has fewer pixels than
// the stage and is stretched onto it, while the room's picture keeps one pixel for each of the
// screen's).
struct CrossFadeFrames : CrossFadePictures, ::testing::WithParamInterface<vel::Size> {};

TEST_P(CrossFadeFrames, EveryFrameShowsWhatTheRoomsThemselvesDraw) {
    game = std::make_unique<testkit::HeadlessGame>(testkit::Options{dataDir, mediaFolder(), GetParam(), nullptr});
    play("RaftBox");
    game->wait(1.5);
    ASSERT_EQ(sceneName(), "RaftBox");
    Scene* old = crossFadeTo("Raft");
    auto* snapshot = dynamic_cast<vel::Image*>(game->find("crossFadeSnapshot"));
    ASSERT_TRUE(snapshot);
    // Frame 30 shows the snapshot in the old room's place; then the fade, a third, two thirds, the last.
    int frame = 0;
    const auto until = [&](int at) {
        while (frame < at) {
            game->frame();
            ++frame;
        }
    };
    while (old->alpha > 0 && frame < 40) until(frame + 1);
    ASSERT_EQ(frame, 30) << "the swap comes half a second in";
    ASSERT_FLOAT_EQ(snapshot->alpha, 1.0f);
    const std::string swapped = screen("swapped");
    snapshot->visible = false;
    old->alpha = 1;
    if (snapshot->texture()->scale() == 1.0f)
        EXPECT_TRUE(rgb(swapped) == rgb(screen("old"))) << "the snapshot shows the old room as it is";
    snapshot->visible = true;
    old->alpha = 0;
    for (const int at : {50, 70, 89}) {
        until(at);
        ASSERT_EQ(manager().prevLoaded(), old) << "frame " << at;
        Scene* room = scene();
        ASSERT_TRUE(room->hasStandIn()) << "frame " << at << ": the fade copies the room's picture";
        if (at == 70) {
            // The room changes during the fade: from now on its picture no longer stands for it.
            vel::Image* moved = smallPicture(room);
            ASSERT_TRUE(moved);
            moved->x += 23;
        }
        const std::string shown = screen("shown");
        const auto picture = room->standIn();
        const std::uint64_t digest = room->standInDigest();
        room->setStandIn(nullptr, 0);
        EXPECT_TRUE(shown == screen("direct")) << "frame " << at << ": the copy is the room's own picture, to its alpha";
        room->setStandIn(picture, digest);
    }
    until(92);
    EXPECT_EQ(manager().prevLoaded(), nullptr);
    EXPECT_FALSE(scene()->hasStandIn()) << "once the fade is over the room draws itself";
}

INSTANTIATE_TEST_SUITE_P(Screens, CrossFadeFrames, ::testing::Values(vel::Size{800, 512}, vel::Size{600, 384}),
                         [](const ::testing::TestParamInfo<vel::Size>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

TEST_F(CrossFadePictures, AnOldRoomThatChangesAfterItsEarlyPictureIsTakenAgainAtTheSwap) {
    play("RaftBox");
    game->wait(1.5);
    Scene* old = crossFadeTo("Raft");
    auto* snapshot = dynamic_cast<vel::Image*>(game->find("crossFadeSnapshot"));
    ASSERT_TRUE(snapshot);
    const vel::TextureSource& pixels = *snapshot->texture()->source();
    const std::uint64_t before = pixels.version();
    game->wait(0.25);
    ASSERT_GT(pixels.version(), before) << "the old room was drawn into the snapshot while the next room loaded";
    vel::Image* moved = smallPicture(old);
    ASSERT_TRUE(moved) << "the box has a small picture to move";
    moved->x += 37;
    moved->y += 11;
    for (int frame = 15; frame < 30; ++frame) game->frame();
    ASSERT_FLOAT_EQ(snapshot->alpha, 1.0f);
    const std::string shown = screen("shown");
    snapshot->visible = false;
    old->alpha = 1;
    const std::string drawn = screen("drawn");
    EXPECT_TRUE(rgb(shown) == rgb(drawn)) << "the snapshot shows the picture where it lies now";
}

}  // namespace
}  // namespace vellorin::testing
