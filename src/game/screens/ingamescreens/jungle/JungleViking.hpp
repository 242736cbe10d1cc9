#pragma once
// The Viking longboat seen from outside among the trees: a crossroads onto its deck, up to its
// figurehead, along the slope to the stranded junk, or back to the deep jungle.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleViking : public Room {
public:
    static const MediaPlan plan;
    JungleViking(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleDeep"; }

    std::shared_ptr<vel::Polygon> hit_JungleVikingDeck, hit_MountainSide, hit_JungleVikingHead, hit_sail, hit_hull,
        hit_ground, hit_mist, hit_trees;
};

}  // namespace vellorin
