#pragma once
// A rock niche on the pirate cave's shore: the pirates' skull chest, two nailed barrels and a second
// plank by the mossy wall. The chest and the barrels lead to their close-ups and are drawn as those
// left them; the plank is taken with a tap.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CavePirateEnclave : public Room {
public:
    static const MediaPlan plan;
    CavePirateEnclave(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CavePirate"; }

    void PlankHandler(vel::Point p);

    std::shared_ptr<vel::Image> plank;
    std::shared_ptr<vel::Polygon> hit_chest, hit_barrels, hit_plank, hit_wall;
};

}  // namespace vellorin
