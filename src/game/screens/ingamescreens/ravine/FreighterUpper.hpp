#pragma once
// The freighter's bridge: the wheel and throttle in the middle, a wall safe at the right, a broken
// window and its glass on the floor. It draws the throttle lever as the helm close-up left it, and on
// the first entry after the helm is solved it opens the safe: the safe's record is written at once
// and, after 2 s in which nothing answers, the door swings open on the cylinder inside.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class FreighterUpper : public Room {
public:
    static const MediaPlan plan;
    FreighterUpper(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override;

    void OpenSafe();

    std::shared_ptr<vel::Image> puller, safe_door, safe_pirateTube, glass;
    std::shared_ptr<vel::Polygon> hit_safe, hit_wheel, hit_glass, hit_lower, hit_window;
};

}  // namespace vellorin
