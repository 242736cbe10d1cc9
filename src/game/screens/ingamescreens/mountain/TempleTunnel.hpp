#pragma once
// The tunnel inside the temple: the number-triangle wall at its far end and a side passage on each
// hand. It shows each dragon ball already seated in a side passage as a small picture at that
// passage's mouth, and the wall's closed door until the triangle is solved.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class TempleTunnel : public Room {
public:
    static const MediaPlan plan;
    TempleTunnel(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "MountainTemple"; }

    void CreateHitWallOne() { hit_wallOne = CreateHit("hit_wallOne"); }
    void CreateHitWallTwo() { hit_wallTwo = CreateHit("hit_wallTwo"); }
    void CreateHitWallThree() { hit_wallThree = CreateHit("hit_wallThree"); }
    void CreateHitTempleTunnelLeft() { hit_TempleTunnelLeft = CreateHit("hit_TempleTunnelLeft"); }
    void CreateHitTempleTunnelRight() { hit_TempleTunnelRight = CreateHit("hit_TempleTunnelRight"); }
    void CreateHitTemplePascal() { hit_TemplePascal = CreateHit("hit_TemplePascal"); }
    // The wall `wall` (0 to 2) shows its line at the shared counter, which moves on.
    void wallLine(int wall);

    std::shared_ptr<vel::Polygon> hit_TemplePascal, hit_TempleTunnelLeft, hit_TempleTunnelRight, hit_wallOne, hit_wallTwo,
        hit_wallThree;
    int PhraseCounter = 0;
};

}  // namespace vellorin
