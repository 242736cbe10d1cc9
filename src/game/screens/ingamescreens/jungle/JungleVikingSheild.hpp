#pragma once
// A shield on the longboat painted with a dragon, beside old timber. The dragon's colour is the clue
// to the dragon coin's place on the junk's dial; the first entry marks the room seen.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleVikingSheild : public Room {
public:
    static const MediaPlan plan;
    JungleVikingSheild(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleVikingDeck"; }

    std::shared_ptr<vel::Polygon> hit_head, hit_sheild, hit_wood;
};

}  // namespace vellorin
