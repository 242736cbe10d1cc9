#pragma once
// A bare view of a cliff. No room leads here; a saved game can resume here, and the back button
// returns to the deep jungle. Whatever sounds plays on.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleCliff : public Room {
public:
    static const MediaPlan plan;
    JungleCliff(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    std::string parentRoom() const override { return "JungleDeep"; }
};

}  // namespace vellorin
