#pragma once
// The blue wing, the uppermost chamber. Its great spiral leads to the spiral's close-up and shows what
// the close-up left: the shell in the hollow and, in blue light, the six coloured sections. Once the
// spiral is solved a white crystal formation grows on the left wall on the next visit, holding the
// white crystal the prism needs.
#include <array>

#include "screens/ingamescreens/chambers/ChamberRoom.hpp"

namespace vellorin {

class ChamberBlue : public ChamberRoom {
public:
    static const MediaPlan plan;
    ChamberBlue(vel::AssetManager& assets, Game& game) : ChamberRoom(assets, game, plan) {}

private:
    void build() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "Chamber"; }

    void MakePosSprite();
    void CreateHitRoom();
    void CreateHitNautilus();
    void CreateHitCrystal();
    void CrystalHandler();

    bool ItIsLit = false;
    bool ItIsWhite = false;
    LookCounter PhraseCounter{3};
    std::shared_ptr<vel::Image> shell, formation, crystal;
    std::array<std::shared_ptr<vel::Image>, kSpiralSections> sections;
    std::shared_ptr<vel::Polygon> hit_nautilus, hit_crystal, hit_room;
};

}  // namespace vellorin
