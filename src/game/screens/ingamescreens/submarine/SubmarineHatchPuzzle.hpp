#pragma once
// The security console beside the hatch of the submarine buried in the jungle: a card slot, a lid over
// an enter and a reset button, a small status screen and a row of eight character wheels. The security
// card gives the console power; with the lid open, the right word on the wheels and a press of enter
// unlock the hatch.
#include <array>

#include "engine/display/TextField.hpp"
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class SubmarineHatchPuzzle : public Room {
public:
    static const MediaPlan plan;
    SubmarineHatchPuzzle(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

    static constexpr double kAcceptedLeaveAfter = 1.5, kRejectedAfter = 1;

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleSubmarineDoor"; }

    void CardHandler(bool in);
    void showPower(bool on);
    void layWheels(bool on);
    void Blocktouches(vel::Point p);
    void BlockHandler(int wheel, bool forward);
    void Solve();
    void SolveRejection();
    void ResetHandler();
    void ChangeScreenTexture(bool rejected);
    void showStatus(const char* key);

    std::shared_ptr<vel::Image> hatch_forward, card, button_enter, button_reset, status, panel;
    std::array<std::shared_ptr<vel::TextField>, 8> tBlock;
    std::shared_ptr<vel::Polygon> hit_card, hit_lid, hit_enterButton, hit_resetButton;
    std::array<std::shared_ptr<vel::Polygon>, 8> hit_up, hit_down;
    bool CardAttached = false, LidOpen = false;
};

}  // namespace vellorin
