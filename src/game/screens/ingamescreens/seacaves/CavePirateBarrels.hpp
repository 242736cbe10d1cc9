#pragma once
// Close-up of two wooden barrels in the pirate cave, their lids nailed down. The hammer pulls a
// barrel's nails and, three seconds later, lifts its lid off; from then on a tap lifts the lid off or
// puts it back. The right barrel holds the apple, the left nothing but sand. The hammer is needed at
// three nail pulls (these two and the mountain dig's crate) and leaves the bag at the last of them.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CavePirateBarrels : public Room {
public:
    static const MediaPlan plan;
    CavePirateBarrels(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CavePirateEnclave"; }

    void Unlocker(bool right);
    void LidRightHandler();
    void LidLeftHandler();
    // Lifts the lid of one barrel off, or puts it back.
    void toggleLid(bool right);
    void CreateRightHit(bool open);
    void CreateLeftHit(bool open);
    void AppleHandler();

    std::shared_ptr<vel::Image> apple, lid_left_off, lid_right_off, lid_left, lid_right;
    std::shared_ptr<vel::Polygon> hit_left, hit_right, hit_apple, hit_leftOpen;
    bool LeftOpen = false, RightOpen = false, LeftUnlocked = false, RightUnlocked = false;
};

}  // namespace vellorin
