#pragma once
// A rock enclave near the stranded junk: a hollow rock with a stone lid, an etched wall, a ledge with a
// dragon ball and a brass arm. A hub to its three close-ups, it shows the lid, the seal, the ball and
// the arm as those close-ups left them.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleEnclave : public Room {
public:
    static const MediaPlan plan;
    JungleEnclave(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleJunk"; }

    std::shared_ptr<vel::Image> rock_lid_on, rock_lid_off, rock_seal, wall_dragonball, wall_arm;
    std::shared_ptr<vel::Polygon> hit_rock, hit_wallMessage, hit_wallLedge, hit_roots, hit_plants, hit_ground;
};

}  // namespace vellorin
