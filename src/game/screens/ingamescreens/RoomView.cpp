/*
 * Free functions that pass each question straight to the Room and keep no state of their own.
 */
#include "screens/ingamescreens/RoomView.hpp"

#include "screens/ingamescreens/Room.hpp"

namespace vellorin::roomview {

Room* asRoom(Scene* scene) { return dynamic_cast<Room*>(scene); }
// The upcast compiles only where Room's full definition is seen, so it cannot sit beside the
// header's forward declarations.
Scene& asScene(Room& room) { return room; }
const Scene& asScene(const Room& room) { return room; }
std::string className(const Room& room) { return room.className(); }
const MediaPlan& plan(const Room& room) { return room.plan(); }
std::vector<RoomHotspot> liveHotspots(const Room& room) { return room.liveHotspots(); }
std::string hitAt(Room& room, vel::Point p) { return room.hitAt(p); }
std::string wayBack(const Room& room) { return room.wayBack(); }
GoBackButton* backButton(const Room& room) { return room.backButton(); }
bool busy(const Room& room) { return room.busy(); }

}  // namespace vellorin::roomview
