#pragma once
// The powered television's screen, full size: moving static, one of four message pages over it, and
// the set's hood at both edges. A tap on the screen turns to the next page, after the fourth to the
// first, and the page shown is kept.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleVikingTVStatic : public Room {
public:
    static const MediaPlan plan;
    JungleVikingTVStatic(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleVikingTV"; }

    void MessageHandler();
    void CreateHitScreen();

    std::shared_ptr<vel::MovieClip> staticClip;
    std::shared_ptr<vel::Image> message, hood_left, hood_right;
    std::shared_ptr<vel::Polygon> hit_screen;
    int currentPage = 0;
};

}  // namespace vellorin
