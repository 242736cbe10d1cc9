#pragma once
// The lower deck inside the hull: tanks, a pump, the dead generator, a ledge with the fuel drums up at
// the right and the corroded hull wall in the middle. The ladder set up below the ledge climbs to the
// drums (and can be taken back for use elsewhere); the wall leads to its close-up until it has been
// cut open, and then straight out into the rear canyon. No back button: the way up leads to the hatch.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class FreighterLower : public Room {
public:
    static const MediaPlan plan;
    FreighterLower(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;

    void LadderHandler();
    void placeLadder();

    std::shared_ptr<vel::Image> ladder;
    std::shared_ptr<vel::Polygon> hit_RavineFreighterDeck, hit_FreighterWall, hit_Ladder, hit_Oil, hit_engine, hit_thing,
        hit_roof, hit_tanks;
    bool LadderAttached = false;
};

}  // namespace vellorin
