#pragma once
// The junk's hold: the ladder up to the deck, a garden cabinet with potatoes behind its right door, a
// horseman statue, a vase with a woodblock print, and the dragon cabinet, locked by the coin dial.
// Until the dial is solved the cabinet leads to it; the first entry after the solution opens it by
// itself on the stone ball inside, and from then on it opens and shuts at a tap.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JunkInterior : public Room {
public:
    static const MediaPlan plan;
    JunkInterior(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;

    void GardernCabinetLeftHandler();
    void GardernCabinetRightHandler();
    void PotatoHandler();
    void DragonCabinetHandler();
    void DragonBallHandler();
    void OpenDragonCabinetOnSolve();
    void CreateLeftDoorHit();
    void CreateRightDoorHit();
    void CreateDragonCabinetHit();

    std::shared_ptr<vel::Image> potatoes, garden_cabinet_left, garden_cabinet_right, garden_cabinet_nub, dragonBall,
        dragon_cabinet_lid;
    std::shared_ptr<vel::Polygon> hit_JunkDeck, hit_GardenCabinetLeftDoor, hit_GardenCabinetRightDoor,
        hit_dragonCabinet, hit_vase, hit_statue, hit_painting, hit_potatoLeft, hit_potatoRight, hit_potatoRight_Two,
        hit_dragonBall;
    bool GardenLeftOpen = false, GardenRightOpen = false, PotatoesPickedUp = false, PotatosShown = false,
         DragonCabinetOpen = false, JunkPuzzleSolved = false;
};

}  // namespace vellorin
