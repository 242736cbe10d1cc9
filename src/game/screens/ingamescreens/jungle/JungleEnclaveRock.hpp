#pragma once
// The hollow rock in the enclave, its face a fitted stone lid with a narrow crease around it. The
// screwdriver pries the lid off; behind it lies the bronze seal. Once pried, the lid is put back and
// taken off by a plain tap. The screwdriver leaves the inventory at the second of its two uses, here
// or at the submarine's console, whichever comes second.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleEnclaveRock : public Room {
public:
    static const MediaPlan plan;
    JungleEnclaveRock(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleEnclave"; }

    void LidTap();
    void LidHandler();
    void SealHandler();
    void CreateLidHit();

    std::shared_ptr<vel::Image> lid_on, lid_off, seal;
    std::shared_ptr<vel::Polygon> hit_lid, hit_seal, hit_rock;
    bool LidOpen = false;
    bool Unlocked = false;
};

}  // namespace vellorin
