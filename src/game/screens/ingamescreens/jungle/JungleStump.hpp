#pragma once
// The old stump up close: its ring face (the way into the ring puzzle), drawn open once the puzzle's
// lid stands open; a strange mushroom beside it, taken once; the path across to the freighter.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleStump : public Room {
public:
    static const MediaPlan plan;
    JungleStump(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleEdge"; }

    void MushroomHandler();

    std::shared_ptr<vel::Image> mushroom, rings, rings_open;
    std::shared_ptr<vel::Polygon> hit_RavineCanyon, hit_Mushroom, hit_StumpRings, hit_forest, hit_logHole,
        hit_stumpBase, hit_stumpTop;
};

}  // namespace vellorin
