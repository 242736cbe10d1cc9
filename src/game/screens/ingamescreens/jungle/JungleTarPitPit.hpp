#pragma once
// The tar pit up close: a pool of tar with a near and a far rock, bones and the pit's steep walls. A
// petrified stick lies on the near rock and is taken once. Two planks, in either order, bridge the
// pit: the first reaches the near rock, the second the far side, which then leads on to the clearing.
// The torch is tarred and the bucket filled in the tar.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleTarPitPit : public Room {
public:
    static const MediaPlan plan;
    JungleTarPitPit(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleTarPit"; }

    void TorchStickHandler();
    void RockFarHandler();
    void TarHandler();
    // The plank armed, if any ("" for none).
    std::string armedPlank() const;
    void layPlank(const std::string& item, bool far);

    std::shared_ptr<vel::Image> front_plank, back_plank, stick, stick_gone;
    std::shared_ptr<vel::Polygon> hit_farside, hit_plankClose, hit_plankFar, hit_rock_close, hit_rock_far, hit_stick,
        hit_mammoth, hit_bones_one, hit_bones_two, hit_WallOne, hit_WallTwo, hit_tar;
    bool PlankCloseAttached = false;
    bool PlankFarAttached = false;
};

}  // namespace vellorin
