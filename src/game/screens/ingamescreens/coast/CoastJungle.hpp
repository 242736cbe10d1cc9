#pragma once
// The end of the beach where the jungle begins: a hub to the buoy's close-up, the jungle's edge, the
// statue and, on the left, down to the ravine. The weather buoy in view shows what has been taken
// from it in its close-up: its red stone, its solar panels, then the wires behind them. Keeps no
// record of its own.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CoastJungle : public Room {
public:
    static const MediaPlan plan;
    CoastJungle(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "Coast"; }
    // This room stores its class name alone as its holder name too.
    std::string holderName() const override { return className(); }

    std::shared_ptr<vel::Image> buoyStone, buoySolarPanels;
    std::shared_ptr<vel::Polygon> hit_CoastMoai, hit_Jungle, hit_Buoy, hit_Ravine, hit_ground, hit_mountain;
};

}  // namespace vellorin
