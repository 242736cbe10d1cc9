#pragma once
// The stairs down into the yacht; the lower deck stands under water.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class HeroBoatStairs : public Room {
public:
    static const MediaPlan plan;
    HeroBoatStairs(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "HeroBoat"; }

    std::shared_ptr<vel::Polygon> hit_water;
};

}  // namespace vellorin
