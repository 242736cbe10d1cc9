#pragma once
// The canyon below the coast forest, the first room of the ravine: a big ship stranded in it, the
// canyon wall, tree roots, the way on along the canyon and a wrecked canoe with a pestle lying by it
// (seen until it is taken in the canoe's close-up). It leads to the writing on the ship's side, to
// the freighter, to the canoe and back to the forest; it keeps no record.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class RavineCanyon : public Room {
public:
    static const MediaPlan plan;
    RavineCanyon(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CoastJungle"; }

    std::shared_ptr<vel::Polygon> hit_Ravine, hit_JungleStump, hit_Drone, hit_roots, hit_boat, hit_walls;
};

}  // namespace vellorin
