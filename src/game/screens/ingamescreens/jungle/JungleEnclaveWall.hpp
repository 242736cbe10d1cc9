#pragma once
// The rock ledge in the enclave: a natural shelf with a dragon ball and a flat brass pointer on it, roots
// above and the corner of the etched wall at the top left, which leads to the symbols' close-up.
// Each of the two things is taken once.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleEnclaveWall : public Room {
public:
    static const MediaPlan plan;
    JungleEnclaveWall(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleEnclave"; }

    // Takes the thing stored under `key`, or, once it is gone, passes a tap on the shelf to the shelf.
    void take(const char* key, vel::Image& picture, const char* item, const char* barKey, vel::Point p);

    std::shared_ptr<vel::Image> dragonball, arm;
    std::shared_ptr<vel::Polygon> hit_roots, hit_shelf, hit_arm, hit_dragonball, hit_message;
};

}  // namespace vellorin
