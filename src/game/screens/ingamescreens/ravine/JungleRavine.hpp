#pragma once
// The view across the ravine, the hub of its far side: the crashed spacecraft, the dig beside it, the
// plane wreck and, over the ravine, the hillside houses with the mountain dig's finds. It mirrors
// the places it overlooks from their records and leads to each of them; the back button returns to
// the rear canyon.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleRavine : public Room {
public:
    static const MediaPlan plan;
    JungleRavine(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "RavineCanyonRear"; }

    std::shared_ptr<vel::Polygon> hit_JungleHouses, hit_RavineDig, hit_RavineSpaceShip, hit_Plane, hit_plant, hit_sky,
        hit_ground;
};

}  // namespace vellorin
