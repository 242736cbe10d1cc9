#pragma once
// The carved stone beside the junk: a beast carved at each side of the stone, just where its coin sits
// on the junk's dial (the dial's answer places them: as shipped a tiger at the left, a phoenix at the
// top, a dragon at the right and a turtle at the bottom). Until the submarine
// captain's log book has been opened the lines find only puzzling forms; afterwards they name each
// creature and the script. The first entry marks the room seen.
#include <array>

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

    // hit_tiger, hit_phoenix, hit_dragon, hit_turtle
    std::array<std::shared_ptr<vel::Polygon>, 4> hit_carvings;
    std::shared_ptr<vel::Polygon> hit_rock;
    bool BookSeen = false;
};

}  // namespace vellorin
