#pragma once
// The laboratory desk: the computer (a tower with a floppy drive, the monitor, the keyboard), a wall
// cabinet with a bottle of alcohol, the mortar and the soldering iron at the front. With the roof's
// panels fitted the computer starts up (4 s, busy); the floppy then goes into its drive, is ejected
// and taken, over and over; the running computer leads to its desktop. The front of the desk leads to
// its close-up.
#include "screens/ingamescreens/TracedRoom.hpp"

namespace vellorin {

class LabDesk : public TracedRoom {
public:
    static const MediaPlan plan;
    LabDesk(vel::AssetManager& assets, Game& game) : TracedRoom(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "Lab"; }

    void CabinetHandler();
    void AlcoholHandler();
    void ComputerHandler();
    void ScreenHandler();
    void TurnOnComputer();
    void CreateCabinetHit();

    std::shared_ptr<vel::Image> solder, mortar, mix, cabinet, alcohol, screen, disk, disk_in;
    std::shared_ptr<vel::Polygon> hit_detail, hit_cabinet, hit_computer, hit_screen, hit_keyboard, hit_drawing,
        hit_flask, hit_roots, hit_alcohol;
    bool ThereIsPower = false;
    bool ComputerOn = false;
    bool CabinetOpen = false;
    bool DiscAttached = false;
    bool DiscState = false;
};

}  // namespace vellorin
