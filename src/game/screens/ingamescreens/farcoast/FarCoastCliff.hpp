#pragma once
// The top of the cliff above the waterfall: a dead tree on the near ledge, a security card on the
// rock, and across a gap the mouth of a cave. Four cuts of the jaw bone fell the tree across the gap,
// which opens the way into the cave. The back button always leads back into the deep jungle.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class FarCoastCliff : public Room {
public:
    static const MediaPlan plan;
    FarCoastCliff(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleDeep"; }

    void CardHandler();
    void TrunkHandler();
    void CreateHitTrunk();

    std::shared_ptr<vel::MovieClip> waterFall_mc;
    std::shared_ptr<vel::Image> card, trunk_up, trunk_down, cut;
    std::shared_ptr<vel::Polygon> hit_FarCoastCorner, hit_card, hit_trunk, hit_cave, hit_waterfall, hit_roots, hit_sky,
        hit_sea;
    int TrunkState = 0;
    bool TrunkDown = false;
};

}  // namespace vellorin
