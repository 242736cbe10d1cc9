#pragma once
// What tools and tests read of a room, without the room base's class: the room on screen as a
// scene, its class name, its plan, its live hotspots, the hotspot a tap reaches, its way back, its back button and
// whether it takes touches. Every room's file reads Room.hpp; a file that reads only this header is
// not compiled again when the room base changes.
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace vel {
class Polygon;
}  // namespace vel

namespace vellorin {

class Scene;
class Room;
class GoBackButton;
struct MediaPlan;

// A live hotspot of a room: the name and the polygon on the room.
struct RoomHotspot {
    std::string name;
    const vel::Polygon* shape;
};

namespace roomview {

// The scene as a room (nullptr for no scene, or one that is no room).
Room* asRoom(Scene* scene);
// The room as the scene it is (a display container on the stage).
Scene& asScene(Room& room);
const Scene& asScene(const Room& room);
// The room's class name, as its scene gives it.
std::string className(const Room& room);
const MediaPlan& plan(const Room& room);
// What Room::liveHotspots, Room::hitAt, Room::wayBack, Room::backButton and Room::busy say.
std::vector<RoomHotspot> liveHotspots(const Room& room);
std::string hitAt(Room& room, vel::Point p);
std::string wayBack(const Room& room);
GoBackButton* backButton(const Room& room);
bool busy(const Room& room);

}  // namespace roomview
}  // namespace vellorin
