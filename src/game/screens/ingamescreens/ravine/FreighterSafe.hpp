#pragma once
// The wall safe on the bridge, close up: no keyhole, no dial, locked until the helm is solved (the
// bridge then opens it). The first mate's four-page letter lies on top and can be read at any time;
// once open, the door swings shut and open at a tap and the cylinder inside can be taken. An open
// letter, at its page, comes back on the next entry.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class FreighterSafe : public Room {
public:
    static const MediaPlan plan;
    FreighterSafe(vel::AssetManager& assets, Game& game);

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override { return "FreighterUpper"; }

    void DoorHandler();
    void showDoor(bool open);
    void PirateTubeHandler();

    std::shared_ptr<vel::Image> door, pirateTube;
    std::shared_ptr<vel::Polygon> hit_book, hit_safe, hit_pirateTube;
    bool WheelSolved = false;
    bool DoorIsOpen = false;
};

}  // namespace vellorin
