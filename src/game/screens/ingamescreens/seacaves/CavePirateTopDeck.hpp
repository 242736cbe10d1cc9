#pragma once
// The galleon's upper deck: the ship's wheel, the deck cannon, the captain's cabin door, old ropes, and
// a bird cage hanging out of sight until the wheel lowers it. A turn of the wheel lowers the cage (or
// raises it again) one step per displayed frame; the slender key unlocks the cabin door, and the open
// door leads into the cabin by a black cut.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CavePirateTopDeck : public Room {
public:
    static const MediaPlan plan;
    CavePirateTopDeck(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

    // The cage hangs at this height while up and at the other once down; a step of the wheel moves it
    // by kCageStep, a jump of the wheel on the way up by kCageJump.
    static constexpr float kCageX = 401, kCageUpY = -171, kCageDownY = 1, kCageStep = 3.1f, kCageJump = 3.2f;
    static constexpr int kLastFrame = 10, kPasses = 4;

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override;

    void CabinDoorHandler();
    void openDoor();
    void CreateCabinDoorHit(bool open);
    void WheelHandler();
    void onWheelFrame();
    void endTurn();

    std::shared_ptr<vel::Image> door, cage, cannon_lid;
    std::shared_ptr<vel::MovieClip> wheel;
    std::shared_ptr<vel::Polygon> hit_OpenDoor, hit_PirateCannon, hit_CabinDoor, hit_ropes, hit_Wheel, hit_Cage, hit_back;
    bool CageDown = false, DoorUnlocked = false, DoorOpen = false;
    int wheelRotCount = 0;
    vel::TaskId wheelTurn_ = 0;
};

}  // namespace vellorin
