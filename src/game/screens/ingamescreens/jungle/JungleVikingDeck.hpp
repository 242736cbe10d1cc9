#pragma once
// The deck of the Viking longboat: the trunk, the dragon shield and an old television on a table,
// each leading to its close view. The deck shows the trunk's lid raised and the set's potatoes,
// battery, open panel, ball and running screen as those close views left them.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleVikingDeck : public Room {
public:
    static const MediaPlan plan;
    JungleVikingDeck(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleViking"; }

    std::shared_ptr<vel::Image> trunk_lid, tv_potatos_wires, tv_potatos, tv_lid, tv_ball;
    std::shared_ptr<vel::MovieClip> tv_screen;
    std::shared_ptr<vel::Polygon> hit_trunk, hit_sheild, hit_tv, hit_rear, hit_floor;
    bool TrunkLidOpen = false;
};

}  // namespace vellorin
