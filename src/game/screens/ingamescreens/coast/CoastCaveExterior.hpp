#pragma once
// The cove in front of the sea cave: the cave's mouth, a coarse shore, wet rocks, a rock wall under
// the forest, and a skeleton on the sand with a shell beside it. A crossroads that keeps no record:
// the skeleton's close-up, the cave (the coast's one black cut) and back to the beach corner. The
// shell shows here until it is taken in the skeleton's close-up.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CoastCaveExterior : public Room {
public:
    static const MediaPlan plan;
    CoastCaveExterior(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CoastCorner"; }
    // The sheet stays in the manager; its tags are cleared, so the next visit loads it again.
    bool keepsLoaded(const std::string& key) const override { return key == "CoastCaveExterior_Sprite"; }

    std::shared_ptr<vel::Image> shell;
    std::shared_ptr<vel::Polygon> hit_CoastSkeleton, hit_CoastCave, hit_shore, hit_rockCoast, hit_tree, hit_rockwall;
};

}  // namespace vellorin
