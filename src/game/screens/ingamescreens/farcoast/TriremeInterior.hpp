#pragma once
// The trireme's hold, below the deck. It gives the ladder and the rope, and shows the pointer device
// standing here as its close-up left it: with the lid opened there, the open lid and, until taken,
// the turtle coin inside. A tap on the device leads into its close-up; the back button climbs to the deck.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class TriremeInterior : public Room {
public:
    static const MediaPlan plan;
    TriremeInterior(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override;

    void LadderHandler();
    void RopeHandler();
    // A tap where a taken thing stood: the floor's line, if it lies on the floor.
    void emptyPlace(vel::Point p);
    void CreateLidHit(bool open);

    std::shared_ptr<vel::Image> ladder, lid, lid_corner, coin, rope, rope_corner;
    std::shared_ptr<vel::Polygon> hit_ladder, hit_lid, hit_rope, hit_ropeTwo, hit_sheild, hit_waterfall, hit_oar,
        hit_big_rope, hit_helmut, hit_artifacts;
    bool LidOpen = false;
};

}  // namespace vellorin
