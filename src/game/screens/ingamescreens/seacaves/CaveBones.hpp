#pragma once
// Close-up of the alcove of bones: a huge dinosaur skull, the skulls of a mammoth and a sabre-toothed
// cat, bones over the floor, a jaw bone and a flint. The jaw bone and the flint can be taken once.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CaveBones : public Room {
public:
    static const MediaPlan plan;
    CaveBones(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "Cave"; }

    std::shared_ptr<vel::Image> jaw, flint;
    std::shared_ptr<vel::Polygon> hit_flint, hit_jaw, hit_trex, hit_mammoth, hit_bones;
};

}  // namespace vellorin
