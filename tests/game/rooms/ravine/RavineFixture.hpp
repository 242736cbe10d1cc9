#pragma once
// Play in the ravine's rooms: the helpers its tests share on top of the common room fixture.
#include <string>

#include "../RoomFixture.hpp"
#include "engine/display/MovieClip.hpp"

namespace vellorin::testing {

class RavinePlay : public RoomPlay {
protected:
    // Steps frame by frame while the room is busy, for at most `seconds`; the frames it took.
    int untilFree(double seconds = 8) {
        int frames = 0;
        for (; room() && busy() && frames < seconds * 60; ++frames) game->frame();
        EXPECT_TRUE(room() && !busy()) << "still busy after " << seconds << " s";
        return frames;
    }
    // The stage point of `local` in the frame of the display object named `name`.
    vel::Point pointIn(const std::string& name, vel::Point local) {
        vel::DisplayObject* o = pictureOf(name);
        if (!o) {
            ADD_FAILURE() << "no " << name;
            return {};
        }
        return o->localToGlobal(local);
    }
    // A point of the live hotspot `name` where a touch reaches the room, whatever other hotspots lie
    // there too: for a spot tested before the one it lies in.
    vel::Point within(const std::string& name) {
        for (const auto& h : liveOutlines()) {
            if (h.name != name) continue;
            const vel::Rect b = h.shape->boundsIn(nullptr);
            for (int j = 1; j < 20; ++j)
                for (int i = 1; i < 20; ++i) {
                    const vel::Point p{b.x + b.w * i / 20.0f, b.y + b.h * j / 20.0f};
                    if (h.shape->containsGlobal(p) && reachesRoom(p)) return p;
                }
        }
        ADD_FAILURE() << "no point of " << name;
        return {};
    }
    vel::MovieClip* clipOf(const std::string& prefix) { return dynamic_cast<vel::MovieClip*>(pictureOf(prefix)); }
    // The texture the picture named `key` shows.
    const vel::Texture* textureOf(const std::string& key) {
        auto* img = dynamic_cast<vel::Image*>(pictureOf(key));
        return img ? img->texture().get() : nullptr;
    }
    // Another room's record holds `key` = `word` (compared as the rooms compare).
    bool holdsWord(const std::string& room, const std::string& key, const vel::Value& word) {
        return vel::looseEquals(stored(room).get(key), word);
    }
    // Every line is there and none says what another says.
    static void expectDistinct(const std::vector<std::string>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_FALSE(lines[i].empty()) << i;
            for (std::size_t j = i + 1; j < lines.size(); ++j) EXPECT_NE(lines[i], lines[j]) << i << " " << j;
        }
    }
    // Quits and starts over on an empty saved game (for a loop of cases in one test).
    void freshGame() {
        game->quit();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
    // A call on the game's own clock, outside every room, `seconds` from now: whether it ran.
    std::shared_ptr<bool> outsideCall(double seconds) {
        auto ran = std::make_shared<bool>(false);
        game->game().juggler().delayedCall(seconds, [ran] { *ran = true; });
        return ran;
    }
};

}  // namespace vellorin::testing
