#pragma once
// The crashed craft's hatch, close to. While it is shut it leads to its panel, which shows lit once
// the strangers' hand lies on it; on the first entry after the panel is solved the hatch opens
// (5 s, busy), and from then on it leads into the craft by a black cut.
#include "screens/ingamescreens/TracedRoom.hpp"

namespace vellorin {

class RavineSpaceShipDoor : public TracedRoom {
public:
    static const MediaPlan plan;
    RavineSpaceShipDoor(vel::AssetManager& assets, Game& game) : TracedRoom(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "RavineSpaceShip"; }

    void openDoor();

    std::shared_ptr<vel::Image> panel, door;
    std::shared_ptr<vel::Polygon> hit_door, hit_plank, hit_ship, hit_rock, hit_stone;
    bool DoorOpen = false;
};

}  // namespace vellorin
