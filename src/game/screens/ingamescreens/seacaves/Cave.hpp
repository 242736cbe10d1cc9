#pragma once
// The cave behind the stone door of the sea cave: an alcove of bones on the left, a painted rock wall
// in the middle, the mouth of a dark corridor on the right, a trench of fresh water along the floor
// and a small hole in the ceiling. It shows from afar what was taken in the alcove and at the corridor
// mouth, and the corridor's torch once it burns. The empty gourd is filled at the trench.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class Cave : public Room {
public:
    static const MediaPlan plan;
    Cave(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CoastCave"; }

    void PoolHandler();
    void HoleHandler();

    std::shared_ptr<vel::Polygon> hit_CaveCorridor, hit_CaveBones, hit_painting, hit_pool, hit_hole;
    bool poolBool = false;
};

}  // namespace vellorin
