#pragma once
// The far coast: the beach with the buried submarine's tail at the left, a wrecked fishing boat on
// the sand and the shore running on to the right. It links the submarine, the boat and the corner of
// the coast, and shows, as their rooms left them, the ladder against the submarine, its opened hatch
// and the opened diving helmet in the boat. It has no back button and keeps no record.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class FarCoast : public Room {
public:
    static const MediaPlan plan;
    FarCoast(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;

    std::shared_ptr<vel::Image> helmut, ladder, door;
    std::shared_ptr<vel::Polygon> hit_JungleSubmarine, hit_FarCoastDingy, hit_FarCoastCorner, hit_mountain, hit_water,
        hit_sand, hit_trees, hit_sky;
};

}  // namespace vellorin
