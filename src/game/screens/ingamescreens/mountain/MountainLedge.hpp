#pragma once
// The ledge beside the temple mouth: the cliff narrows into a stone pedestal on which the two-dot
// dragon ball rests, with the jungle and the ocean far below. It gives the ball and plays its own
// song on the first visit made in silence.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class MountainLedge : public Room {
public:
    static const MediaPlan plan;
    MountainLedge(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "MountainTemple"; }

    void DragonBallHandler(vel::Point p);
    void cycleLine(int hotspot);

    std::shared_ptr<vel::Image> dragonBall;
    std::shared_ptr<vel::Polygon> hit_dragonBall, hit_pedestal, hit_mountain, hit_sky, hit_tree, hit_ocean;
    int PhraseCounter = 0;
};

}  // namespace vellorin
