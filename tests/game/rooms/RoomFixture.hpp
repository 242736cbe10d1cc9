#pragma once
// Play in the rooms: items seeded into the saved inventory and armed by tapping them in
// the bar as a player would, taps that land on the room itself (not on a heads-up layer above it),
// what the narration bar says, which effects, songs and beds sound, and where a way out leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../shell/PlayFixture.hpp"
#include "engine/app/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Polygon.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin::testing {

// The plan a room registered under its class name: for a test that reads a room's table without
// building the room (and so without the room's class).
inline const MediaPlan& planOf(std::string_view room) {
    if (const MediaPlan* plan = PlanRegistry::find(room)) return *plan;
    throw std::runtime_error("no plan named " + std::string(room));
}

class RoomPlay : public PlayFixture {
protected:
    // Resumes play in `room` and waits until the fade-in from black is over and the effects are in.
    void enter(const std::string& room) {
        play(room);
        untilTheBlackIsGone();
        const SoundManager& effects = game->game().SoundFXObj->soundManager;
        for (int i = 0; i < 300 && !effects.soundIsAdded("Powm"); ++i) game->frame();
        ASSERT_TRUE(effects.soundIsAdded("Powm"));
    }
    // Steps frame by frame until the room on screen has laid its background `key`.
    void untilBuilt(const std::string& key) {
        for (int i = 0; i < 60 && !pictureOf(key); ++i) game->frame();
        ASSERT_TRUE(pictureOf(key)) << key;
    }
    // The first moment after a resume at which taps reach the room.
    void untilTheBlackIsGone() {
        for (int i = 0; i < 300 && manager().BlackOutRect->parent(); ++i) game->frame();
        ASSERT_FALSE(manager().BlackOutRect->parent());
    }

    // The record of `room` holds exactly these rows from the next launch on; no rows, no record (also
    // when an earlier entry of the same test wrote one).
    template <class V>
    void reseed(const std::string& room, const std::vector<std::pair<const char*, V>>& rows) {
        if (rows.empty()) seed(room, vel::Value());
        else seedRecord(room, rows);
    }

    // The saved inventory holds these items, in slots 0, 1, ... (before launch).
    void seedItems(std::initializer_list<std::string_view> items) {
        std::string unknown;
        const auto entries = testkit::savedInventory({items.begin(), items.end()}, &unknown);
        ASSERT_TRUE(entries) << unknown;
        seed("Inventory", *entries);
    }

    bool holds(std::string_view item) { return bag().holds(item); }
    std::string armedItem() { return bag().armedItemName(); }

    // Taps the item in the bar, as a player would, until it is armed.
    void arm(std::string_view item) {
        for (int i = 0; i < 6 && !bag().isArmed(item); ++i) {
            const auto p = bag().nextTapFor(item);
            ASSERT_TRUE(p) << item << " is not in the bar";
            game->tap(*p);
            game->wait(0.3);
        }
        ASSERT_TRUE(bag().isArmed(item)) << item;
    }

    // A stage point inside the live hotspot `name`, in no other live hotspot, where a touch reaches
    // the room (not the narration bar, the inventory, the menu button or the back arrow).
    vel::Point at(const std::string& name) { return atOver(name, {}); }
    // The same, but the point may also lie in the hotspots `under` (those the room tests after `name`,
    // such as a catch-all it lies over).
    vel::Point atOver(const std::string& name, std::initializer_list<std::string_view> under);
    void tapOn(const std::string& hotspot) { game->tap(at(hotspot)); }
    // A stage point inside the live hotspot `name` and outside `before` (the hotspots the room tests
    // before it; `name` itself among them is ignored), where a touch reaches the room: for a hotspot
    // that lies wholly inside a later one.
    vel::Point atFirst(const std::string& name, std::initializer_list<std::string> before) {
        const vel::Polygon* target = liveShape(name);
        if (!target) return {};
        std::vector<const vel::Polygon*> earlier;
        for (const auto& b : before)
            if (const vel::Polygon* s = liveShape(b, false); s && s != target) earlier.push_back(s);
        if (const auto p = pointOutside(*target, earlier)) return *p;
        ADD_FAILURE() << "no point of " << name << " outside the hotspots before it";
        return {};
    }
    // A stage point of `target`, on a grid over it, outside every one of `earlier`, where a touch
    // reaches the room.
    std::optional<vel::Point> pointOutside(const vel::Polygon& target, const std::vector<const vel::Polygon*>& earlier);
    void tapFirst(const std::string& hotspot, std::initializer_list<std::string> before) {
        game->tap(atFirst(hotspot, before));
    }
    void tapBack() {
        const auto p = game->backButtonPoint();
        ASSERT_TRUE(p) << "no back arrow in " << sceneName();
        game->tap(*p);
    }
    // Closes the open book or document with the back arrow and waits out the base's fade.
    void closeTheBook() {
        tapBack();
        game->wait(0.55);
        ASSERT_FALSE(busy());
    }
    // Leaves play through the heads-up menu button, as a player would.
    void tapMenuButton() {
        const vel::DisplayObject* button = game->find("menuButton");
        ASSERT_TRUE(button);
        const vel::Rect b = button->boundsIn(nullptr);
        game->tap({b.x + b.w / 2, b.y + b.h / 2});
    }
    bool reachesRoom(vel::Point p);

    // Ends the program and forgets everything it stored: the next launch starts from nothing.
    void freshGame() {
        game->quit();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        std::filesystem::create_directories(dataDir);
    }

    // A quiet narration bar for the next tap.
    void hushLine();

    // The ids that `player` ("sfx", "music", "ambient") plays now.
    std::vector<std::string> sounding(const std::string& player) {
        std::vector<std::string> ids;
        for (const auto& s : game->sounds())
            if (s["player"] == player) ids.push_back(s["id"].get<std::string>());
        return ids;
    }
    bool sounds(const std::string& player, const std::string& id) {
        const auto ids = sounding(player);
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    double positionOf(const std::string& player, const std::string& id) {
        for (const auto& s : game->sounds())
            if (s["player"] == player && s["id"] == id) return s["position"].get<double>();
        return -1;
    }
    // The level `player` plays `id` at now; -1 while it does not play.
    double volumeOf(const std::string& player, const std::string& id) {
        for (const auto& s : game->sounds())
            if (s["player"] == player && s["id"] == id) return s["volume"].get<double>();
        return -1;
    }
    // How many times the song `id` plays through, from now until it stops.
    int passesOf(const std::string& id) {
        int passes = 0;
        double last = -1;
        for (int i = 0; i < 60 * 60; ++i) {
            const double pos = positionOf("music", id);
            if (pos < 0) break;
            if (pos < last - 1000 || last < 0) ++passes;
            last = pos;
            game->frame();
        }
        return passes;
    }
    Music& music() { return *game->game().MusicObj; }
    Ambient& ambient() { return *game->game().AmbientObj; }

    // The picture of the room named after its texture key, and whether it shows.
    vel::DisplayObject* pictureOf(const std::string& key);
    bool shows(const std::string& key) {
        const vel::DisplayObject* o = pictureOf(key);
        return o && o->visible && o->alpha > 0;
    }
    std::vector<std::string> liveHotspots();
    // The live hotspots of the room on screen with their outlines, in the order laid (none without a room).
    struct Outline {
        std::string name;
        const vel::Polygon* shape;
    };
    std::vector<Outline> liveOutlines();
    // The room on screen as a display container, its back arrow and a picture of its plan (nullptr when
    // there is none).
    vel::Container* roomView();
    vel::DisplayObject* backArrow();
    const PlanPicture* plannedPicture(const std::string& key);
    bool live(const std::string& hotspot) {
        const auto names = liveHotspots();
        return std::find(names.begin(), names.end(), hotspot) != names.end();
    }
    std::string text(const std::string& key, const std::string& room = {}) {
        return game->game().SavedGame.game(room.empty() ? sceneName() : room).get(key).asString();
    }
    vel::MapPtr recordOf(const std::string& room) { return game->game().SavedGame.record(room); }
    // The room on screen, for helpers that return a value; with none the case fails (by a throw) alone.
    Room& theRoom();
    bool busy();
    // For helpers that return a value, where an ASSERT cannot end the case: the record of `room`, the
    // picture `key`, the picture `key` as a `T`; a missing one throws, which fails that case alone, not
    // the whole test program.
    vel::MapPtr recordNamed(const std::string& room) {
        if (vel::MapPtr r = recordOf(room)) return r;
        throw std::runtime_error("no record " + room);
    }
    vel::DisplayObject& pictureNamed(const std::string& key) {
        if (vel::DisplayObject* o = pictureOf(key)) return *o;
        throw std::runtime_error("no picture " + key + " in " + sceneName());
    }
    template <class T>
    T& pictureAs(const std::string& key) {
        if (auto* o = dynamic_cast<T*>(&pictureNamed(key))) return *o;
        throw std::runtime_error("the picture " + key + " is of another kind");
    }

    // Taps `p` and checks the way out: a cross-fade to `target` when that room is in the build, else the
    // request for it (a room of an area this program does not link) while this room stays on screen
    // and keeps answering.
    void expectWayOut(vel::Point p, const std::string& target);
    // Where the room's plan names the way out a tap at `p` takes (PlanHotspot::leadsTo), it names
    // `target`: the words the art writes there name the room the tap leads to.
    void expectPlannedWay(vel::Point p, const std::string& target);

    // Taps `p` and checks a black cut to `target`: the black rectangle comes over everything, the room
    // changes at full black half a second in, and the view comes back over the next half second. A
    // target not in the build is asked for while this room stays.
    void expectBlackCut(vel::Point p, const std::string& target) {
        expectPlannedWay(p, target);
        const std::string here = sceneName();
        testkit::RoomRequests asked;
        game->tap(p);
        if (!GamePlayHandler::hasScene(target)) {
            EXPECT_EQ(sceneName(), here);
            EXPECT_EQ(asked.last(), target) << "from " << here;
            return;
        }
        const vel::Quad& black = *manager().BlackOutRect;
        ASSERT_TRUE(black.parent()) << "no black cut from " << here;
        EXPECT_EQ(black.parent()->childIndex(&black), static_cast<int>(black.parent()->children().size()) - 1);
        EXPECT_FALSE(game->find("crossFadeSnapshot"));
        EXPECT_EQ(sceneName(), target);
        game->wait(0.55);
        EXPECT_FALSE(manager().prevLoaded()) << here << " is still there at full black";
        game->wait(0.55);
        EXPECT_FALSE(black.parent());
    }

    // Each way out of `room`, from a fresh entry: a tap on its hotspot leads to its target in silence.
    void expectSilentWaysOut(const std::string& room, std::span<const std::pair<const char*, const char*>> ways) {
        for (const auto& [hotspot, target] : ways) {
            SCOPED_TRACE(hotspot);
            enter(room);
            expectWayOut(at(hotspot), target);
            EXPECT_TRUE(sounding("sfx").empty());
        }
    }
    // The back arrow leads to `target`, with its effect.
    void expectBackArrowTo(const std::string& target) {
        const auto back = game->backButtonPoint();
        ASSERT_TRUE(back);
        expectWayOut(*back, target);
        EXPECT_TRUE(sounds("sfx", "Powm"));
    }
    // The line each hotspot gives at a tap (none may be empty), the bar hushed after each.
    std::vector<std::string> linesOf(std::initializer_list<const char*> hotspots) {
        std::vector<std::string> lines;
        for (const char* h : hotspots) {
            tapOn(h);
            lines.push_back(line());
            EXPECT_FALSE(lines.back().empty()) << h;
            hushLine();
        }
        return lines;
    }

    Room* room() { return game->room(); }

    // The shape of the live hotspot `name` (a failure when it is not live and `needed`).
    const vel::Polygon* liveShape(const std::string& name, bool needed = true);

private:
    static bool isIn(const vel::DisplayObject* o, const vel::DisplayObject* ancestor) {
        for (; o; o = o->parent())
            if (o == ancestor) return true;
        return false;
    }
};

}  // namespace vellorin::testing
