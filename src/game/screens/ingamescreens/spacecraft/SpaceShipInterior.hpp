#pragma once
// Inside the crashed craft: the control console on the left, the oven with its lidded chamber at the
// back, a bulkhead between them, walls of pipes and strange devices. The console glows once the
// sensor sits in it; the oven shows its lid, bar and plasma as they were left; on the first entry
// after the control screen is unlocked the oven powers up (4 s, busy).
#include "screens/ingamescreens/TracedRoom.hpp"

namespace vellorin {

struct CraftView;

class SpaceShipInterior : public TracedRoom {
public:
    static const MediaPlan plan;
    SpaceShipInterior(vel::AssetManager& assets, Game& game) : TracedRoom(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override;

    void powerUp();
    void TurnOnOvenUI();
    void showContents(const CraftView& craft);

    std::shared_ptr<vel::Image> ovenGlow, lid, bar, plasma, consoleGlow, dials;
    std::shared_ptr<vel::Polygon> hit_console, hit_oven, hit_bulkhead, hit_pipes, hit_floor;
    bool OvenOn = false;
};

}  // namespace vellorin
