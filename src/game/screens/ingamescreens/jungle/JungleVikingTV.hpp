#pragma once
// An old television on a table aboard the longboat, without power. The potato battery (or potatoes
// and then wires) set on its plug or table powers it: the screen fades in over two seconds, then the
// front panel opens by itself on the ball, which can be taken. A powered screen leads to the static
// view; the panel opens and shuts at a tap.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleVikingTV : public Room {
public:
    static const MediaPlan plan;
    JungleVikingTV(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleVikingDeck"; }

    void ScreenHandler();
    void TableHandler();
    void TurnOnTV();
    void LidHandler();
    void BallHandler();
    void CreateLidHit();
    void showPower();

    std::shared_ptr<vel::Image> potato, potatoWires, lid, ball;
    std::shared_ptr<vel::MovieClip> screen;
    std::shared_ptr<vel::Polygon> hit_screen, hit_plug, hit_table, hit_lid, hit_switch, hit_ball;
    bool PotatoesAttached = false;
    bool WiresAttached = false;
    bool LidOpen = false;
};

}  // namespace vellorin
