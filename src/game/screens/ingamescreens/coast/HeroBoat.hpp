#pragma once
// The deck of the player's yacht, beached at the corner of the coast: stairs down, the helm, a cabin
// door to the sea view and the shovel. The helm's throttle and screwdriver, seen from here, follow the
// helm's record, which the deck reads and never writes.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class HeroBoat : public Room {
public:
    static const MediaPlan plan;
    HeroBoat(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CoastCorner"; }
    // The sheet stays in the asset manager; its tags are cleared, so the next visit loads it again.
    bool keepsLoaded(const std::string& key) const override { return key == "HeroBoat_Sprite"; }

    void DoorHandler();
    void ShovelHandler();
    void CreateDoorHit(bool open);

    std::shared_ptr<vel::Image> door, shovel, throttle, screwdriver;
    std::shared_ptr<vel::Polygon> hit_stairs, hit_steering, hit_door, hit_shovel, hit_vista;
    bool DoorOpen = false;
};

}  // namespace vellorin
