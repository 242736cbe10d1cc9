#pragma once
// Deep in the jungle under a dense canopy: the ways on to the longboat, the stranded junk up the
// hillside, the cliff above the far coast and the banana tree, whose bunch hangs here until it is
// taken there. The first visit made in silence starts the room's song.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleDeep : public Room {
public:
    static const MediaPlan plan;
    JungleDeep(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "Jungle"; }

    std::shared_ptr<vel::Image> bananas;
    std::shared_ptr<vel::Polygon> hit_MountainSide, hit_JungleViking, hit_JungleCliff, hit_Bananas, hit_rocks, hit_tree,
        hit_ground, hit_groundTwo, hit_fern, hit_forest;
};

}  // namespace vellorin
