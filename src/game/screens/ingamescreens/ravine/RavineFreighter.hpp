#pragma once
// The wrecked freighter seen from the bank, where the jungle meets the ravine. It shows whether the
// cabin door and the deck hatch stand open, gives a bundle of dry sticks, and leads on board to the
// deck or down into the canyon; the back button leads back across to the jungle's stump.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class RavineFreighter : public Room {
public:
    static const MediaPlan plan;
    RavineFreighter(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleStump"; }

    std::shared_ptr<vel::Image> sticks;
    std::shared_ptr<vel::Polygon> hit_RavineCanyon, hit_RavineFreighterDeck, hit_Sticks;
};

}  // namespace vellorin
