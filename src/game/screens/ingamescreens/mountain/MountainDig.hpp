#pragma once
// The archaeological dig on the mountainside: the excavation wall at the left, with a hominid skull
// and a stone sphere in the rock, and a nailed supply crate with a trowel at the right. The hub
// mirrors what the crate and the excavation saved and leads to both.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class MountainDig : public Room {
public:
    static const MediaPlan plan;
    MountainDig(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleHouses"; }

    std::shared_ptr<vel::Polygon> hit_topWood, hit_sediment, hit_supply, hit_excavate;
};

}  // namespace vellorin
