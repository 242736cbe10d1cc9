#pragma once
// The control room of the buried submarine, the hub of its inside. It shows the power's stages from
// the records of the power main, the wire puzzle and the console: red emergency light, then the
// lights, the console lit, and the screens on, which free the cabin door and the periscope. The floor
// hatch opens at any time; the rope tied to the pipe beside it is the way down to the lower deck.
// There is no back button: the right edge leads out to the hatch in the jungle, by a black cut.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class SubmarineInterior : public Room {
public:
    static const MediaPlan plan;
    SubmarineInterior(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;

    void HatchHandler();
    void BeamHandler();
    void DoorHandler();
    void PeriscopeHandler();
    void LowerLevelHandler();
    void CreateHatchHit();
    void CreateDoorHit();

    std::shared_ptr<vel::Image> console_on, hatch, door, rope, console_screens, console_wires, periscope;
    std::shared_ptr<vel::Polygon> hit_pipes, hit_instrument, hit_wires, hit_periscopeTop, hit_periscopeDown, hit_gage,
        hit_SubmarineDoor, hit_console, hit_hatch, hit_beam, hit_door, hit_SubmarineLowerLevel, hit_SubmarineCaptains;
    bool LightsOn = false, WiresSolved = false, ScreensOn = false, HatchOpen = false, RopeAttached = false,
         DoorOpen = false, PeriscopeDown = false;
};

}  // namespace vellorin
