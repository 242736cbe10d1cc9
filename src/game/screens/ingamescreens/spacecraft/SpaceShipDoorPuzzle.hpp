#pragma once
// The panel of the craft's hatch. Dark at first, with the projection of a long hand on it; the
// strangers' hand bones laid on it wake it (7.2 s, busy): a halo lights up and five wheels come up one
// after another. Each wheel is turned by dragging its rim up or down, half a degree a move. When a
// touch ends with all five standing in their windows the panel is solved, and 2 s later the way
// leads back to the hatch, which opens.
#include <array>

#include "screens/ingamescreens/TracedRoom.hpp"

namespace vellorin {

class SpaceShipDoorPuzzle : public TracedRoom {
public:
    static const MediaPlan plan;
    SpaceShipDoorPuzzle(vel::AssetManager& assets, Game& game) : TracedRoom(assets, game, plan) {}

    // The wheel's angle in quarter degrees (for tests and tools).
    int wheelAngle(std::size_t wheel) const { return angles_[wheel]; }

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "RavineSpaceShipDoor"; }
    // Woken, the panel follows drags; dark, it takes taps.
    void TouchHandler(vel::Event& e) override;
    void onTouchBegan(const vel::Touch& t) override;
    void onTouchMoved(vel::Point p) override;
    void onTouchEnded(vel::Point p) override;

    void HandHandler();
    void DiscAnimator(int wheel);
    void DiscHandler(float y);
    void turnTo(std::size_t wheel, int quarters);
    void Solve();
    int wheelAt(vel::Point p) const;

    std::array<std::shared_ptr<vel::Image>, 5> disc;
    std::shared_ptr<vel::Image> halo, hood, hand;
    std::array<std::shared_ptr<vel::Polygon>, 5> hit_disc;
    std::shared_ptr<vel::Polygon> hit_hand;
    std::array<int, 5> angles_{};
    bool HandAttached = false;
    int DiscFlag = -1;
    float PrevMouseY = 0, CurrentMouseY = 0;
    int handLines_ = 0;
};

}  // namespace vellorin
