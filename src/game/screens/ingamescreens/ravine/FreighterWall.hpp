#pragma once
// The corroded section of the hull in the lower deck: a rusted plate with two holes eaten through it.
// The burning blowtorch cuts a door-shaped panel out of it in a timed sequence of five glowing cuts
// (6.75 s, the room busy); a tap then knocks the panel down, and the opening leads out into the rear
// canyon.
#include <array>

#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class FreighterWall : public Room {
public:
    static const MediaPlan plan;
    FreighterWall(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "FreighterLower"; }

    void holeTap(vel::Point p, const char* lookLine);
    void doorTap(const char* lookLine);
    void TorchHandler();
    void FireTween(std::size_t piece);
    void DoorHandler();

    std::shared_ptr<vel::Image> wallOpen;
    std::array<std::shared_ptr<vel::Image>, 5> fire;
    std::shared_ptr<vel::Polygon> hit_door, hit_hole_one, hit_hole_two;
    bool BlowtorchUsed = false;
    bool DoorOpen = false;
};

}  // namespace vellorin
