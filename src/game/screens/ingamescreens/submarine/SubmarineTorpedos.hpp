#pragma once
// The torpedo room: two tube doors with their signs, an intercom, pipes, tracks on the floor and a
// wrench lying there. Without the main power it is unlit and the doors refuse; with it each door
// opens and shuts at a tap, and the left tube holds an empty blowtorch. The lower deck draws the
// doors as this room leaves them.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class SubmarineTorpedos : public Room {
public:
    static const MediaPlan plan;
    SubmarineTorpedos(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "SubmarineLowerLevel"; }

    void WrenchHandler();
    void BlowtorchHandler();
    void LeftDoorHandler(bool open);
    void RightDoorHandler(bool open);
    void OtherHitHandler(vel::Point p);
    void CreateDoorLeftHit(bool open);
    void CreateDoorRightHit(bool open);
    const char* signLine(bool open) const;

    std::shared_ptr<vel::Image> wrench, blowtorch, doorLeft, doorRight, left_sign_closed, left_sign_open,
        right_sign_closed, right_sign_open;
    std::shared_ptr<vel::Polygon> hit_wrench, hit_door_left, hit_door_right, hit_blowtorch, hit_tunnel_left,
        hit_tunnel_right, hit_intercom, hit_floor, hit_sign_left, hit_sign_right, hit_wall;
    bool PowerOn = false, DoorLeftOpen = false, DoorRightOpen = false;
};

}  // namespace vellorin
