#pragma once
// A crashed single-engine plane across the ravine, close up. Its engine's two side panels come off at
// a tap and go back at the next, lying on the ground while off; behind the left one lies a dirty
// rubber hose. The dirt in the upper right corner leads back like the back button, without its click.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class RavinePlane : public Room {
public:
    static const MediaPlan plan;
    RavinePlane(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleRavine"; }

    void LeftHandler();
    void RightHandler();
    void showLeft(bool off);
    void showRight(bool off);
    void HoseHandler();

    std::shared_ptr<vel::Image> right_off, right_on, hose, left_off, left_on;
    std::shared_ptr<vel::Polygon> hit_left, hit_right, hit_hose, hit_propellerOne, hit_propellerTwo, hit_cap, hit_plant,
        hit_dirt;
    bool LeftOpen = false;
    bool RightOpen = false;
};

}  // namespace vellorin
