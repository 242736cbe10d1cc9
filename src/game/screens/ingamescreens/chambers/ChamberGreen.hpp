#pragma once
// The green wing: a rock chamber built of many-sided forms, lit green or dark by the prism. The great
// stone with the carved tree leads to its close-up and shows from afar what lies on it. Once the tree
// has grown, a cluster of blue crystals grows out of the wall on the next visit, one of which can be
// taken: the blue crystal the prism needs.
#include "screens/ingamescreens/chambers/ChamberRoom.hpp"

namespace vellorin {

class ChamberGreen : public ChamberRoom {
public:
    static const MediaPlan plan;
    ChamberGreen(vel::AssetManager& assets, Game& game) : ChamberRoom(assets, game, plan) {}

private:
    void build() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "Chamber"; }

    void CrystalHandler();

    bool ItIsLit = false;
    bool ItIsBlue = false;
    LookCounter PhraseCounter{2};
    std::shared_ptr<vel::Image> blue_crystals, crystal, tube, sparks;
    std::shared_ptr<vel::Polygon> hit_tree, hit_crystals, hit_growth, hit_room;
};

}  // namespace vellorin
