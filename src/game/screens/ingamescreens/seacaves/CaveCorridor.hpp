#pragma once
// The wet, pitch-dark tunnel from the cave towards the pirates' cave. Nobody goes in without a light:
// the burning torch set on the bracket in the tunnel opening lights it for good, and from then on the
// tunnel leads on. A lump of marcasite lies left of the tunnel, to be taken in the dark or the light;
// the galleon crew's hand torch catches the bracket's flame.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CaveCorridor : public Room {
public:
    static const MediaPlan plan;
    CaveCorridor(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "Cave"; }

    void FlameHandler();
    void MarcasiteHandler();
    void TunnelHandler();
    void PlaceTorch();

    std::shared_ptr<vel::Image> marcasite, torch;
    std::shared_ptr<vel::MovieClip> fire;
    std::shared_ptr<vel::Polygon> hit_flame, hit_marcasite, hit_tunnel;
};

}  // namespace vellorin
