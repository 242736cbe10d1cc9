#pragma once
// The great stone of the green chamber with a tree carved into it. The tube of living metal set on it
// in green light spreads through the carving as a glowing blue tree, and the way leads back to the
// chamber. Set on it in the dark, the metal waits in its tube, and the tree grows by itself on the
// first lit visit.
#include "screens/ingamescreens/chambers/ChamberRoom.hpp"

namespace vellorin {

class ChamberGreenTree : public ChamberRoom {
public:
    static const MediaPlan plan;
    ChamberGreenTree(vel::AssetManager& assets, Game& game) : ChamberRoom(assets, game, plan) {}

private:
    void build() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "ChamberGreen"; }

    void TreeHandler();
    void FadeInSparks();
    void FadeInTree();
    void ChangeRoom();

    bool ItIsLit = false;
    bool Solved = false;
    bool PlasmaAttached = false;
    std::shared_ptr<vel::Image> tube, tree, sparks;
    std::shared_ptr<vel::Polygon> hit_tree;
};

}  // namespace vellorin
