#pragma once
// The skull wall of the red chamber: three triangular niches cut into the rock. Each takes a skull and
// gives it back at a tap; the right skull in each niche under red light locks them in and a triangle
// fades in on the wall. Pressed in red light the triangle oozes slime, which can be taken.
#include <array>

#include "screens/ingamescreens/chambers/ChamberRoom.hpp"

namespace vellorin {

class ChamberRedSkulls : public ChamberRoom {
public:
    static const MediaPlan plan;
    ChamberRedSkulls(vel::AssetManager& assets, Game& game) : ChamberRoom(assets, game, plan) {}

private:
    void build() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "ChamberRed"; }

    // One behaviour for the three niches (0 to 2).
    void NicheHandler(int niche);
    void showNiche(int niche);
    void Solve();
    void TriangleFadeIn();
    void SlimeFadeIn();
    void SlimePickerUpper();

    bool ItIsRed = false;
    std::array<std::string, 3> Pos;  // the skull word in each niche, "" when empty
    bool Solved = false;
    bool Slimed = false;
    std::shared_ptr<vel::Image> triangle, slime;
    std::array<std::shared_ptr<vel::Image>, 3> niches;
    std::array<std::shared_ptr<vel::Polygon>, 3> hit_pos;
    std::shared_ptr<vel::Polygon> hit_triangle;
};

}  // namespace vellorin
