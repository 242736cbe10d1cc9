#pragma once
// The landing beach, where the raft came ashore: the hub of the coast. No back button; three painted
// ways out (along the beach to the corner, into the trees to the jungle side, back into the raft),
// and the surf and the sky to look at. Its theme starts on the first visit whatever else plays.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class Coast : public Room {
public:
    static const MediaPlan plan;
    Coast(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;

    std::shared_ptr<vel::Polygon> hit_CoastCorner, hit_CoastJungle, hit_Raft, hit_CoastSurf, hit_Sky;
};

}  // namespace vellorin
