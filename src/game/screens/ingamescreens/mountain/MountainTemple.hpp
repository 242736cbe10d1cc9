#pragma once
// The temple mouth: the cave opening in the mountain face, ringed with patterns and round stone
// growths, and on the right the ledge, where the two-dot dragon ball is seen from afar until taken.
// A junction only: it leads into the temple tunnel and onto the ledge.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class MountainTemple : public Room {
public:
    static const MediaPlan plan;
    MountainTemple(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleHouses"; }
    void rockLine(int rock);

    std::shared_ptr<vel::Image> dragonBall;
    std::shared_ptr<vel::Polygon> hit_TempleTunnel, hit_Ledge, hit_rockOne, hit_rockTwo, hit_sky, hit_ground, hit_mountain;
    int PhraseCounter = 0;
};

}  // namespace vellorin
