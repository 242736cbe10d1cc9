#pragma once
// The submarine's lower deck, down the rope from the control room: the broken ladder, the old torpedo
// loader, the opening to the torpedo room with its two tube doors and their signs, and the power
// main. It is dark until the power main is solved; the first entry after that turns the lights on
// before the player's eyes, and from then on the tube doors show as the torpedo room left them.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class SubmarineLowerLevel : public Room {
public:
    static const MediaPlan plan;
    SubmarineLowerLevel(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;

    void TurnLightsOn();
    // The two tube doors and their signs, lit: each door shut unless the torpedo room opened it.
    void showTubes(bool leftOpen, bool rightOpen);

    std::shared_ptr<vel::Image> torpedo_left_door, torpedo_right_door, torpedo_left_closed_sign,
        torpedo_left_open_sign, torpedo_right_closed_sign, torpedo_right_open_sign;
    std::shared_ptr<vel::Polygon> hit_ladder, hit_loader, hit_roof, hit_PowerMain, hit_Torpedos,
        hit_SubmarineInterior;
};

}  // namespace vellorin
