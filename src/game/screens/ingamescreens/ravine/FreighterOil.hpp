#pragma once
// The ledge above the lower deck, reached up the ladder: three old fuel drums, the middle one
// labelled with its brand, the right one capped and still full of gasoline. The first tap on the cap
// takes it off and lets the gasoline flow for 5 s (the room busy meanwhile); then the empty
// blowtorch is filled there and lights. The ladder and the back button lead down again.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class FreighterOil : public Room {
public:
    static const MediaPlan plan;
    FreighterOil(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override;

    void BarrelCapHandler();
    void FadeFlowOut();

    std::shared_ptr<vel::Image> flow, o_cap;
    std::shared_ptr<vel::Polygon> hit_barrel_cap, hit_ladder, hit_barrel_one, hit_barrel_two, hit_barrel_three;
    bool CapOff = false;
};

}  // namespace vellorin
