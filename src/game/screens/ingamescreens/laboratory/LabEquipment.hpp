#pragma once
// The equipment bench: the electronic microscope on the left, the networked machine in the middle
// (its screen above, its body with a floppy drive below) and the crystal printer on the right. The
// clean hose, the floppy and the slime slide go in here; the roof's panels power the machine; the
// screen leads to the machine's terminal, the microscope to its close view (by a black cut), the
// printer to its own. On the first entry after the terminal's print check has passed, the bench
// prints the green crystal into the printer (14.75 s, busy).
#include "screens/ingamescreens/TracedRoom.hpp"

namespace vellorin {

class LabEquipment : public TracedRoom {
public:
    static const MediaPlan plan;
    LabEquipment(vel::AssetManager& assets, Game& game) : TracedRoom(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "Lab"; }

    void MircoscopeHandler();
    void ScreenHandler();
    void MachineHandler();
    void TurnOnMachine();
    void buildPrintRun();
    void PrintCrystal();
    // The effects of each clip frame entered since the last display frame, once per clip frame.
    void MachineSounds();
    void FadeInCrystal();

    std::shared_ptr<vel::Image> slide, hose, screen, disk, goo, stone, crystal;
    std::shared_ptr<vel::MovieClip> machine_mc;
    std::shared_ptr<vel::Polygon> hit_printer, hit_microscope, hit_screen, hit_machine;
    vel::TaskId machineSounds_ = 0;
    bool ThereIsPower = false;
    bool MachineOn = false;
    bool DiscAttached = false;
    bool DiscState = false;
    bool MachineSolved = false;
};

}  // namespace vellorin
