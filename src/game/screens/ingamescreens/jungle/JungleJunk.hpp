#pragma once
// A Chinese junk stranded among boulders on the hillside, the carved oracle stone below it and the
// way to the enclave at the right. The deck hatch shows open once the junk's deck has opened it.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleJunk : public Room {
public:
    static const MediaPlan plan;
    JungleJunk(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleDeep"; }

    std::shared_ptr<vel::Image> junk_hatch_open;
    std::shared_ptr<vel::Polygon> hit_JungleOracle, hit_JungleJunkDeck, hit_JungleEnclave, hit_front, hit_logs, hit_sail,
        hit_hull, hit_ground;
};

}  // namespace vellorin
