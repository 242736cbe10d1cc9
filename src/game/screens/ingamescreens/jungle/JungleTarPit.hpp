#pragma once
// The tar pit seen from its bank: the black pool, its steep walls, a strip of canvas hanging from a
// tree on the left and a painted rock wall on the right. It draws the stick and the planks as the
// pit's close-up left them and lets the player cross to the clearing once the far plank lies.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleTarPit : public Room {
public:
    static const MediaPlan plan;
    JungleTarPit(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleEdge"; }

    void JungleHandler();
    void RibbonHandler();

    std::shared_ptr<vel::Image> ribbon, stick, plank_front, plank_back;
    std::shared_ptr<vel::Polygon> hit_Jungle, hit_Pit, hit_Wall, hit_Ribbon, hit_WallOne, hit_WallTwo;
};

}  // namespace vellorin
