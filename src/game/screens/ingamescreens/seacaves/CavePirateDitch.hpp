#pragma once
// Close-up of the beach beside the wrecked galleon: a plank on the sand, a jug standing in the fresh
// water stream, an old anchor and an X drawn faintly in loose sand. The shovel digs the X up and lays
// bare the dragon coin; the plank and the jug are taken with a tap.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CavePirateDitch : public Room {
public:
    static const MediaPlan plan;
    CavePirateDitch(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CavePirate"; }

    void PlankHandler(vel::Point p);
    void JugHandler();
    void CoinHandler();
    void HoleHandler();

    std::shared_ptr<vel::Image> plank, ditch, ditch_plank, jug, coin;
    std::shared_ptr<vel::Polygon> hit_plank, hit_jug, hit_anchor, hit_stream, hit_ship, hit_ocean, hit_coin, hit_hole;
    bool holeDug = false;
};

}  // namespace vellorin
