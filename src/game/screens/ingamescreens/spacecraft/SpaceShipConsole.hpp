#pragma once
// The craft's control station: a keyboard, an oblong slot and a bare metal face. The strangers' sensor
// put into the slot powers the craft (6 s, busy): the lights come on and the station glows blue. Once
// powered, the face leads to the console screen's disc puzzle.
#include "screens/ingamescreens/TracedRoom.hpp"

namespace vellorin {

class SpaceShipConsole : public TracedRoom {
public:
    static const MediaPlan plan;
    SpaceShipConsole(vel::AssetManager& assets, Game& game) : TracedRoom(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "SpaceShipInterior"; }

    void TricorderHandler();
    void LightsAnimator();
    void BlueAnimator();

    std::shared_ptr<vel::Image> tricorder, lights, blue;
    std::shared_ptr<vel::Polygon> hit_keyBoard, hit_tricorder, hit_blue;
    bool TricorderAttached = false;
};

}  // namespace vellorin
