#pragma once
// The navigator's table in the freighter's cabin: a brass throttle lever to take, an abacus, a
// drawing compass, and a small magnetic compass whose larger view opens over the room. Its needle
// spins without end, 9 degrees a displayed frame; a tap on the needle (where it points at that
// moment) stops it, a tap on the stopped needle takes it, and while it is held it can be put back,
// spinning again. The view takes taps while it fades in and out.
#include "screens/ingamescreens/Room.hpp"
#include "screens/ingamescreens/DocumentOverlay.hpp"

namespace vellorin {

class FreighterTable : public Room {
public:
    static const MediaPlan plan;
    // The compass view answers taps while it fades.
    FreighterTable(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) { documentPart().blocks = false; }

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override { return "FreighterInterior"; }

    void tapInView(vel::Point p);
    void OpenCompassTween();
    void CloseCompass();
    void stopNeedle();
    void takeNeedle();
    void putBack();
    void startSpin();
    void stopSpin();

    std::shared_ptr<vel::Image> pull, compass, needle, close_needle;
    std::shared_ptr<vel::Container> needleHolder;
    std::shared_ptr<vel::Polygon> hit_puller, hit_compass, hit_abacus, hit_drawingCompass, hit_openCompass,
        hit_openNeedle;
    bool CompassIsOpen = false;
    bool CompassMoving = true;
    vel::TaskId RotateCall = 0;
};

}  // namespace vellorin
