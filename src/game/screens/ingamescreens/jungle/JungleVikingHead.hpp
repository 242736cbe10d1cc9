#pragma once
// The longboat's figurehead up close: the carved head and neck of a sea monster, the sail below, open
// air above and trees at the right. Look lines only.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleVikingHead : public Room {
public:
    static const MediaPlan plan;
    JungleVikingHead(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleViking"; }

    std::shared_ptr<vel::Polygon> hit_head, hit_neck, hit_sail, hit_air, hit_tree;
};

}  // namespace vellorin
