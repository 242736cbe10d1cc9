#pragma once
// A tall banana tree on a steep slope, its bunch of bananas hanging out of reach. The poker knocks
// the bunch down into the inventory; the ladder finds no safe footing here.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleBananas : public Room {
public:
    static const MediaPlan plan;
    JungleBananas(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleDeep"; }

    void BananaHandler();
    void BananaPickerUpper();
    void TrunkHandler();

    std::shared_ptr<vel::Image> bananas;
    std::shared_ptr<vel::Polygon> hit_bananas, hit_trunk, hit_leavesOne, hit_Mountain, hit_leavesTwo;
};

}  // namespace vellorin
