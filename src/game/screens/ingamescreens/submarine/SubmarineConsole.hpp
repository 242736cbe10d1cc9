#pragma once
// The control console's close-up. It follows the submarine's power: red emergency light, normal light
// once the main levers are set, full power once the wiring behind its panel is mended (the first
// entry after that powers it up before the player's eyes). The screwdriver unscrews the panel; the
// open panel leads to the wiring while there is light but not yet full power; with full power the
// lever switches the screens on, once, and the lit screens lead to the sonar.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class SubmarineConsole : public Room {
public:
    static const MediaPlan plan;
    SubmarineConsole(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "SubmarineInterior"; }

    void PanelHandler();
    void openPanel();
    void LeverHandler();
    void TurnOnPower();
    void CreatePanelHit();

    std::shared_ptr<vel::Image> panel, lever, screens;
    std::shared_ptr<vel::Polygon> hit_panel, hit_lever, hit_screens, hit_wires, hit_buttons;
    bool PanelUnlocked = false, PanelOpen = false, LightsOn = false, PowerOn = false, ScreensOn = false;
};

}  // namespace vellorin
