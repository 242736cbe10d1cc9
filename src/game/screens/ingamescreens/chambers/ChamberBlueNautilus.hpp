#pragma once
// The great spiral carved into the blue chamber. The nautilus shell seated in its hollow wakes six
// sections around it while blue is lit, and each tap steps a section to its next colour. Every section
// in its own colour of the molecules' spiral solves it, and the way leads back to the chamber, where
// the white crystal then grows.
#include <array>

#include "screens/ingamescreens/chambers/ChamberRoom.hpp"

namespace vellorin {

class ChamberBlueNautilus : public ChamberRoom {
public:
    static const MediaPlan plan;
    ChamberBlueNautilus(vel::AssetManager& assets, Game& game) : ChamberRoom(assets, game, plan) {}

private:
    void build() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "ChamberBlue"; }
    // The section pictures lie in the sheet the start-up load keeps for the whole run.
    const MediaPlan* preloaded() const override;

    void MakePosSprite();
    void CreateHitNautilus();
    void CreatePosHits();
    void ShellHandler();
    void FadeInPos();
    void SpiralHandler(int pos);
    void showSection(int pos);
    void Solve();

    bool ItIsLit = false;
    bool ShellAttached = false;
    bool Solved = false;
    std::array<int, kSpiralSections> posColor{};
    std::shared_ptr<vel::Image> shell;
    std::shared_ptr<vel::Container> sections;
    std::array<std::shared_ptr<vel::Image>, kSpiralSections> section;
    std::shared_ptr<vel::Polygon> hit_shell;
    std::array<std::shared_ptr<vel::Polygon>, kSpiralSections> hit_pos;
};

}  // namespace vellorin
