#pragma once
// The narrow canyon behind the wrecked freighter, reached only through its cut hull: the ship's side
// with the opening, the cut-out panel on the ground, a crashed drone (drawn as its close-up left it)
// and the canyon running on between steep walls. A crossroads with no back button: back into the
// freighter by a black cut, on along the ravine, or to the drone.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class RavineCanyonRear : public Room {
public:
    static const MediaPlan plan;
    RavineCanyonRear(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;

    std::shared_ptr<vel::Polygon> hit_FreighterLowerLevel, hit_ravine, hit_drone, hit_door, hit_ship, hit_cliffOne,
        hit_cliffTwo, hit_plants, hit_sky;
    LookLines shipLines{"The freighter is slowly being reclaimed by the land.",
                        "The metal shows long, harsh weathering.", "Paint still clings to the hull here and there."};
};

}  // namespace vellorin
