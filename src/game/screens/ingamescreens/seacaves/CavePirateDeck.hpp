#pragma once
// The main deck of the wrecked galleon: the way up to the upper deck on either side of the snapped
// mast, and the debris pile, whose bucket, cannon torch and spilled powder it shows as the pile's
// close-up left them. Everything else answers with a line.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CavePirateDeck : public Room {
public:
    static const MediaPlan plan;
    CavePirateDeck(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CavePirate"; }

    std::shared_ptr<vel::Polygon> hit_PirateTopDeckTwo, hit_PirateTopDeck, hit_PirateJunk, hit_water, hit_ocean,
        hit_gunwale, hit_mast;
};

}  // namespace vellorin
