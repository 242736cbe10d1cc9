#pragma once
// The carved stone beside the junk: a tiger at the left, a phoenix at the top, a dragon at the right
// and a turtle at the bottom, just where the coins sit on the junk's dial. Until the submarine
// captain's log book has been opened the lines find only puzzling forms; afterwards they name each
// creature and the script. The first entry marks the room seen.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleOracle : public Room {
public:
    static const MediaPlan plan;
    JungleOracle(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleJunk"; }

    std::shared_ptr<vel::Polygon> hit_tiger, hit_phoenix, hit_dragon, hit_turtle, hit_rock;
    bool BookSeen = false;
};

}  // namespace vellorin
