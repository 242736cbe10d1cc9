#pragma once
// The hub at the jungle's edge: from afar, the stump with its mushroom and its ring lid, the covered
// hole, the path on to the tar pit. It draws the hole's cover, the mushroom and the lid as their own
// rooms left them, and leads to the stump, the tar pit, the hole and back to the beach.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleEdge : public Room {
public:
    static const MediaPlan plan;
    JungleEdge(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CoastJungle"; }

    std::shared_ptr<vel::Image> book, cover, mushroom, rings_open, rings;
    std::shared_ptr<vel::Polygon> hit_Jungle, hit_JungleHole, hit_JungleStump, hit_mountain, hit_ground, hit_forest;
};

}  // namespace vellorin
