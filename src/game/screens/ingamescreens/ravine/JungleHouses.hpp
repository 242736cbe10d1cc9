#pragma once
// In front of the timber house on the hillside that holds the laboratory: the first tap on its door
// opens it and the next walks in; the ladder set up beside the house climbs to the roof (and can be
// taken back for use elsewhere); the dig site and the temple lie further on. The dig's finds and the
// dish on the roof show as their rooms left them.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleHouses : public Room {
public:
    static const MediaPlan plan;
    JungleHouses(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleRavine"; }

    void LabDoorHandler();
    // From the roof ("ROOF") or the free space beside the house ("SIDE").
    void LadderHandler(bool fromTheRoof);

    std::shared_ptr<vel::Image> door, ladder;
    std::shared_ptr<vel::Polygon> hit_Lab, hit_Dig, hit_Roof, hit_Ladder, hit_Temple, hit_house, hit_burntTree, hit_ground,
        hit_mountain, hit_tree;
    bool LadderAttached = false;
};

}  // namespace vellorin
