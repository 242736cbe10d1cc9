#pragma once
// Close-up of the pirates' skull chest. The skull on its lid has two coin sockets: each ancient coin
// goes into a socket of its own, in either order, and the two together unlock the chest. The lid then
// opens and closes at will; inside lie a claw hammer and an iridium bar.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CavePirateChest : public Room {
public:
    static const MediaPlan plan;
    CavePirateChest(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CavePirateEnclave"; }

    void SkullHandler();
    // A coin goes into its own socket; the second one unlocks the chest.
    void PlaceCoin(bool right);
    void OpenLid();
    void CloseLid();
    void CreateLidHit(bool open);

    std::shared_ptr<vel::Image> hammer, iridium, lid, coin_right, coin_left;
    std::shared_ptr<vel::Polygon> hit_skull, hit_lid, hit_iridium, hit_hammer;
    bool lidOpen = false, unlocked = false, rightPlaced = false, leftPlaced = false;
};

}  // namespace vellorin
