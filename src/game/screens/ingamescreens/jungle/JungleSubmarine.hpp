#pragma once
// The tail of a submarine standing upright out of the jungle floor, its hatch high above the ground.
// The ladder leant against the tail makes the hatch reachable and is taken back at will (it is the one
// ladder the freighter and the houses use too). Two ways lead to the far coast.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleSubmarine : public Room {
public:
    static const MediaPlan plan;
    JungleSubmarine(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "Jungle"; }

    void LadderHandler(vel::Point p);
    void HatchHandler();
    void placeLadder();

    std::shared_ptr<vel::Image> ladder, sub_door;
    std::shared_ptr<vel::Polygon> hit_Ladder, hit_JungleSubmarineDoor, hit_FarCoast, hit_FarCoastRight, hit_body,
        hit_rocks, hit_trees, hit_base;
    bool LadderAttached = false;
};

}  // namespace vellorin
