#pragma once
// The yacht's helm: a jammed wheel, a four-step throttle lever, a wrecked depth finder, the skipper's
// chair and a screwdriver to take. The deck shows the lever and the screwdriver from this room's record.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class HeroBoatSteering : public Room {
public:
    static const MediaPlan plan;
    HeroBoatSteering(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "HeroBoat"; }
    // The sheet stays in the asset manager; its tags are cleared, so the next visit loads it again.
    bool keepsLoaded(const std::string& key) const override { return key == "HeroBoatSteering_Sprite"; }

    void ThrottleHandler();
    void ScrewdriverHandler();
    // Shows the lever's overlay for ThrottlePos: up at "1", down at "3", none at "0" and "2".
    void showThrottle();

    std::shared_ptr<vel::Image> throttle, screwdriver;
    std::shared_ptr<vel::Polygon> hit_screwdriver, hit_wheel, hit_throttle, hit_depthFinder, hit_chair;
    std::string ThrottlePos = "0";
};

}  // namespace vellorin
