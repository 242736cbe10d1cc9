#pragma once
// The crash site: the strangers' craft lying on the ravine floor, the ravine walls, an old river bed
// and, on the right, the rock face. It leads to the rock face and to the craft's door, and shows
// from afar the message revealed on the rock and the door standing open.
#include "screens/ingamescreens/TracedRoom.hpp"

namespace vellorin {

class RavineSpaceShip : public TracedRoom {
public:
    static const MediaPlan plan;
    RavineSpaceShip(vel::AssetManager& assets, Game& game) : TracedRoom(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleRavine"; }

    std::shared_ptr<vel::Polygon> hit_rockface, hit_spaceshipDoor, hit_ship, hit_sky, hit_root, hit_ground, hit_stone;
};

}  // namespace vellorin
