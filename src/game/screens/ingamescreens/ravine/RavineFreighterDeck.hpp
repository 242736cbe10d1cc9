#pragma once
// The freighter's deck. The metal cabin door opens and shuts at a tap, and while it stands open the
// doorway leads into the cabin by a black cut. The deck hatch leads to its close-up until its rust is
// cleaned there; from then on its lid opens and shuts here, and the open hatchway leads to the
// close-up (and down). The canyon beyond the ship's side answers the rope.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class RavineFreighterDeck : public Room {
public:
    static const MediaPlan plan;
    RavineFreighterDeck(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "RavineFreighter"; }

    void DoorTouch();
    void showDoor(bool open);
    void HatchTouch();
    void showHatch(bool open);
    void CliffHandler(bool doorIsOpen);

    std::shared_ptr<vel::Image> door, hatch, door_open, hatch_open;
    std::shared_ptr<vel::Polygon> hit_plants, hit_secondLevel, hit_cliff, hit_door, hit_FreighterInterior, hit_hatch,
        hit_FreighterLower;
    bool doorOpen = false;
    bool hatchOpen = false;
};

}  // namespace vellorin
