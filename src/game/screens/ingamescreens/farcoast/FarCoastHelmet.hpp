#pragma once
// The old diving helmet in the wrecked fishing boat, close up. Its lid opens and shuts at a tap; the
// pirate key is seen in the helmet either way but can be taken only with the lid open. The far coast
// and the fishing boat show the opened helmet from this room's record.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class FarCoastHelmet : public Room {
public:
    static const MediaPlan plan;
    FarCoastHelmet(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "FarCoastDingy"; }

    void OpenLid();
    void ShutLid();
    void KeyHandler();
    void CreateLidHit(bool open);

    std::shared_ptr<vel::Image> key, lid, key_closed;
    std::shared_ptr<vel::Polygon> hit_helmut, hit_lid, hit_key;
    bool LidOpen = false;
};

}  // namespace vellorin
