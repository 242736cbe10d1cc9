#pragma once
// The writing on the stranded ship's side in the canyon: three names, the first link of the clues to
// the sea cave's flag lock, and a heavy anchor. The first entry marks the names as seen.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class RavineCanyonMessage : public Room {
public:
    static const MediaPlan plan;
    RavineCanyonMessage(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "RavineCanyon"; }

    std::shared_ptr<vel::Polygon> hit_anchor, hit_message;
};

}  // namespace vellorin
