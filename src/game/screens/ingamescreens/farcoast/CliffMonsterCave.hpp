#pragma once
// The cave beyond the seal door, lit through a small opening in its roof: roots hanging in, a broken
// mirror on the floor, a big red crystal growing from the rock, a small pool, and the dark mouth of the
// monster's lair, where its eyes blink. The mirror can be taken, the crystal freed with the pick-axe
// and the gourd filled at the pool; the lair's mouth shows what lies there.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CliffMonsterCave : public Room {
public:
    static const MediaPlan plan;
    CliffMonsterCave(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CliffCave"; }

    void MirrorHandler();
    void CrystalHandler();
    void CrystalPickerUpper();
    void PoolHandler();

    std::shared_ptr<vel::Image> crystal, mirror, potatoes, dragonball;
    std::shared_ptr<vel::MovieClip> eyes;
    std::shared_ptr<vel::Polygon> hit_monster, hit_mirror, hit_crystal, hit_pool, hit_light, hit_roots, hit_rootsTwo,
        hit_stone, hit_stoneTwo;
};

}  // namespace vellorin
