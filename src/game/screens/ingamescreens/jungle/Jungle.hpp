#pragma once
// The clearing beyond the tar pit: tall trees with roots clinging to rocks, a purple flower, and in
// the distance the buried submarine, drawn with its ladder and open hatch as the submarine's rooms
// left them. The flower is picked once; the ways lead on to the deep jungle and the submarine.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class Jungle : public Room {
public:
    static const MediaPlan plan;
    Jungle(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleTarPit"; }

    void FlowersHandler();

    std::shared_ptr<vel::Image> flower, door, ladder;
    std::shared_ptr<vel::Polygon> hit_JungleDeep, hit_JungleSubmarine, hit_JungleFlowers, hit_tree, hit_ground, hit_forest,
        hit_roots;
};

}  // namespace vellorin
