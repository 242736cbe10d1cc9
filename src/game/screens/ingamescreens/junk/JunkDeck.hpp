#pragma once
// The stranded junk's main deck, the hub of the ship: a bamboo awning, the ship's gear, the gunwale,
// the planks, stairs up to the upper deck and a hatch over the hold. The hatch opens and shuts at a
// tap (the jungle below the junk shows it too); open, it leads down to the hold by a black cut.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JunkDeck : public Room {
public:
    static const MediaPlan plan;
    JunkDeck(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleJunk"; }

    void HatchTouch();
    void showHatch(bool open);

    std::shared_ptr<vel::Image> hatch;
    std::shared_ptr<vel::Polygon> hit_junkUpperDeck, hit_hatch, hit_junkInterior, hit_cover, hit_stuff, hit_railing,
        hit_floor, hit_forest;
    bool hatch_open = false;
};

}  // namespace vellorin
