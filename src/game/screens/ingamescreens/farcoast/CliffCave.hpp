#pragma once
// The cave behind the waterfall: a stream across the floor and a sealed stone door at the back. While
// the door's puzzle is unsolved the door leads to its close-up; on the first visit after it is solved
// the door grinds open by itself two seconds after the room is built, and from then on a tap shuts or
// opens it, the passage behind leading on to the monster's cave. The stream fills the empty gourd.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CliffCave : public Room {
public:
    static const MediaPlan plan;
    CliffCave(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "FarCoastCliff"; }

    void OpenDoor();
    void DoorHandler();
    void WaterHandler();
    void showDoor(bool open);

    std::shared_ptr<vel::Image> seal, door;
    std::shared_ptr<vel::MovieClip> waterFlowTop_mc, waterFlowBottom_mc;
    std::shared_ptr<vel::Polygon> hit_caveWall, hit_rockTwo, hit_rock, hit_waterUp, hit_water, hit_door, hit_cave;
    bool doorSolve = false, doorOpen = false;
};

}  // namespace vellorin
