#pragma once
// The captain's desk, close up: an early desktop computer with its screen and keyboard, a floppy disk,
// a half-built tank model and its box, and an intercom. The floppy can be taken; the computer switches
// on (for good), and its lit screen leads to the captain's log. The cabin draws the desk as this room
// leaves it.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class SubmarineCaptainsTable : public Room {
public:
    static const MediaPlan plan;
    SubmarineCaptainsTable(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "SubmarineCaptains"; }

    void FloppyHandler();
    void ScreenHandler();

    std::shared_ptr<vel::Image> screen, floppy;
    std::shared_ptr<vel::Polygon> hit_floppy, hit_screen, hit_tank, hit_box, hit_keboard, hit_intercom;
    bool ScreenOn = false;
};

}  // namespace vellorin
