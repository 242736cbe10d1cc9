#pragma once
// The corner of the landing beach: a hub to the statue, the cove with the sea cave, the yacht and,
// through the trees, the jungle side. The statue in the distance shows what has been done to it
// elsewhere: the stones in its eyes, its mouth shut or open, the disc lying in the open mouth.
// Keeps no record of its own.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CoastCorner : public Room {
public:
    static const MediaPlan plan;
    CoastCorner(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "Coast"; }

    std::shared_ptr<vel::Image> moai_eye_left, moai_eye_right, moai_disc, moai_mouth;
    std::shared_ptr<vel::Polygon> hit_CoastBoat, hit_CoastCaveExterior, hit_CoastMoai, hit_Jungle, hit_sand,
        hit_waves, hit_Sky;
};

}  // namespace vellorin
