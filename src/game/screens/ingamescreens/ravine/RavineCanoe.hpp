#pragma once
// The wrecked canoe in the canyon, close up: wood and animal skins, an abstract painting of a red
// bird (one of the island's four beast pictures), a dried gourd and a grinding pestle to take.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class RavineCanoe : public Room {
public:
    static const MediaPlan plan;
    RavineCanoe(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "RavineCanyon"; }

    std::shared_ptr<vel::Image> Motor, Gourd;
    std::shared_ptr<vel::Polygon> hit_Gourd, hit_Motor, hit_bird, hit_canoeTwo, hit_canoeOne;
};

}  // namespace vellorin
