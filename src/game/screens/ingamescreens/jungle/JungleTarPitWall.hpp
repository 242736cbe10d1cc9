#pragma once
// A rock wall beside the tar pit, painted with groups of marks that read from right to left: the
// freighter's throttle positions and the turns of its wheel. The marks answer with lines; the first
// entry records that the clue has been seen.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleTarPitWall : public Room {
public:
    static const MediaPlan plan;
    JungleTarPitWall(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleTarPit"; }

    void CreatePosHits();

    std::shared_ptr<vel::Polygon> hit_pos_01, hit_pos_02, hit_pos_03, hit_pos_04, hit_pos_05;
};

}  // namespace vellorin
