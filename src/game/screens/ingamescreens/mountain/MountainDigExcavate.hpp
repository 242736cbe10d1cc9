#pragma once
// The excavation wall at the dig site, close up: a hominid skull at the upper left and a stone sphere,
// the five-dot dragon ball, at the right. The sculptor's fine tools free the skull and the pick-axe the
// sphere; a further tap takes each. The pick-axe has one other use, the red crystal in the monster's
// cave, and leaves the bag at the second of the two.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class MountainDigExcavate : public Room {
public:
    static const MediaPlan plan;
    MountainDigExcavate(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "MountainDig"; }

    void HominidHandler();
    void HominidItemHandler();
    void DragonBallHandler();
    void DragonBallItemHandler();
    // The next line of the look cycle shared by the two finds.
    void lookLine(int find);

    std::shared_ptr<vel::Image> hominid, dragonBall;
    std::shared_ptr<vel::Polygon> hit_sedminet, hit_shellsTwo, hit_shellsOne, hit_dragonBall, hit_hominid;
    int PhraseCounter = 0;
};

}  // namespace vellorin
