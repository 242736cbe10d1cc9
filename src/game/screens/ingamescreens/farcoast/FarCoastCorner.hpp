#pragma once
// The corner of the far coast where a waterfall pours from an opening in the cliffs into the sea: the
// ancient ship lies in the churning water on the right, and the foot of the cliff on the left climbs
// to the top of the waterfall. Nothing to take, no record: a hub with the waterfall's picture and sound.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class FarCoastCorner : public Room {
public:
    static const MediaPlan plan;
    FarCoastCorner(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "FarCoast"; }

    std::shared_ptr<vel::MovieClip> waterFall_mc;
    std::shared_ptr<vel::Polygon> hit_cave, hit_sand, hit_waterfall, hit_water, hit_sky, hit_TriremeDeck,
        hit_FarCoastCliff;
};

}  // namespace vellorin
