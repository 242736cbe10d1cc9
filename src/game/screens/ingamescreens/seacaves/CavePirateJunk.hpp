#pragma once
// Close-up of a pile of debris on the galleon's deck: an overturned barrel, a cannon torch, a bucket
// hanging on a rope beside a broken cannon, an old wash bin. A tap on the barrel holes it and black
// powder pours out, to be taken; the torch and the bucket can be taken at any time.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CavePirateJunk : public Room {
public:
    static const MediaPlan plan;
    CavePirateJunk(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

    static constexpr double kPourTakes = 2.5, kGrainAfter = 1;

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CavePirateDeck"; }

    void BarrelHandler();
    void PowderHandler();
    void TorchHandler();
    void RopeHandler();

    std::shared_ptr<vel::Image> barrel_hole, powder, rope, powder_corner, cannon_torch;
    std::shared_ptr<vel::Polygon> hit_barrel, hit_powder, hit_torch, hit_rope, hit_bin, hit_cannon;
    bool BarrelOpen = false;
};

}  // namespace vellorin
