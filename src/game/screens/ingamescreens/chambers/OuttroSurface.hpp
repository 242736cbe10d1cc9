#pragma once
// The surface of another world, out of the white of the star field: one still picture; a tap anywhere
// leads on to the crater.
#include "screens/ingamescreens/chambers/ChamberRoom.hpp"

namespace vellorin {

class OuttroSurface : public OuttroRoom {
public:
    static const MediaPlan plan;
    OuttroSurface(vel::AssetManager& assets, Game& game) : OuttroRoom(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
};

}  // namespace vellorin
