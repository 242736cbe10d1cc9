#pragma once
// At the top of the ladder beside the submarine's hatch. Until the hatch keypad is solved the door
// leads to the keypad; on the first entry after that it opens by itself two seconds in; from then on
// it opens and shuts at a tap, and the open hatchway leads down into the submarine through black.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleSubmarineDoor : public Room {
public:
    static const MediaPlan plan;
    JungleSubmarineDoor(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override;

    void CreateHitDoorHit();
    void CreateInteriorHit();
    void openDoor();
    void drawDoor(bool open);
    void DoorHandler();

    std::shared_ptr<vel::Image> hatch_closed, hatch_open;
    std::shared_ptr<vel::Polygon> hit_Door, hit_interior, hit_beach, hit_sub, hit_sky;
    bool DoorSolved = false;
    bool doorOpen = false;
};

}  // namespace vellorin
