// The play fixtures' parts that reach into the room on screen (through RoomView.hpp) and the narration
// bar, built once for every program that plays, so that a change to those headers rebuilds this file
// (the narration bar's) or none (the room base's) and not every test.
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/rooms/RoomFixture.hpp"
#include "game/rooms/chambers/ChambersFixture.hpp"
#include "game/shell/StandInPlay.hpp"
#include "screens/hud/GoBackButton.hpp"
#include "screens/hud/ReadOut.hpp"
#include "screens/Scene.hpp"
#include "screens/ingamescreens/RoomView.hpp"

namespace vellorin::testing {

// A hidden bar reads as an empty string, so words left over in it never count as being on screen.
std::string PlayFixture::line() {
    const ReadOut& r = *manager().ReadOutObj;
    return r.shown() ? r.text() : std::string();
}

// The first live hotspot of that name decides. No room or no such hotspot gives nullopt, while a
// live one whose outline matches no planned row gives "?", so a test can tell "not there" from
// "there in an unplanned shape".
std::optional<std::string> PlayFixture::form(const std::string& name) {
    Room* room = game->room();
    if (!room) return std::nullopt;
    for (const auto& h : roomview::liveHotspots(*room)) {
        if (h.name != name) continue;
        // The plan can hold several rows under one name, one for each state, so the exact outline
        // picks the row.
        for (const auto& planned : roomview::plan(*room).hotspots)
            if (planned.name == name && planned.outline == h.shape->points()) return planned.state;
        return "?";
    }
    return std::nullopt;
}

// Names in `under` may overlap the point; any other live hotspot there rules it out. Failure is
// recorded and the origin returned when no point is left.
vel::Point RoomPlay::atOver(const std::string& name, std::initializer_list<std::string_view> under) {
    const vel::Polygon* target = liveShape(name);
    if (!target) return {};
    const auto live = roomview::liveHotspots(theRoom());
    const vel::Rect b = target->boundsIn(nullptr);
    // Steps run from 1 to 39 fortieths, which leaves out the box's edges: a box 80 wide is probed
    // at 2, 4, up to 78 from its left.
    constexpr int n = 40;
    for (int j = 1; j < n; ++j)
        for (int i = 1; i < n; ++i) {
            const vel::Point p{b.x + b.w * static_cast<float>(i) / n, b.y + b.h * static_cast<float>(j) / n};
            if (!target->containsGlobal(p)) continue;
            // Shapes are compared by pointer, so a second hotspot with the target's own name
            // blocks the point too, unless `under` lists it.
            if (std::any_of(live.begin(), live.end(), [&](const auto& h) {
                    return h.shape != target && std::find(under.begin(), under.end(), h.name) == under.end() &&
                           h.shape->containsGlobal(p);
                }))
                continue;
            if (reachesRoom(p)) return p;
        }
    ADD_FAILURE() << "no free point of " << name;
    return {};
}

// Climbs from the object hit to the scene: something drawn over the room, outside its tree, ends
// the climb without meeting it. Hitting nothing also gives false.
bool RoomPlay::reachesRoom(vel::Point p) {
    const vel::DisplayObject* hit = game->engine().stage().hitTest(p);
    for (const vel::DisplayObject* o = hit; o; o = o->parent())
        if (o == scene()) {
            // The back button can sit inside the scene, yet a tap on it is not a tap on the room.
            const vel::DisplayObject* back = roomview::backButton(theRoom());
            return !back || !isIn(hit, back);
        }
    return false;
}

void RoomPlay::hushLine() {
    manager().ReadOutObj->HideReadOut();
    game->wait(0.3);
}

vel::DisplayObject* RoomPlay::pictureOf(const std::string& key) {
    vel::Container* view = roomView();
    return view ? findIn(view, key) : nullptr;
}

std::vector<std::string> RoomPlay::liveHotspots() {
    std::vector<std::string> names;
    if (Room* r = room())
        for (const auto& h : roomview::liveHotspots(*r)) names.push_back(h.name);
    return names;
}

std::vector<RoomPlay::Outline> RoomPlay::liveOutlines() {
    std::vector<Outline> outlines;
    if (Room* r = room())
        for (const auto& h : roomview::liveHotspots(*r)) outlines.push_back({h.name, h.shape});
    return outlines;
}

vel::Container* RoomPlay::roomView() {
    Room* r = room();
    return r ? &roomview::asScene(*r) : nullptr;
}

vel::DisplayObject* RoomPlay::backArrow() {
    Room* r = room();
    return r ? roomview::backButton(*r) : nullptr;
}

const PlanPicture* RoomPlay::plannedPicture(const std::string& key) {
    Room* r = room();
    return r ? roomview::plan(*r).picture(key) : nullptr;
}

// Throws because a reference cannot stand for "no room"; callers that can do without a room ask
// room() instead.
Room& RoomPlay::theRoom() {
    if (Room* r = room()) return *r;
    throw std::runtime_error("no room on screen");
}

bool RoomPlay::busy() { return roomview::busy(theRoom()); }

// Checks only what the plan states: no room, no hotspot at the point or an empty leadsTo passes
// silently.
void RoomPlay::expectPlannedWay(vel::Point p, const std::string& target) {
    Room* r = room();
    if (!r) return;
    const std::string name = roomview::hitAt(*r, p);
    for (const auto& h : roomview::liveHotspots(*r)) {
        // Hotspots can share a name, so only those that cover the point are compared with the
        // plan.
        if (h.name != name || !h.shape->containsGlobal(p)) continue;
        for (const auto& row : roomview::plan(*r).hotspots)
            if (row.name == name && row.outline == h.shape->points() && !row.leadsTo.empty())
                EXPECT_EQ(row.leadsTo, target) << roomview::className(*r) << "'s plan says " << name << " leads elsewhere";
    }
}

void RoomPlay::expectWayOut(vel::Point p, const std::string& target) {
    // Must come before the tap, which may replace the room whose plan is read.
    expectPlannedWay(p, target);
    const std::string here = sceneName();
    testkit::RoomRequests asked;
    game->tap(p);
    // A target with a scene must be showing straight after the tap, its cross-fade still running,
    // so no wait may come between.
    if (GamePlayHandler::hasScene(target)) {
        EXPECT_EQ(sceneName(), target) << "from " << here;
        EXPECT_TRUE(game->find("crossFadeSnapshot")) << "not a cross-fade from " << here << " to " << target;
    } else {
        // Without a scene for the target the room stays, the request is the only trace of the way
        // out, and the room must still take taps.
        EXPECT_EQ(sceneName(), here);
        EXPECT_EQ(asked.last(), target) << "from " << here;
        EXPECT_TRUE(roomView() && roomView()->touchable);
    }
}

// With `needed` false a missing hotspot is an ordinary answer, null, and not a test failure.
const vel::Polygon* RoomPlay::liveShape(const std::string& name, bool needed) {
    Room* r = room();
    if (r)
        for (const auto& h : roomview::liveHotspots(*r))
            if (h.name == name) return h.shape;
    if (needed) ADD_FAILURE() << name << " is not a live hotspot of " << sceneName();
    return nullptr;
}

// Walks the same grid as atOver but records no failure; the caller decides what nullopt means.
std::optional<vel::Point> RoomPlay::pointOutside(const vel::Polygon& target, const std::vector<const vel::Polygon*>& earlier) {
    const vel::Rect r = target.boundsIn(nullptr);
    constexpr int n = 40;
    for (int j = 1; j < n; ++j)
        for (int i = 1; i < n; ++i) {
            const vel::Point p{r.x + r.w * static_cast<float>(i) / n, r.y + r.h * static_cast<float>(j) / n};
            if (!target.containsGlobal(p) || !reachesRoom(p)) continue;
            if (std::none_of(earlier.begin(), earlier.end(), [&](const vel::Polygon* e) { return e->containsGlobal(p); }))
                return p;
        }
    return std::nullopt;
}

vel::Point ChamberPlay::first(const std::string& name) {
    const vel::Polygon* target = liveShape(name);
    if (!target) return {};
    Room& r = theRoom();
    const auto live = roomview::liveHotspots(r);
    std::vector<const vel::Polygon*> before;
    // Plan order settles who comes first: with rows A, B, C, asking for C avoids the live shapes
    // of A and B, and asking for A avoids none.
    for (const auto& planned : roomview::plan(r).hotspots) {
        if (planned.name == name) break;
        for (const auto& h : live)
            if (h.name == planned.name) before.push_back(h.shape);
    }
    if (const auto p = pointOutside(*target, before)) return *p;
    ADD_FAILURE() << "no point where " << name << " comes first";
    return {};
}

bool ChamberPlay::showsKey(const std::string& key) {
    vel::DisplayObject* o = pictureOf(key);
    if (!o) return false;
    // One hidden or fully transparent ancestor hides the picture, so each is checked up to the
    // room view, whose own state is not looked at.
    for (const vel::DisplayObject* p = o; p && p != roomView(); p = p->parent())
        if (!p->visible || p->alpha <= 0) return false;
    return true;
}

vel::DisplayObject* StandInPlay::inRoom(const std::string& name) { return findIn(&roomview::asScene(room()), name); }

}  // namespace vellorin::testing
